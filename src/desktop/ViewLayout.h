#pragma once

namespace desktop {

// The game view inside a window: the largest rectangle of the game's portrait aspect (9:16)
// centred in the window, with bars on the other sides (letterboxing).
struct ViewLayout {
    static constexpr int kAspectW = 9, kAspectH = 16;
    int x = 0, y = 0, w = 1, h = 1;

    static ViewLayout Fit(int windowWidth, int windowHeight);
    bool Contains(float px, float py) const {
        return px >= static_cast<float>(x) && py >= static_cast<float>(y) &&
               px < static_cast<float>(x + w) && py < static_cast<float>(y + h);
    }
};

}  // namespace desktop
