#pragma once
#include <string>

#include "desktop/PixelCanvas.h"

namespace desktop {

// The level map's grounds, one theme for each ten levels ("MapGround1" … "MapGround5": meadow,
// dunes, lagoon, sweets, night sky): a field with a grain of its own and its decorations down
// both sides, clear of the path in the middle and whole inside the edges.
class MapArt {
  public:
    static constexpr int kThemes = 5;
    // The sprite of the ground of section `index` (from 0).
    static std::string GroundSprite(int index);
    static bool Paint(const std::string& name, PixelCanvas& canvas);
    static bool Knows(const std::string& name);
};

}  // namespace desktop
