#pragma once
#include <string>

#include "desktop/PixelCanvas.h"

namespace desktop {

// The UI's procedural sprites: popup panel, button, stars, coin, heart, tick and cross, the
// progress bar, the level-map buttons and the avatars. They are painted at the size they are
// shown, so rounded corners keep their shape on any rectangle.
class UiArt {
  public:
    // Paints the sprite `name` over the whole canvas; false for a name it does not know.
    static bool Paint(const std::string& name, PixelCanvas& canvas);
    static bool Knows(const std::string& name);
    // Whether the sprite keeps its aspect (icons) or stretches over its rectangle (panels, bars).
    static bool Stretches(const std::string& name);
};

}  // namespace desktop
