#include "desktop/SpriteArt.h"

#include <algorithm>

#include "desktop/BlockArt.h"
#include "desktop/IconArt.h"
#include "desktop/UiArt.h"

namespace desktop {

namespace {
void PaintFallback(PixelCanvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, std::min(w, h) * 0.18f),
           PixelCanvas::Vertical(engine::Color(1, 1, 1, 1), engine::Color(0.86f, 0.86f, 0.9f, 1), 0,
                                 h));
}
}  // namespace

std::string SpriteArt::Canonical(const std::string& name) {
    static const std::string prefix = "Game/";
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

bool SpriteArt::Paint(const std::string& name, PixelCanvas& canvas) {
    const std::string n = Canonical(name);
    if (BlockArt::Paint(n, canvas) || UiArt::Paint(n, canvas) || IconArt::Paint(n, canvas))
        return true;
    PaintFallback(canvas);
    return false;
}

bool SpriteArt::Stretches(const std::string& name) {
    const std::string n = Canonical(name);
    if (UiArt::Stretches(n))
        return true;
    // Unknown names are plain rectangles and fill whatever box they get.
    return !BlockArt::Knows(n) && !UiArt::Knows(n) && !IconArt::Knows(n);
}

}  // namespace desktop
