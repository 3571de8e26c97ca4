/*
 * Paints the cash screens' envelopes, coins, bars, glows and overlays, chosen by name from a map
 * built on first use. Knows and Paint share that map, while Stretches keeps a separate list that
 * has to be extended by hand. The painters fall into two groups: some fill the whole canvas from
 * its width and height, others fit a picture of fixed proportions into its shorter side and centre
 * it. Layers go from back to front, and both large envelopes start from the same body.
 */
#include "desktop/CashArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "desktop/ArtCatalogue.h"
#include "desktop/CashPalette.h"

using engine::Color;
using engine::Vec2;
using Shape = desktop::PixelCanvas::Shape;

namespace desktop {

using namespace cash_palette;

namespace {

// The envelope's body: a tall red card with a soft shadow and a thin gold rim.
void EnvelopeBody(PixelCanvas& c) {
    const float w = W(c), h = H(c), r = std::min(w, h) * 0.07f;
    // The shadow ends at the canvas's lower edge and the card at 0.98h, so a strip of 0.02h shows
    // beneath it.
    c.Fill(PixelCanvas::RoundedRect(w * 0.01f, h * 0.015f, w * 0.98f, h * 0.985f, r),
           Color(0.1f, 0, 0, 0.35f));
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h * 0.98f, r),
           PixelCanvas::Vertical(kRedTop, kRedBottom, 0, h));
    // Both margins come from the width, which keeps the rim equally far from all four sides of the
    // card, however tall it is. Below a width of 250 the 0.008w line would be thinner than 2
    // pixels, so 2 is the minimum.
    c.Stroke(
        PixelCanvas::RoundedRect(w * 0.03f, w * 0.03f, w * 0.94f, h * 0.98f - w * 0.06f, r * 0.7f),
        std::max(2.f, w * 0.008f), WithAlpha(kGoldLight, 0.7f));
}

void PaintClosed(PixelCanvas& c) {
    EnvelopeBody(c);
    const float w = W(c), h = H(c);
    // The flap: a deeper red curve over the upper part, its lower edge bowed downwards.
    const float flapBottom = h * 0.56f;
    // The circle's centre lies one radius above flapBottom, so its lowest point falls exactly
    // there in mid-card. At the sides, 0.5w away, the edge is about 0.1w higher, which gives the
    // gentle bow. The rectangle repeats the card's outline from EnvelopeBody and has to follow it
    // if that changes.
    Shape flap =
        PixelCanvas::Intersect(PixelCanvas::RoundedRect(0, 0, w, h * 0.98f, std::min(w, h) * 0.07f),
                               PixelCanvas::Circle(w / 2, flapBottom - w * 1.25f, w * 1.25f));
    c.Fill(flap, PixelCanvas::Vertical(Hex(0xE0352C), kRedDeep, 0, flapBottom));
    c.Stroke(PixelCanvas::Circle(w / 2, flapBottom - w * 1.25f, w * 1.25f),
             std::max(2.f, w * 0.01f), WithAlpha(kGold, 0.8f));
    // Gold specks on the body.
    for (int i = 0; i < 7; ++i) {
        // Seven specks from 0.14w to 0.86w; the sine scatters their heights between 0.72h and
        // 0.84h, the same way on each call.
        const float x = w * (0.14f + 0.12f * static_cast<float>(i));
        const float y = h * (0.78f + 0.06f * std::sin(static_cast<float>(i) * 1.7f));
        c.Fill(PixelCanvas::Star(x, y, w * 0.018f, w * 0.007f, 4, 45), WithAlpha(kGoldLight, 0.8f));
    }
}

void PaintOpened(PixelCanvas& c) {
    EnvelopeBody(c);
    const float w = W(c), h = H(c);
    // The flap thrown back: a lighter red arc at the top, the card pulled out above the body.
    c.Fill(PixelCanvas::Intersect(PixelCanvas::RoundedRect(0, 0, w, h * 0.3f, w * 0.07f),
                                  PixelCanvas::Circle(w / 2, h * 0.3f, w * 0.62f)),
           PixelCanvas::Vertical(Hex(0xFF7A5C), kRedTop, 0, h * 0.3f));
    // The card spans 0.2h to 0.62h, and the pocket painted later starts at about 0.5h, so the
    // bottom 0.12h is hidden and the card seems to stand in the envelope. Painting the card last
    // would lay it on top instead.
    const float cardX = w * 0.1f, cardY = h * 0.2f, cardW = w * 0.8f, cardH = h * 0.42f;
    c.Fill(PixelCanvas::RoundedRect(cardX, cardY, cardW, cardH, w * 0.04f),
           PixelCanvas::Vertical(Hex(0xFFF8E7), Hex(0xFFE9B8), cardY, cardY + cardH));
    c.Stroke(PixelCanvas::RoundedRect(cardX, cardY, cardW, cardH, w * 0.04f),
             std::max(2.f, w * 0.008f), kGold);
    // The pocket's front edge over the card's lower part.
    c.Fill(PixelCanvas::Intersect(PixelCanvas::RoundedRect(0, h * 0.5f, w, h * 0.48f, w * 0.07f),
                                  PixelCanvas::Circle(w / 2, h * 0.5f + w * 1.4f, w * 1.45f)),
           PixelCanvas::Vertical(kRedTop, kRedBottom, h * 0.5f, h));
}

void PaintOpenButton(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2, r = s * 0.47f;
    // Lowered by 0.03s, the rim's disc reaches 0.03s + 0.47s = 0.5s below the centre, the very
    // edge of a square canvas; a larger radius would be cut off.
    c.Fill(PixelCanvas::Circle(cx, cy + s * 0.03f, r), WithAlpha(kGoldDark, 0.9f));
    c.Fill(PixelCanvas::Circle(cx, cy, r),
           PixelCanvas::Radial(kGoldLight, kGold, cx - r * 0.3f, cy - r * 0.3f, r * 1.4f));
    c.Stroke(PixelCanvas::Circle(cx, cy, r * 0.82f), s * 0.03f, WithAlpha(kGoldDark, 0.7f));
}

void PaintCoin(PixelCanvas& c) {
    // A small red envelope with its gold seal: the red-envelope coins.
    const float s = std::min(W(c), H(c)), x = (W(c) - s * 0.72f) / 2, y = (H(c) - s * 0.92f) / 2;
    // From here w and h are the small envelope's size, not the canvas's. A 100 × 100 canvas gives
    // a 72 × 92 envelope at (14, 4).
    const float w = s * 0.72f, h = s * 0.92f;
    c.Fill(PixelCanvas::RoundedRect(x, y, w, h, s * 0.1f),
           PixelCanvas::Vertical(kRedTop, kRedBottom, y, y + h));
    c.Fill(PixelCanvas::Intersect(PixelCanvas::RoundedRect(x, y, w, h, s * 0.1f),
                                  PixelCanvas::Circle(x + w / 2, y + h * 0.35f - w, w)),
           kRedDeep);
    c.Fill(PixelCanvas::Circle(x + w / 2, y + h * 0.38f, s * 0.13f), kGold);
}

void PaintIngot(PixelCanvas& c) {
    // The gold ingot: a boat-shaped base with raised ends and a dome in the middle.
    const float s = std::min(W(c), H(c)), ox = (W(c) - s) / 2, oy = (H(c) - s) / 2;
    // Maps unit coordinates to a centred square of side s, so the ingot is not distorted on a wide
    // or tall canvas.
    auto P = [&](float x, float y) { return Vec2{ox + x * s, oy + y * s}; };
    Shape base = PixelCanvas::Polygon({P(0.04f, 0.42f), P(0.22f, 0.5f), P(0.78f, 0.5f),
                                       P(0.96f, 0.42f), P(0.82f, 0.82f), P(0.18f, 0.82f)});
    Shape dome = PixelCanvas::Circle(ox + s * 0.5f, oy + s * 0.48f, s * 0.2f);
    // Base and dome are filled as one shape so that a single gradient runs across both without a
    // seam.
    c.Fill(PixelCanvas::Union(base, dome),
           PixelCanvas::Vertical(kGoldLight, kGoldDark, oy + s * 0.26f, oy + s * 0.84f));
    // Only the base is outlined: its upper edge crosses the dome, which therefore appears to sit
    // behind the rim.
    c.Stroke(base, s * 0.025f, Hex(0x9A5B05));
    c.Fill(PixelCanvas::Circle(ox + s * 0.44f, oy + s * 0.41f, s * 0.06f), Color(1, 1, 1, 0.55f));
}

void PaintCashNote(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), x = (W(c) - s) / 2, y = (H(c) - s * 0.6f) / 2;
    // The note is always 0.6 as high as it is wide; on a canvas flatter than that it is still
    // sized by the shorter side and centred.
    c.Fill(PixelCanvas::RoundedRect(x, y, s, s * 0.6f, s * 0.08f),
           PixelCanvas::Vertical(Hex(0x7EE08A), Hex(0x2F9E44), y, y + s * 0.6f));
    c.Stroke(
        PixelCanvas::RoundedRect(x + s * 0.08f, y + s * 0.08f, s * 0.84f, s * 0.44f, s * 0.05f),
        s * 0.03f, Color(1, 1, 1, 0.6f));
    c.Fill(PixelCanvas::Circle(x + s / 2, y + s * 0.3f, s * 0.12f), Color(1, 1, 1, 0.75f));
}

void PaintBalanceBar(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, h / 2), Color(0.25f, 0.02f, 0.05f, 0.72f));
    // The line is inset by 1 pixel and its radius reduced by 1, so it follows the capsule's round
    // ends.
    c.Stroke(PixelCanvas::RoundedRect(1, 1, w - 2, h - 2, h / 2 - 1), std::max(2.f, h * 0.05f),
             WithAlpha(kGold, 0.85f));
}

void PaintProgressBack(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, h / 2), Hex(0x6E0B10));
    c.Stroke(PixelCanvas::RoundedRect(1, 1, w - 2, h - 2, h / 2 - 1), std::max(2.f, h * 0.08f),
             kGoldLight);
}

void PaintProgressFill(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    // Inset by 0.12h on all sides, with a radius of half its own height. At h = 50 that is a
    // margin of 6, a height of 38 and a radius of 19, so a bar of the same size beneath keeps its
    // gold rim visible.
    c.Fill(PixelCanvas::RoundedRect(h * 0.12f, h * 0.12f, w - h * 0.24f, h * 0.76f, h * 0.38f),
           PixelCanvas::Vertical(Hex(0xFFF1A8), kGold, 0, h));
}

void PaintGlow(PixelCanvas& c, Color centre) {
    const float w = W(c), h = H(c), cx = w / 2, cy = h * 0.45f, r = std::max(w, h) * 0.6f;
    // Rays turning around the centre, then a soft halo.
    for (int i = 0; i < 12; ++i) {
        // One ray every 30°, each 2 × 0.11 radians or about 13° wide, which leaves gaps of about
        // 17°.
        const float a = static_cast<float>(i) * 3.14159265f / 6;
        const float da = 0.11f;
        c.Fill(PixelCanvas::Polygon({{cx, cy},
                                     {cx + r * std::cos(a - da), cy + r * std::sin(a - da)},
                                     {cx + r * std::cos(a + da), cy + r * std::sin(a + da)}}),
               WithAlpha(centre, 0.12f));
    }
    // The halo's gradient reaches zero opacity exactly at the disc's radius, so no hard edge
    // shows; the two radii have to change together.
    c.Fill(PixelCanvas::Circle(cx, cy, r * 0.7f),
           PixelCanvas::Radial(WithAlpha(centre, 0.55f), WithAlpha(centre, 0), cx, cy, r * 0.7f));
}

void PaintCurtain(PixelCanvas& c) {
    c.Fill(PixelCanvas::RoundedRect(0, 0, W(c), H(c), 0), Color(0, 0, 0, 0.55f));
}

void PaintCloseCross(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2, d = s * 0.2f;
    c.Fill(PixelCanvas::Circle(cx, cy, s * 0.46f), Color(0, 0, 0, 0.35f));
    c.Stroke(PixelCanvas::Circle(cx, cy, s * 0.42f), s * 0.05f, Color(1, 1, 1, 0.9f));
    // The strokes are joined before filling because the colour is slightly transparent: two
    // separate fills would be brighter where they cross. Their ends lie about 0.28s from the
    // centre, well inside the ring at 0.42s.
    c.Fill(PixelCanvas::Union(PixelCanvas::Segment(cx - d, cy - d, cx + d, cy + d, s * 0.045f),
                              PixelCanvas::Segment(cx - d, cy + d, cx + d, cy - d, s * 0.045f)),
           Color(1, 1, 1, 0.95f));
}

void PaintStrip(PixelCanvas& c, Color fill) {
    const float w = W(c), h = H(c);
    // A radius of half the height makes the ends full semicircles.
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, h / 2), fill);
}

using Painter = std::function<void(PixelCanvas&)>;

const std::map<std::string, Painter>& Catalogue() {
    // Painters that need a colour are wrapped in lambdas, so that all entries share one signature
    // and one painter can serve two names.
    static const std::map<std::string, Painter> art = {
        {"HongbaoClosed", PaintClosed},
        {"HongbaoOpened", PaintOpened},
        {"HongbaoOpenButton", PaintOpenButton},
        {"HongbaoCoin", PaintCoin},
        {"Ingot", PaintIngot},
        {"CashNote", PaintCashNote},
        {"CashBalanceBar", PaintBalanceBar},
        {"CashBar", PaintProgressBack},
        {"CashBarFill", PaintProgressFill},
        {"HongbaoLevelBack", [](PixelCanvas& c) { PaintGlow(c, Hex(0xFFD34D)); }},
        {"HongbaoLuckyBack", [](PixelCanvas& c) { PaintGlow(c, Hex(0xFF8FD0)); }},
        {"GuideCurtain", PaintCurtain},
        {"CloseCross", PaintCloseCross},
        {"MarqueeStrip", [](PixelCanvas& c) { PaintStrip(c, Color(0.12f, 0.05f, 0.2f, 0.78f)); }},
        {"ToastBack", [](PixelCanvas& c) { PaintStrip(c, Color(0, 0, 0, 0.72f)); }},
    };
    return art;
}

}  // namespace

bool CashArt::Knows(const std::string& name) {
    return Catalogue().count(name) > 0;
}

bool CashArt::Paint(const std::string& name, PixelCanvas& canvas) {
    return PaintFromCatalogue(Catalogue(), name, canvas);
}

bool CashArt::Stretches(const std::string& name) {
    // Lists the names whose painters fill the canvas in both directions. The remaining catalogue
    // entries size themselves by the shorter side, so they are left out; an unknown name gives
    // false too.
    static const char* const stretching[] = {
        "HongbaoClosed",    "HongbaoOpened",    "CashBalanceBar", "CashBar",      "CashBarFill",
        "HongbaoLevelBack", "HongbaoLuckyBack", "GuideCurtain",   "MarqueeStrip", "ToastBack"};
    return std::any_of(std::begin(stretching), std::end(stretching),
                       [&name](const char* s) { return name == s; });
}

}  // namespace desktop
