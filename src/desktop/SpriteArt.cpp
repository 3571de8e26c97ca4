/*
 * Finds who paints a sprite name and passes the canvas on. Paint tries a picture made at run time
 * first, then PaintOwnArt asks the art sets in turn until one accepts the name, and a plain shape
 * is painted if none does. Stretches answers from the same sets, so a new set has to be added to
 * both.
 */
#include "desktop/SpriteArt.h"

#include <algorithm>

#include "desktop/BlockArt.h"
#include "desktop/CashArt.h"
#include "desktop/IconArt.h"
#include "desktop/MapArt.h"
#include "desktop/SceneArt.h"
#include "desktop/UiArt.h"
#include "desktop/WithdrawalArt.h"
#include "engine/RuntimeSprites.h"

namespace desktop {

namespace {
// The corner radius is 18% of the shorter side, so a 100 by 50 canvas gets 9 pixels.
void PaintFallback(PixelCanvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, std::min(w, h) * 0.18f),
           PixelCanvas::Vertical(engine::Color(1, 1, 1, 1), engine::Color(0.86f, 0.86f, 0.9f, 1), 0,
                                 h));
}
}  // namespace

// Strips the prefix once and only at the start; other names come back unchanged.
std::string SpriteArt::Canonical(const std::string& name) {
    static const std::string prefix = "Game/";
    return name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
}

// A picture made at run time (a downloaded avatar), scaled over the canvas.
static bool PaintRuntime(const std::string& name, PixelCanvas& c) {
    // Looked up by the full name, with any "Game/" prefix still on it.
    const engine::Picture* picture = engine::RuntimeSprites::Find(name);
    if (!picture || picture->width <= 0 || picture->height <= 0)
        return false;
    // Source pixels per canvas pixel: a 64-wide picture on a 128-wide canvas gives 0.5.
    const float sx = static_cast<float>(picture->width) / static_cast<float>(c.Width());
    const float sy = static_cast<float>(picture->height) / static_cast<float>(c.Height());
    c.Fill(PixelCanvas::RoundedRect(0, 0, static_cast<float>(c.Width()),
                                    static_cast<float>(c.Height()), 0),
           [picture, sx, sy](float x, float y) {
               // Takes the nearest pixel by truncation; the clamp keeps positions on the canvas
               // edge inside the picture.
               const int px = std::clamp(static_cast<int>(x * sx), 0, picture->width - 1);
               const int py = std::clamp(static_cast<int>(y * sy), 0, picture->height - 1);
               return picture->At(px, py);
           });
    return true;
}

// A run-time picture wins over own art of the same name.
bool SpriteArt::Paint(const std::string& name, PixelCanvas& canvas) {
    return PaintRuntime(name, canvas) || PaintOwnArt(name, canvas);
}

bool SpriteArt::PaintOwnArt(const std::string& name, PixelCanvas& canvas) {
    const std::string n = Canonical(name);
    if (BlockArt::Paint(n, canvas) || UiArt::Paint(n, canvas) || IconArt::Paint(n, canvas) ||
        CashArt::Paint(n, canvas) || WithdrawalArt::Paint(n, canvas) ||
        SceneArt::Paint(n, canvas) || MapArt::Paint(n, canvas))
        return true;
    PaintFallback(canvas);
    return false;
}

// Map art stretches whenever its name is known, which is why it is absent from the final test.
// Run-time pictures are not looked up, so a name known to none of the sets counts as stretching.
bool SpriteArt::Stretches(const std::string& name) {
    const std::string n = Canonical(name);
    if (UiArt::Stretches(n) || CashArt::Stretches(n) || WithdrawalArt::Stretches(n) ||
        SceneArt::Stretches(n) || MapArt::Knows(n))
        return true;
    // Unknown names are plain rectangles and fill whatever box they get.
    return !BlockArt::Knows(n) && !UiArt::Knows(n) && !IconArt::Knows(n) && !CashArt::Knows(n) &&
           !WithdrawalArt::Knows(n) && !SceneArt::Knows(n);
}

}  // namespace desktop
