#pragma once
#include <string>

#include "desktop/PixelCanvas.h"

namespace desktop {

// Every sprite of the game by name, painted procedurally (no image files). "Game/<name>" names
// the board sprite <name> as the HUD shows it. An unknown name paints a white rounded rectangle
// that the element's colour tints, so nothing is ever invisible by mistake.
class SpriteArt {
  public:
    // Paints `name` over the canvas; false when the name is unknown (the fallback was painted).
    static bool Paint(const std::string& name, PixelCanvas& canvas);
    // The same for the game's own art only, not pictures made at run time: it reads nothing
    // that changes, so any thread may paint with it.
    static bool PaintOwnArt(const std::string& name, PixelCanvas& canvas);
    // The name without the "Game/" prefix of HUD icons.
    static std::string Canonical(const std::string& name);
    // Whether the sprite stretches over its rectangle; the others are icons drawn with their
    // square aspect, centred in the rectangle.
    static bool Stretches(const std::string& name);
};

}  // namespace desktop
