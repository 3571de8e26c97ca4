#pragma once
#include <string>

#include "desktop/PixelCanvas.h"

namespace desktop {

// The board's procedural sprites: the six colour blocks (each colour with its own symbol, so
// that colour-blind players tell them apart), the empty cell, ball, stone, collectable, the four
// boosters, the ice overlay and the background cell.
class BlockArt {
  public:
    // Paints the sprite `name` over the whole canvas; false for a name it does not know.
    static bool Paint(const std::string& name, PixelCanvas& canvas);
    static bool Knows(const std::string& name);
    // The base colour of block colour `index` (0–5), also used for its particles.
    static engine::Color BlockColor(int index);
};

}  // namespace desktop
