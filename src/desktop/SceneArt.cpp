/*
 * Paints named interface pictures from code. Catalogue maps each name to a painter, and Knows,
 * Paint and Stretches work from that table. The painters layer shapes from back to front, so the
 * order of the fills matters: shadow, body, then gloss. Nearly all measures are fractions of the
 * canvas, so a picture can be made at different sizes.
 */
#include "desktop/SceneArt.h"
#include "desktop/ArtCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "desktop/BlockArt.h"

using engine::Color;
using Shape = desktop::PixelCanvas::Shape;

namespace desktop {

namespace {

// A small glossy block of colour `index`, its top-left corner at (x, y), side s.
void PaintMiniBlock(PixelCanvas& c, int index, float x, float y, float s) {
    const Color base = BlockArt::BlockColor(index);
    // The darker copy sits 6% lower and is painted first, so it shows as a lip under the body. The
    // whole block is therefore 1.06 s high.
    c.Fill(PixelCanvas::RoundedRect(x, y + s * 0.06f, s, s, s * 0.22f),
           WithAlpha(Shade(base, 0.45f), 0.9f));
    c.Fill(PixelCanvas::RoundedRect(x, y, s, s, s * 0.22f),
           PixelCanvas::Vertical(Shade(base, 1.25f), Shade(base, 0.85f), y, y + s));
    // The corner radius is half the strip's height, which makes the gloss a capsule.
    c.Fill(PixelCanvas::RoundedRect(x + s * 0.14f, y + s * 0.1f, s * 0.72f, s * 0.28f, s * 0.14f),
           Color(1, 1, 1, 0.4f));
}

void PaintHomeBackground(PixelCanvas& c) {
    // A bright sky fading to violet, soft light spots, and a heap of blocks along the bottom.
    const float w = W(c), h = H(c), u = std::min(w, h);
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, 0),
           PixelCanvas::Vertical(Hex(0x5FC8F5), Hex(0x6A4FC8), 0, h));
    // The gradient reaches zero alpha at the circle's own radius, so the glow has no visible rim.
    // Using the shorter side u keeps it round on any canvas.
    c.Fill(PixelCanvas::Circle(w * 0.5f, h * 0.28f, u * 0.62f),
           PixelCanvas::Radial(Color(1, 1, 0.85f, 0.35f), Color(1, 1, 1, 0), w * 0.5f, h * 0.28f,
                               u * 0.62f));
    // Each entry holds x as a share of the width, y as a share of the height and the radius as a
    // share of the shorter side.
    const std::array<std::array<float, 3>, 7> spots = {{{0.12f, 0.1f, 0.08f},
                                                        {0.86f, 0.16f, 0.11f},
                                                        {0.2f, 0.46f, 0.05f},
                                                        {0.8f, 0.52f, 0.07f},
                                                        {0.06f, 0.66f, 0.1f},
                                                        {0.93f, 0.74f, 0.06f},
                                                        {0.5f, 0.06f, 0.04f}}};
    for (const auto& s : spots)
        c.Fill(PixelCanvas::Circle(w * s[0], h * s[1], u * s[2]), Color(1, 1, 1, 0.13f));
    // The heap: two rows of blocks, the upper one shorter and shifted by half a block.
    const float side = w / 10;
    // The lower row is painted first. Rows are 0.92 of a side apart while a block with its lip is
    // about 0.95 high, so the upper row's lip falls on the blocks below.
    for (int row = 0; row < 2; ++row) {
        const float y = h - side * (static_cast<float>(row) + 1) * 0.92f;
        const float shift = row % 2 ? side * 0.5f : 0;
        const int count = 11 - row * 4;
        // With w = 100 the side is 10: the 11 lower blocks start at -7.5 and run past both edges,
        // leaving no gap, while the 7 upper ones start at 17.5.
        const float start = (w - static_cast<float>(count) * side) / 2 + shift - side * 0.25f;
        // Stepping the colour by 5 modulo 6 keeps the index within 0 to 5 and makes neighbours in
        // a row differ: 0, 5, 4, 3 and so on.
        for (int i = 0; i < count; ++i)
            PaintMiniBlock(c, (i * 5 + row * 2) % 6, start + static_cast<float>(i) * side, y,
                           side * 0.9f);
    }
}

void PaintTitlePlate(PixelCanvas& c) {
    // A plump banner behind the game's name: golden rim, warm body, a glossy band.
    const float w = W(c), h = H(c), r = h * 0.42f, rim = std::max(3.f, h * 0.06f);
    // The shadow reaches the canvas bottom while the plate ends at 92% of the height, so a strip
    // of it stays visible below.
    c.Fill(PixelCanvas::RoundedRect(0, h * 0.06f, w, h * 0.94f, r), Color(0.2f, 0.05f, 0.3f, 0.5f));
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h * 0.92f, r),
           PixelCanvas::Vertical(Hex(0xFFE27A), Hex(0xE08A12), 0, h));
    // The corner radius shrinks by the rim so that the golden border keeps its width around the
    // corners. With h = 100 the rim is 6 and the radius goes from 42 to 36.
    c.Fill(PixelCanvas::RoundedRect(rim, rim, w - 2 * rim, h * 0.92f - 2 * rim, r - rim),
           PixelCanvas::Vertical(Hex(0xFF7BA8), Hex(0xD6336C), rim, h - rim));
    c.Fill(PixelCanvas::RoundedRect(rim * 2.5f, rim * 1.6f, w - 5 * rim, h * 0.26f, h * 0.13f),
           Color(1, 1, 1, 0.3f));
}

// A banner with folded ends for a popup's headline, in `light` to `dark`.
void PaintHeadline(PixelCanvas& c, Color light, Color dark) {
    // The ends are measured from the height alone, so a wider canvas lengthens only the middle.
    // The tails run to 1.3 times `end`, beyond where the body starts, and the body painted later
    // hides that overlap. The fifth point of each polygon cuts the notch.
    const float w = W(c), h = H(c), end = h * 0.7f, notch = h * 0.3f;
    const Shape left = PixelCanvas::Polygon(
        {{0, h * 0.25f}, {end * 1.3f, h * 0.25f}, {end * 1.3f, h}, {0, h}, {notch, h * 0.62f}});
    const Shape right = PixelCanvas::Polygon({{w, h * 0.25f},
                                              {w - end * 1.3f, h * 0.25f},
                                              {w - end * 1.3f, h},
                                              {w, h},
                                              {w - notch, h * 0.62f}});
    c.Fill(PixelCanvas::Union(left, right), Shade(dark, 0.7f));
    const Shape body = PixelCanvas::RoundedRect(end, 0, w - 2 * end, h * 0.82f, h * 0.12f);
    c.Fill(body, PixelCanvas::Vertical(light, dark, 0, h * 0.82f));
    // The outline is centred on the body's edge, so it must follow the fill: its inner half lies
    // on the body.
    c.Stroke(body, std::max(2.f, h * 0.05f), WithAlpha(Shade(light, 1.3f), 0.8f));
    c.Fill(PixelCanvas::RoundedRect(end + h * 0.15f, h * 0.1f, w - 2 * end - h * 0.3f, h * 0.22f,
                                    h * 0.1f),
           Color(1, 1, 1, 0.3f));
}

void PaintPlusBadge(PixelCanvas& c) {
    // Everything derives from the shorter side, which keeps the badge round and centred. For s =
    // 100 the radius is 46 and the white outline adds 3.5, so it ends at 49.5, just inside the
    // canvas.
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2, r = s * 0.46f;
    c.Fill(PixelCanvas::Circle(cx, cy + s * 0.03f, r), Color(0, 0.2f, 0, 0.45f));
    c.Fill(PixelCanvas::Circle(cx, cy, r),
           PixelCanvas::Vertical(Hex(0x9BEA6E), Hex(0x2E9A3A), cy - r, cy + r));
    c.Stroke(PixelCanvas::Circle(cx, cy, r), s * 0.07f, Color(1, 1, 1, 1));
    const Shape plus = PixelCanvas::Union(
        PixelCanvas::RoundedRect(cx - r * 0.55f, cy - r * 0.15f, r * 1.1f, r * 0.3f, r * 0.1f),
        PixelCanvas::RoundedRect(cx - r * 0.15f, cy - r * 0.55f, r * 0.3f, r * 1.1f, r * 0.1f));
    c.Fill(plus, Color(1, 1, 1, 1));
}

using Painter = std::function<void(PixelCanvas&)>;
// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new picture needs only an entry here, plus an exception in Stretches if it must
// keep its proportions.
const std::map<std::string, Painter, std::less<>>& Catalogue() {
    static const std::map<std::string, Painter, std::less<>> art = {
        {"HomeBackground", PaintHomeBackground},
        {"TitlePlate", PaintTitlePlate},
        {"HeadlineWin", [](PixelCanvas& c) { PaintHeadline(c, Hex(0xFFD54A), Hex(0xF08A00)); }},
        {"HeadlineLose", [](PixelCanvas& c) { PaintHeadline(c, Hex(0x9FB4D6), Hex(0x51658C)); }},
        {"PlusBadge", PaintPlusBadge},
    };
    return art;
}

}  // namespace

bool SceneArt::Knows(const std::string& name) {
    return Catalogue().count(name) > 0;
}

bool SceneArt::Paint(const std::string& name, PixelCanvas& canvas) {
    return PaintFromCatalogue(Catalogue(), name, canvas);
}

bool SceneArt::Stretches(const std::string& name) {
    // Unknown names give false. Of the known ones only the round badge is excluded, since
    // stretching would make it oval.
    return Knows(name) && name != "PlusBadge";
}

}  // namespace desktop
