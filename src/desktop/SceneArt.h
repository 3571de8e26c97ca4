#pragma once
#include <string>

#include "desktop/PixelCanvas.h"

namespace desktop {

// The procedural sprites that dress whole screens: the home scene's background and its title
// plate, the headline banners of the win and lose popups, and the "+" badge of a booster
// button with none in stock.
class SceneArt {
  public:
    // Paints the sprite `name` over the whole canvas; false for a name it does not know.
    static bool Paint(const std::string& name, PixelCanvas& canvas);
    static bool Knows(const std::string& name);
    // Whether the sprite stretches over its rectangle (backgrounds, banners) or keeps its
    // aspect (the badge).
    static bool Stretches(const std::string& name);
};

}  // namespace desktop
