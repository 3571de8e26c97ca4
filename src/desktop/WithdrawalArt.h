#pragma once
#include <string>

#include "desktop/PixelCanvas.h"

namespace desktop {

// The procedural sprites of the withdrawal screens, the piggy bank and the cash layer's game
// buttons: the red panel of their popups, the option card and its uses tag, the order-history
// row, the round button of the game scene, the "+amount" badge and the piggy-bank icon.
class WithdrawalArt {
  public:
    // Paints the sprite `name` over the whole canvas; false for a name it does not know.
    static bool Paint(const std::string& name, PixelCanvas& canvas);
    static bool Knows(const std::string& name);
    // Whether the sprite stretches over its rectangle (panels, cards, rows) or keeps its aspect.
    static bool Stretches(const std::string& name);
};

}  // namespace desktop
