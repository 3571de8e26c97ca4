#pragma once
#include <string>

#include "desktop/PixelCanvas.h"

namespace desktop {

// The cash layer's procedural sprites: the red envelope closed (with its round gold open
// button) and opened, the envelope coin, the gold ingot and the banknote icons, the balance
// bar, the progress bar toward a withdrawal, the glow behind an envelope, the guide's curtain,
// the marquee's strip and the toast.
class CashArt {
  public:
    // Paints the sprite `name` over the whole canvas; false for a name it does not know.
    static bool Paint(const std::string& name, PixelCanvas& canvas);
    static bool Knows(const std::string& name);
    // Whether the sprite stretches over its rectangle (envelopes, bars, backgrounds) or keeps
    // its aspect (icons).
    static bool Stretches(const std::string& name);
};

}  // namespace desktop
