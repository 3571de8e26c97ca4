/*
 * Paints the interface's sprites from plain shapes and gradients. A catalogue maps each sprite
 * name to a painter; Knows and Paint look names up in it, while Stretches keeps a list of its own.
 * Painters derive their measures from the canvas size, so a sprite can be painted at different
 * sizes, and they lay shapes from back to front, which makes the order of the fills part of the
 * picture. Those that stretch use width and height separately; the others work from the shorter
 * side around the centre and keep their proportions on an oblong canvas.
 */
#include "desktop/UiArt.h"
#include "desktop/ArtCatalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using engine::Color;
using engine::Vec2;
using Shape = desktop::PixelCanvas::Shape;

namespace desktop {

namespace {

// On a 400×300 canvas the corner radius is 24 and the rim 4.32 pixels; on a small panel the rim is
// held at 3 so that it does not vanish.
void PaintPanel(PixelCanvas& c) {
    // A deep violet card with a golden rim: the game's texts are light, so they read on it.
    const float w = W(c), h = H(c), r = std::min(w, h) * 0.08f, rim = std::max(3.f, r * 0.18f);
    // The shadow reaches the bottom edge while the card ends at 98.5 percent of the height, so a
    // thin dark strip shows below it.
    c.Fill(PixelCanvas::RoundedRect(0, h * 0.012f, w, h * 0.988f, r),
           Color(0.05f, 0.02f, 0.1f, 0.6f));
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h * 0.985f, r),
           PixelCanvas::Vertical(Hex(0xFFD66B), Hex(0xD9962B), 0, h));
    // The rim is what remains of the golden card around this inset one; the corner radius shrinks
    // with the inset to follow the outer curve.
    c.Fill(PixelCanvas::RoundedRect(rim, rim, w - 2 * rim, h * 0.985f - 2 * rim, r - rim * 0.6f),
           PixelCanvas::Vertical(Hex(0x5B47B8), Hex(0x2E2170), rim, h - rim));
    // The sheen is capped by the corner radius as well as the height: a panel of 300×900 has a
    // radius of 24, so the sheen is 60 pixels high and not 180.
    c.Fill(PixelCanvas::RoundedRect(rim * 2, rim * 2, w - 4 * rim, std::min(h * 0.2f, r * 2.5f),
                                    r - rim),
           Color(1, 1, 1, 0.08f));
}

void PaintButton(PixelCanvas& c) {
    const float w = W(c), h = H(c), r = h * 0.45f;
    // The dark base runs to the bottom edge but the face stops at 90 percent, which leaves a lip
    // of 10 pixels on a button 100 high.
    c.Fill(PixelCanvas::RoundedRect(0, h * 0.08f, w, h * 0.92f, r), Hex(0x2E7D32));
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h * 0.9f, r),
           PixelCanvas::Vertical(Hex(0x8BE36A), Hex(0x3DAA3A), 0, h * 0.9f));
    c.Fill(PixelCanvas::RoundedRect(w * 0.06f, h * 0.08f, w * 0.88f, h * 0.3f, h * 0.15f),
           Color(1, 1, 1, 0.35f));
}

// Both states share one outline, so swapping them changes colour and not shape; the small glint is
// drawn on the lit star only.
void PaintStar(PixelCanvas& c, bool on) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2 + s * 0.04f;
    Shape star = PixelCanvas::Star(cx, cy, s * 0.48f, s * 0.22f, 5, 0);
    if (on) {
        c.Fill(star, PixelCanvas::Vertical(Hex(0xFFE766), Hex(0xF5A300), cy - s / 2, cy + s / 2));
        c.Stroke(star, s * 0.05f, Hex(0xB86E00));
        c.Fill(PixelCanvas::Star(cx - s * 0.06f, cy - s * 0.08f, s * 0.16f, s * 0.07f, 5, 0),
               Color(1, 1, 1, 0.6f));
    } else {
        c.Fill(star, PixelCanvas::Vertical(Hex(0x9AA0AC), Hex(0x6B717D), cy - s / 2, cy + s / 2));
        c.Stroke(star, s * 0.05f, Hex(0x4A4F59));
    }
}

void PaintCoin(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2, r = s * 0.46f;
    // The darker edge is moved down by 0.03 of the side; with the radius of 0.46 it reaches 0.49
    // and still fits the canvas.
    c.Fill(PixelCanvas::Circle(cx, cy + s * 0.03f, r), Hex(0xB06F00));
    // The gradient starts up and left of the middle. The coin's farthest point from there is about
    // 1.42 radii away, so a gradient of 1.5 radii spans the whole face.
    c.Fill(
        PixelCanvas::Circle(cx, cy, r),
        PixelCanvas::Radial(Hex(0xFFF09A), Hex(0xF2A800), cx - r * 0.3f, cy - r * 0.3f, r * 1.5f));
    c.Stroke(PixelCanvas::Circle(cx, cy, r * 0.72f), s * 0.04f, Hex(0xD08A00));
    c.Fill(PixelCanvas::Star(cx, cy + s * 0.02f, r * 0.45f, r * 0.2f, 5, 0), Hex(0xE59400));
}

// Two circles and a triangle joined into one shape, so that a single fill runs its gradient across
// the whole heart. At a size of 100 the circles lie 22 to either side with a radius of 25 and so
// overlap in the middle, and the tip is 44 below the centre.
Shape HeartShape(float cx, float cy, float s) {
    Shape left = PixelCanvas::Circle(cx - s * 0.22f, cy - s * 0.1f, s * 0.25f);
    Shape right = PixelCanvas::Circle(cx + s * 0.22f, cy - s * 0.1f, s * 0.25f);
    Shape tip = PixelCanvas::Polygon(
        {{cx - s * 0.45f, cy - s * 0.02f}, {cx + s * 0.45f, cy - s * 0.02f}, {cx, cy + s * 0.44f}});
    return PixelCanvas::Union(PixelCanvas::Union(left, right), tip);
}

void PaintHeart(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2;
    c.Fill(HeartShape(cx, cy + s * 0.03f, s * 0.95f), Hex(0x8E0F24));
    c.Fill(HeartShape(cx, cy, s * 0.95f),
           PixelCanvas::Vertical(Hex(0xFF6B81), Hex(0xD61F3C), cy - s / 2, cy + s / 2));
    c.Fill(PixelCanvas::Circle(cx - s * 0.22f, cy - s * 0.16f, s * 0.08f), Color(1, 1, 1, 0.6f));
}

// `mark` is given in canvas coordinates, so callers place it using the same centre and side as
// here. It is filled last, over the disc and its ring.
void PaintBadge(PixelCanvas& c, Color top, Color bottom, const Shape& mark) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2, r = s * 0.46f;
    c.Fill(PixelCanvas::Circle(cx, cy, r), PixelCanvas::Vertical(top, bottom, cy - r, cy + r));
    c.Stroke(PixelCanvas::Circle(cx, cy, r - s * 0.02f), s * 0.04f, Color(1, 1, 1, 0.85f));
    c.Fill(mark, Color(1, 1, 1, 1));
}

void PaintTick(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2;
    // Both strokes share an end point, which closes the corner. On a 100×100 canvas the tick runs
    // from (30, 50) through (45, 66) to (72, 34).
    Shape mark = PixelCanvas::Union(
        PixelCanvas::Segment(cx - s * 0.2f, cy, cx - s * 0.05f, cy + s * 0.16f, s * 0.06f),
        PixelCanvas::Segment(cx - s * 0.05f, cy + s * 0.16f, cx + s * 0.22f, cy - s * 0.16f,
                             s * 0.06f));
    PaintBadge(c, Hex(0x66D66A), Hex(0x24943A), mark);
}

void PaintCross(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2, d = s * 0.17f;
    Shape mark =
        PixelCanvas::Union(PixelCanvas::Segment(cx - d, cy - d, cx + d, cy + d, s * 0.06f),
                           PixelCanvas::Segment(cx - d, cy + d, cx + d, cy - d, s * 0.06f));
    PaintBadge(c, Hex(0xFF7070), Hex(0xC62828), mark);
}

void PaintBar(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, h / 2), Hex(0x3A2457));
    // The groove's radius is half its height, so its ends are round: a bar 50 high has an inset of
    // 6 and a groove of 38 with a radius of 19.
    c.Fill(PixelCanvas::RoundedRect(h * 0.12f, h * 0.12f, w - h * 0.24f, h * 0.76f, h * 0.38f),
           Hex(0x24153A));
}

void PaintBarFill(PixelCanvas& c) {
    const float w = W(c), h = H(c);
    // This is the same rectangle as the groove in PaintBar; change the two together, or the
    // filling no longer sits in its groove when both are drawn at one size.
    c.Fill(PixelCanvas::RoundedRect(h * 0.12f, h * 0.12f, w - h * 0.24f, h * 0.76f, h * 0.38f),
           PixelCanvas::Vertical(Hex(0xB6F36A), Hex(0x3CB043), 0, h));
    c.Fill(PixelCanvas::RoundedRect(h * 0.3f, h * 0.2f, w - h * 0.6f, h * 0.2f, h * 0.1f),
           Color(1, 1, 1, 0.4f));
}

void PaintLevelButton(PixelCanvas& c, Color top, Color bottom, bool lock) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2, r = s * 0.44f;
    // Drawn first and slightly lower, the translucent shadow shows only as a crescent under the
    // disc; 0.44 plus 0.04 of the side keeps it within the canvas.
    c.Fill(PixelCanvas::Circle(cx, cy + s * 0.04f, r), Color(0, 0, 0, 0.35f));
    c.Fill(PixelCanvas::Circle(cx, cy, r), PixelCanvas::Vertical(top, bottom, cy - r, cy + r));
    c.Stroke(PixelCanvas::Circle(cx, cy, r - s * 0.03f), s * 0.05f, Color(1, 1, 1, 0.9f));
    c.Fill(PixelCanvas::RoundedRect(cx - r * 0.6f, cy - r * 0.8f, r * 1.2f, r * 0.4f, r * 0.2f),
           Color(1, 1, 1, 0.3f));
    if (lock) {
        // A small padlock badge at the lower right, clear of the level number.
        const float lx = cx + r * 0.55f, ly = cy + r * 0.55f, u = s * 0.1f;
        c.Fill(PixelCanvas::Circle(lx, ly, u * 1.5f), Color(1, 1, 1, 0.95f));
        // The shackle is a whole outlined loop; the body filled after it covers its lower part, so
        // only the arch is left.
        c.Stroke(
            PixelCanvas::RoundedRect(lx - u * 0.45f, ly - u * 0.95f, u * 0.9f, u * 1.0f, u * 0.45f),
            u * 0.25f, Hex(0x3E434D));
        c.Fill(
            PixelCanvas::RoundedRect(lx - u * 0.7f, ly - u * 0.35f, u * 1.4f, u * 1.05f, u * 0.2f),
            Hex(0x3E434D));
    }
}

void PaintShine(PixelCanvas& c) {
    // A soft glow with rays: white, tinted by the element.
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2;
    // Twelve rays stand 30 degrees apart, each about 14 degrees wide, which leaves gaps of about
    // 16 degrees between them.
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 3.14159265f / 6;
        c.Fill(PixelCanvas::Polygon(
                   {{cx, cy},
                    {cx + std::cos(a - 0.12f) * s * 0.5f, cy + std::sin(a - 0.12f) * s * 0.5f},
                    {cx + std::cos(a + 0.12f) * s * 0.5f, cy + std::sin(a + 0.12f) * s * 0.5f}}),
               Color(1, 1, 1, 0.35f));
    }
    // The glow fades out at 0.42 of the side while the rays reach 0.5, so their tips stand out
    // beyond it.
    c.Fill(PixelCanvas::Circle(cx, cy, s * 0.42f),
           PixelCanvas::Radial(Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0), cx, cy, s * 0.42f));
}

void PaintAvatar(PixelCanvas& c, Color hair, Color shirt) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2, r = s * 0.47f;
    Shape disc = PixelCanvas::Circle(cx, cy, r);
    c.Fill(disc, PixelCanvas::Vertical(Hex(0xBDE6FF), Hex(0x7CC3F0), cy - r, cy + r));
    // The shoulders are a circle centred below the disc's edge; the intersection cuts off what
    // would hang out of the portrait.
    c.Fill(PixelCanvas::Intersect(disc, PixelCanvas::Circle(cx, cy + r * 1.05f, r * 0.75f)), shirt);
    c.Fill(PixelCanvas::Circle(cx, cy - r * 0.05f, r * 0.42f), Hex(0xFFD9B8));
    // The hair goes over the face, as a slightly larger disc cut by a level line. The function is
    // negative above that line, at 0.2 radii over the centre, which leaves the eyes uncovered.
    c.Fill(PixelCanvas::Intersect(PixelCanvas::Circle(cx, cy - r * 0.12f, r * 0.46f),
                                  [cy, r](float, float y) { return y - (cy - r * 0.2f); }),
           hair);
    c.Fill(PixelCanvas::Circle(cx - r * 0.15f, cy, r * 0.05f), Hex(0x2B2B33));
    c.Fill(PixelCanvas::Circle(cx + r * 0.15f, cy, r * 0.05f), Hex(0x2B2B33));
    // Here the sign is the other way round, negative below the line, so the lower part of the
    // small disc remains as a smile.
    c.Fill(PixelCanvas::Intersect(PixelCanvas::Circle(cx, cy + r * 0.1f, r * 0.14f),
                                  [cy, r](float, float y) { return (cy + r * 0.12f) - y; }),
           Hex(0xC2410C));
    // The ring comes last to cover the edges where backdrop and shirt meet the rim.
    c.Stroke(disc, s * 0.04f, Color(1, 1, 1, 1));
}

void PaintPathDot(PixelCanvas& c) {
    const float s = std::min(W(c), H(c)), cx = W(c) / 2, cy = H(c) / 2;
    c.Fill(PixelCanvas::Circle(cx, cy + s * 0.06f, s * 0.42f), Color(0.2f, 0.12f, 0.05f, 0.35f));
    c.Fill(PixelCanvas::Circle(cx, cy, s * 0.42f), Hex(0xFFF4D6));
    c.Stroke(PixelCanvas::Circle(cx, cy, s * 0.42f), s * 0.1f, Hex(0xB0793A));
}

void PaintRibbon(PixelCanvas& c) {
    // A red banner with notched ends, for the marks on shop rows.
    const float w = W(c), h = H(c), notch = h * 0.35f;
    // Both ends are cut in to the same depth: a ribbon of 200×40 has notches of 14 pixels. The
    // highlight below starts and ends at that depth, so it stays inside the banner.
    c.Fill(
        PixelCanvas::Polygon({{0, 0}, {w, 0}, {w - notch, h / 2}, {w, h}, {0, h}, {notch, h / 2}}),
        PixelCanvas::Vertical(Hex(0xFF5A5F), Hex(0xC81E3A), 0, h));
    c.Fill(PixelCanvas::RoundedRect(notch, h * 0.1f, w - 2 * notch, h * 0.25f, h * 0.1f),
           Color(1, 1, 1, 0.25f));
}

using Painter = std::function<void(PixelCanvas&)>;
// Built on the first call and constant afterwards. C++ initialises such a static once even when
// several threads arrive together, and lookups only read it. A new sprite needs its entry here,
// plus its name in Stretches if it is to stretch.
const std::map<std::string, Painter, std::less<>>& Catalogue() {
    static const std::map<std::string, Painter, std::less<>> art = {
        {"Panel", PaintPanel},
        {"Button", PaintButton},
        {"Star", [](PixelCanvas& c) { PaintStar(c, true); }},
        {"StarOff", [](PixelCanvas& c) { PaintStar(c, false); }},
        {"Coin", PaintCoin},
        {"Heart", PaintHeart},
        {"Tick", PaintTick},
        {"Cross", PaintCross},
        {"Bar", PaintBar},
        {"BarFill", PaintBarFill},
        {"LevelCurrent",
         [](PixelCanvas& c) { PaintLevelButton(c, Hex(0xFFC23D), Hex(0xF0760A), false); }},
        {"LevelPlayed",
         [](PixelCanvas& c) { PaintLevelButton(c, Hex(0x7BDB5B), Hex(0x2E9A3A), false); }},
        {"LevelLocked",
         [](PixelCanvas& c) { PaintLevelButton(c, Hex(0xC5CAD3), Hex(0x8A909C), true); }},
        {"Shine", PaintShine},
        {"PathDot", PaintPathDot},
        {"Ribbon", PaintRibbon},
        {"Avatar0", [](PixelCanvas& c) { PaintAvatar(c, Hex(0x4A2C17), Hex(0xE94B6A)); }},
        {"Avatar1", [](PixelCanvas& c) { PaintAvatar(c, Hex(0xE0A526), Hex(0x3B82F6)); }},
    };
    return art;
}
}  // namespace

bool UiArt::Knows(const std::string& name) {
    return Catalogue().count(name) > 0;
}

bool UiArt::Paint(const std::string& name, PixelCanvas& canvas) {
    return PaintFromCatalogue(Catalogue(), name, canvas);
}

// The five names are those whose painters fill the full width and height. Any other name gives
// false, unknown ones included, as the catalogue is not consulted.
bool UiArt::Stretches(const std::string& name) {
    return name == "Panel" || name == "Button" || name == "Bar" || name == "BarFill" ||
           name == "Ribbon";
}

}  // namespace desktop
