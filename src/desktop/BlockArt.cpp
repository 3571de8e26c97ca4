/*
 * Paints the board's sprites from fractions of the canvas size, so the same painters serve
 * different resolutions. BlockArt::Paint looks a name up in a map built on first use and runs the
 * painter found there; Knows asks the same map, so the two agree on which names exist. Painters
 * lay down layers from back to front, and later fills cover earlier ones, so the order of calls is
 * part of each picture. Several painters take both axes from the width and therefore expect a
 * square canvas.
 */
#include "desktop/BlockArt.h"
#include "desktop/ArtCatalogue.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

using engine::Color;
using engine::Vec2;
using Shape = desktop::PixelCanvas::Shape;

namespace desktop {

namespace {
constexpr float kPi = 3.14159265358979f;

// Okabe–Ito colours: distinguishable with the common colour-vision deficiencies.
constexpr std::array<uint32_t, 6> kBlockColors = {0xD55E00, 0x0072B2, 0xF0E442,
                                                  0x009E73, 0x56B4E9, 0xCC79A7};

// The symbol of each colour, in a box of side s centred on (cx, cy).
Shape BlockSymbol(int index, float cx, float cy, float s) {
    // The factors keep the symbols similar in weight: the ring covers about 1.9 r², the diamond 2
    // r² and the plus about 2 r². The case numbers run in step with kBlockColors, so reordering
    // one means reordering the other.
    const float r = s * 0.5f;
    switch (index) {
        case 0:
            return PixelCanvas::Subtract(PixelCanvas::Circle(cx, cy, r * 0.88f),
                                         PixelCanvas::Circle(cx, cy, r * 0.42f));
        case 1:
            return PixelCanvas::Polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}});
        case 2:
            return PixelCanvas::Star(cx, cy + r * 0.08f, r * 1.05f, r * 0.45f, 5, 0);
        case 3:
            return PixelCanvas::Polygon(
                {{cx, cy - r * 0.95f}, {cx + r, cy + r * 0.8f}, {cx - r, cy + r * 0.8f}});
        case 4:
            return PixelCanvas::RoundedRect(cx - r * 0.78f, cy - r * 0.78f, r * 1.56f, r * 1.56f,
                                            r * 0.2f);
        default:
            return PixelCanvas::Union(
                PixelCanvas::RoundedRect(cx - r, cy - r * 0.3f, 2 * r, r * 0.6f, r * 0.15f),
                PixelCanvas::RoundedRect(cx - r * 0.3f, cy - r, r * 0.6f, 2 * r, r * 0.15f));
    }
}

// A glossy rounded tile of `base` colour: the body of every block.
void PaintTileBody(PixelCanvas& c, Color base, float inset) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    const float rad = w * 0.2f;
    // The dark copy sits 0.03w lower and the face above it is 0.03w shorter, which leaves a dark
    // lip along the bottom. On a 100 × 100 canvas with inset 4 the copy spans y 7 to 99 and the
    // face y 4 to 93, so 6 pixels show. An inset below 0.03w would push the lip off the canvas.
    c.Fill(PixelCanvas::RoundedRect(inset, inset + w * 0.03f, w - 2 * inset, h - 2 * inset, rad),
           WithAlpha(Shade(base, 0.45f), 0.9f));
    c.Fill(PixelCanvas::RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset - w * 0.03f, rad),
           PixelCanvas::Vertical(Shade(base, 1.25f), Shade(base, 0.8f), inset, h - inset));
    // The corner radius shrinks by the same 1.5 pixels as the inset, which keeps this line
    // concentric with the face.
    c.Stroke(PixelCanvas::RoundedRect(inset + 1.5f, inset + 1.5f, w - 2 * inset - 3,
                                      h - 2 * inset - 3 - w * 0.03f, rad - 1.5f),
             w * 0.025f, WithAlpha(Shade(base, 1.5f), 0.6f));
    // Gloss on the upper half.
    c.Fill(PixelCanvas::RoundedRect(inset + w * 0.12f, inset + h * 0.07f, w - 2 * inset - w * 0.24f,
                                    h * 0.28f, h * 0.14f),
           PixelCanvas::Vertical(Color(1, 1, 1, 0.45f), Color(1, 1, 1, 0.05f), inset,
                                 inset + h * 0.35f));
}

// Expects an index of 0 to 5. BlockColor wraps other values round, but BlockSymbol answers them
// with the plus, so colour and symbol would no longer belong together.
void PaintBlock(PixelCanvas& c, int index) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Color base = BlockArt::BlockColor(index);
    PaintTileBody(c, base, w * 0.04f);
    const float s = w * 0.42f, cx = w / 2, cy = h / 2 + h * 0.02f;
    // Yellow is light: its symbol is dark for contrast; the others carry a light symbol.
    Color symbol = index == 2 ? Hex(0x7A5A00) : Color(1, 1, 1, 0.95f);
    // The darker copy goes down first and 0.025w lower, so that it shows only as a shadow under
    // the symbol's lower edges.
    c.Fill(BlockSymbol(index, cx, cy + w * 0.025f, s), WithAlpha(Shade(base, 0.4f), 0.55f));
    c.Fill(BlockSymbol(index, cx, cy, s), symbol);
}

void PaintBall(PixelCanvas& c) {
    const float w = static_cast<float>(c.Width()), cx = w / 2, cy = w / 2, r = w * 0.42f;
    c.Fill(PixelCanvas::Circle(cx, cy + w * 0.03f, r), Color(0, 0, 0, 0.3f));
    c.Fill(PixelCanvas::Circle(cx, cy, r),
           PixelCanvas::Radial(Color(1, 1, 1, 1), Hex(0xC8CDD8), cx - r * 0.3f, cy - r * 0.3f,
                               r * 1.6f));
    Shape ball = PixelCanvas::Circle(cx, cy, r);
    const std::array<uint32_t, 3> stripes = {0xE63946, 0x1D72D8, 0xF4B400};
    for (int i = 0; i < 3; ++i) {
        // The stripes are centred 120° apart, starting straight up because y grows downwards. Each
        // is 1 radian wide, about 57°, which leaves roughly 63° of the white ball between
        // neighbours.
        float a = static_cast<float>(i) * 2 * kPi / 3 - kPi / 2;
        // The outer corners lie at 2r so that the wedge's straight far side, about 1.76r from the
        // centre, stays clear of the ball. The intersection then cuts the wedge along the round
        // edge; corners at r would leave a flat end inside the ball.
        Shape wedge = PixelCanvas::Polygon(
            {{cx, cy},
             {cx + 2 * r * std::cos(a - 0.5f), cy + 2 * r * std::sin(a - 0.5f)},
             {cx + 2 * r * std::cos(a + 0.5f), cy + 2 * r * std::sin(a + 0.5f)}});
        c.Fill(PixelCanvas::Intersect(ball, wedge), Hex(stripes[static_cast<size_t>(i)]));
    }
    // The hub hides the point where the wedges meet, and the outline comes after the wedges so
    // that they do not paint over its inner half.
    c.Fill(PixelCanvas::Circle(cx, cy, r * 0.22f), Color(1, 1, 1, 1));
    c.Stroke(ball, w * 0.03f, Hex(0x4A4E5A));
    c.Fill(PixelCanvas::Circle(cx - r * 0.4f, cy - r * 0.45f, r * 0.2f), Color(1, 1, 1, 0.7f));
}

void PaintStone(PixelCanvas& c) {
    const float w = static_cast<float>(c.Width());
    // Corners as shares of the width, used for both axes. They stay within 0.07 to 0.93 to leave
    // room for the 0.03w growth and the shadow below: the lowest corner ends at 0.93 + 0.03 + 0.03
    // = 0.99.
    std::vector<Vec2> rock = {{0.18f, 0.3f}, {0.42f, 0.1f},  {0.75f, 0.14f}, {0.92f, 0.42f},
                              {0.86f, 0.8f}, {0.55f, 0.93f}, {0.2f, 0.86f},  {0.07f, 0.58f}};
    for (auto& p : rock)
        p = {p.x * w, p.y * w};
    Shape body = PixelCanvas::Polygon(rock);
    // A shape is a function of a point, and taking 0.03w off its value moves the edge outwards by
    // that much and rounds the polygon's sharp corners.
    Shape rounded = [body, w](float x, float y) { return body(x, y) - w * 0.03f; };
    // Sampling 0.03w higher draws the same outline 0.03w lower, as the shadow.
    c.Fill([rounded, w](float x, float y) { return rounded(x, y - w * 0.03f); },
           Color(0, 0, 0, 0.35f));
    c.Fill(rounded, PixelCanvas::Vertical(Hex(0xA7ADB8), Hex(0x5C6270), 0, w));
    c.Stroke(rounded, w * 0.03f, Hex(0x3C404A));
    // The three cracks share the point (0.5w, 0.5w), so they read as one branching break.
    c.Fill(PixelCanvas::Segment(w * 0.35f, w * 0.35f, w * 0.5f, w * 0.5f, w * 0.018f),
           Hex(0x40444E));
    c.Fill(PixelCanvas::Segment(w * 0.5f, w * 0.5f, w * 0.45f, w * 0.68f, w * 0.018f),
           Hex(0x40444E));
    c.Fill(PixelCanvas::Segment(w * 0.5f, w * 0.5f, w * 0.7f, w * 0.55f, w * 0.015f),
           Hex(0x40444E));
    c.Fill(PixelCanvas::Circle(w * 0.36f, w * 0.24f, w * 0.07f), Color(1, 1, 1, 0.35f));
}

void PaintCollectable(PixelCanvas& c) {
    // A gift box with a golden ribbon: brought down to the bottom row.
    const float w = static_cast<float>(c.Width());
    c.Fill(PixelCanvas::RoundedRect(w * 0.14f, w * 0.42f, w * 0.72f, w * 0.5f, w * 0.06f),
           PixelCanvas::Vertical(Hex(0xE2336B), Hex(0x9E1443), w * 0.42f, w * 0.92f));
    // The lid reaches from 0.3w to 0.48w and so covers the top 0.06w of the box, hiding the seam.
    // The ribbon then runs from 0.3w to 0.92w across both, which is why it is painted after them.
    c.Fill(PixelCanvas::RoundedRect(w * 0.08f, w * 0.3f, w * 0.84f, w * 0.18f, w * 0.05f),
           PixelCanvas::Vertical(Hex(0xF25A8A), Hex(0xC21D55), w * 0.3f, w * 0.48f));
    c.Fill(PixelCanvas::RoundedRect(w * 0.43f, w * 0.3f, w * 0.14f, w * 0.62f, w * 0.02f),
           PixelCanvas::Vertical(Hex(0xFFE27A), Hex(0xE0A100), w * 0.3f, w * 0.92f));
    c.Fill(PixelCanvas::Circle(w * 0.36f, w * 0.22f, w * 0.11f), Hex(0xF7C62F));
    c.Fill(PixelCanvas::Circle(w * 0.64f, w * 0.22f, w * 0.11f), Hex(0xF7C62F));
    // Smaller, darker discs on the same centres turn the two golden discs into loops; the knot
    // painted next covers the gap between them.
    c.Fill(PixelCanvas::Circle(w * 0.36f, w * 0.22f, w * 0.05f), Hex(0xC28A00));
    c.Fill(PixelCanvas::Circle(w * 0.64f, w * 0.22f, w * 0.05f), Hex(0xC28A00));
    c.Fill(PixelCanvas::Circle(w * 0.5f, w * 0.3f, w * 0.07f), Hex(0xFFD84A));
    c.Stroke(PixelCanvas::RoundedRect(w * 0.14f, w * 0.42f, w * 0.72f, w * 0.5f, w * 0.06f),
             w * 0.02f, Hex(0x6E0C2E));
}

// The round dark body shared by the bombs, with a fuse and a spark.
void PaintBombBody(PixelCanvas& c, Color body) {
    // The centre lies below the middle so that the fuse fits above the body, which spans 0.2w to
    // 0.92w. PaintArrow repeats these centre values, so a change here has to be made there too.
    const float w = static_cast<float>(c.Width()), cx = w * 0.5f, cy = w * 0.56f, r = w * 0.36f;
    c.Fill(PixelCanvas::Circle(cx, cy + w * 0.03f, r), Color(0, 0, 0, 0.35f));
    c.Fill(PixelCanvas::Circle(cx, cy, r),
           PixelCanvas::Radial(Shade(body, 1.5f), Shade(body, 0.6f), cx - r * 0.35f, cy - r * 0.35f,
                               r * 1.5f));
    c.Fill(PixelCanvas::RoundedRect(cx + r * 0.25f, cy - r * 1.2f, r * 0.45f, r * 0.4f, r * 0.08f),
           Hex(0x5B5F6B));
    c.Fill(PixelCanvas::Segment(cx + r * 0.48f, cy - r * 1.15f, cx + r * 0.8f, cy - r * 1.42f,
                                w * 0.022f),
           Hex(0xB08A4A));
    c.Fill(PixelCanvas::Star(cx + r * 0.85f, cy - r * 1.48f, w * 0.09f, w * 0.035f, 6, 0),
           Hex(0xFFD23F));
    c.Fill(PixelCanvas::Circle(cx - r * 0.4f, cy - r * 0.4f, r * 0.16f), Color(1, 1, 1, 0.45f));
}

// A double arrow through the bomb's centre, horizontal or vertical.
void PaintArrow(PixelCanvas& c, bool horizontal) {
    const float w = static_cast<float>(c.Width()), cx = w * 0.5f, cy = w * 0.56f, L = w * 0.26f;
    // Maps a position along and across the arrow to canvas coordinates, so that one set of numbers
    // draws both directions.
    auto pt = [&](float along, float across) {
        return horizontal ? Vec2{cx + along, cy + across} : Vec2{cx + across, cy + along};
    };
    Vec2 a = pt(-L, 0), b = pt(L, 0);
    Shape shaft = PixelCanvas::Segment(a.x, a.y, b.x, b.y, w * 0.04f);
    // Each tip lies L + 0.08w = 0.34w from the centre, just within the bomb's radius of 0.36w.
    Shape head1 = PixelCanvas::Polygon(
        {pt(-L - w * 0.08f, 0), pt(-L + w * 0.08f, -w * 0.1f), pt(-L + w * 0.08f, w * 0.1f)});
    Shape head2 = PixelCanvas::Polygon(
        {pt(L + w * 0.08f, 0), pt(L - w * 0.08f, -w * 0.1f), pt(L - w * 0.08f, w * 0.1f)});
    // Joined into one shape before it is stroked; outlining shaft and heads separately would draw
    // dark lines across the joints.
    Shape arrow = PixelCanvas::Union(shaft, PixelCanvas::Union(head1, head2));
    // The fill follows the stroke and covers whatever part of it lies inside the arrow, so the
    // dark colour remains as an outer edge only.
    c.Stroke(arrow, w * 0.035f, Hex(0x3A2A00));
    c.Fill(arrow, Hex(0xFFD23F));
}

void PaintDynamite(PixelCanvas& c) {
    const float w = static_cast<float>(c.Width());
    for (int i = 0; i < 3; ++i) {
        // The sticks start at 0.2w, 0.4w and 0.6w and are 0.2w wide, so they touch without
        // overlapping. The middle one is raised by 0.08w.
        float x = w * (0.2f + 0.2f * static_cast<float>(i));
        float y = i == 1 ? w * 0.22f : w * 0.3f;
        Shape stick = PixelCanvas::RoundedRect(x, y, w * 0.2f, w * 0.62f, w * 0.06f);
        c.Fill(stick, PixelCanvas::Vertical(Hex(0xF0524A), Hex(0xA8161B), y, y + w * 0.62f));
        c.Stroke(stick, w * 0.02f, Hex(0x5E0B0E));
        c.Fill(
            PixelCanvas::RoundedRect(x + w * 0.03f, y + w * 0.05f, w * 0.05f, w * 0.5f, w * 0.02f),
            Color(1, 1, 1, 0.3f));
    }
    // The band is wider than the bundle, 0.16w to 0.84w against 0.2w to 0.8w, and is painted after
    // the sticks to tie them together. The fuse then starts at the middle stick's top centre, so
    // it has to move if that stick does.
    c.Fill(PixelCanvas::RoundedRect(w * 0.16f, w * 0.6f, w * 0.68f, w * 0.1f, w * 0.03f),
           Hex(0x3B3B44));
    c.Fill(PixelCanvas::Segment(w * 0.5f, w * 0.22f, w * 0.62f, w * 0.1f, w * 0.02f),
           Hex(0xB08A4A));
    c.Fill(PixelCanvas::Star(w * 0.66f, w * 0.08f, w * 0.09f, w * 0.035f, 7, 10), Hex(0xFFD23F));
}

void PaintColorBomb(PixelCanvas& c) {
    const float w = static_cast<float>(c.Width()), cx = w / 2, cy = w / 2, r = w * 0.4f;
    c.Fill(PixelCanvas::Circle(cx, cy + w * 0.03f, r), Color(0, 0, 0, 0.35f));
    c.Fill(
        PixelCanvas::Circle(cx, cy, r),
        PixelCanvas::Radial(Hex(0x5A4A8A), Hex(0x1B1530), cx - r * 0.3f, cy - r * 0.3f, r * 1.4f));
    for (int ring = 0; ring < 2; ++ring) {
        int n = ring == 0 ? 6 : 10;
        // The rings stay apart: inner dots reach out to 0.38r + 0.13r = 0.51r, while outer dots
        // begin at 0.72r - 0.11r = 0.61r and end at 0.83r, inside the rim.
        float rr = ring == 0 ? r * 0.38f : r * 0.72f;
        for (int i = 0; i < n; ++i) {
            // The outer ring is turned by 0.3 radians, about 17°, so that its dots do not start on
            // the same line as the inner ones.
            float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(n) + ring * 0.3f;
            // Starting one colour further on the outer ring shifts the pattern: the inner ring
            // shows each colour once, the outer one runs 1 to 5, then 0 to 4.
            Color dot = BlockArt::BlockColor((i + ring) % 6);
            c.Fill(PixelCanvas::Circle(cx + rr * std::cos(a), cy + rr * std::sin(a),
                                       r * (ring == 0 ? 0.13f : 0.11f)),
                   Shade(dot, 1.2f));
        }
    }
    c.Fill(PixelCanvas::Circle(cx, cy, r * 0.14f), Color(1, 1, 1, 0.95f));
    c.Stroke(PixelCanvas::Circle(cx, cy, r), w * 0.025f, Hex(0xE9E3FF));
}

void PaintIce(PixelCanvas& c) {
    // A frosted frame: thick frost at the rim and in two corners, nearly clear glass over the
    // middle, so that the block's colour and symbol stay readable under it.
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    Shape body = PixelCanvas::RoundedRect(w * 0.02f, h * 0.02f, w * 0.96f, h * 0.96f, w * 0.16f);
    // Opacity climbs from 0.08 at the centre to 0.65 at 0.62w; raising the inner value would dull
    // the block beneath.
    c.Fill(body, PixelCanvas::Radial(Color(0.9f, 0.97f, 1, 0.08f), Color(0.8f, 0.94f, 1, 0.65f),
                                     w / 2, h / 2, w * 0.62f));
    c.Stroke(body, w * 0.07f, Color(0.93f, 0.99f, 1, 0.85f));
    // The corner triangles are cut to the body, otherwise they would fill the canvas corners
    // outside the rounded frame.
    c.Fill(
        PixelCanvas::Intersect(body, PixelCanvas::Polygon({{0, 0}, {w * 0.4f, 0}, {0, h * 0.4f}})),
        Color(1, 1, 1, 0.5f));
    c.Fill(
        PixelCanvas::Intersect(body, PixelCanvas::Polygon({{w, h}, {w * 0.7f, h}, {w, h * 0.7f}})),
        Color(1, 1, 1, 0.35f));
    // Both streaks run parallel to the slanted sides of the corner frost, and the round ends and
    // thin width let them read as scratches in the glass.
    c.Fill(PixelCanvas::Segment(w * 0.16f, h * 0.5f, w * 0.5f, h * 0.16f, w * 0.018f),
           Color(1, 1, 1, 0.7f));
    c.Fill(PixelCanvas::Segment(w * 0.7f, h * 0.9f, w * 0.9f, h * 0.7f, w * 0.016f),
           Color(1, 1, 1, 0.55f));
}

void PaintBackgroundCell(PixelCanvas& c) {
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Fill(PixelCanvas::RoundedRect(0, 0, w, h, w * 0.14f),
           PixelCanvas::Vertical(Color(1, 1, 1, 1), Color(0.86f, 0.88f, 0.92f, 1), 0, h));
}

const std::map<std::string, std::function<void(PixelCanvas&)>, std::less<>>& Catalogue() {
    // Built once, on the first call, and constant afterwards, so the returned reference stays
    // valid between calls.
    static const std::map<std::string, std::function<void(PixelCanvas&)>, std::less<>> art = [] {
        std::map<std::string, std::function<void(PixelCanvas&)>, std::less<>> m;
        // Sprite names count from 1 and colour indices from 0: "Block3" paints index 2. The index
        // is captured by value because the lambda outlives the loop.
        for (int i = 0; i < 6; ++i)
            m["Block" + std::to_string(i + 1)] = [i](PixelCanvas& c) { PaintBlock(c, i); };
        // The entry has to exist although it draws nothing: with it Paint returns true, whereas a
        // missing name would be reported as unknown.
        m["Empty"] = [](PixelCanvas&) {};  // a hole in the board: transparent on purpose
        m["Ball"] = PaintBall;
        m["Stone"] = PaintStone;
        m["Collectable"] = PaintCollectable;
        m["HorizontalBomb"] = [](PixelCanvas& c) {
            PaintBombBody(c, Hex(0x2F4C8F));
            PaintArrow(c, true);
        };
        m["VerticalBomb"] = [](PixelCanvas& c) {
            PaintBombBody(c, Hex(0x2F7F5F));
            PaintArrow(c, false);
        };
        m["Dynamite"] = PaintDynamite;
        m["ColorBomb"] = PaintColorBomb;
        m["Ice"] = PaintIce;
        m["Tile"] = PaintBackgroundCell;
        return m;
    }();
    return art;
}
}  // namespace

Color BlockArt::BlockColor(int index) {
    // The double remainder also brings negative indices into range: -1 gives (-1 + 6) % 6 = 5, and
    // 6 gives 0.
    return Hex(kBlockColors[static_cast<size_t>(((index % 6) + 6) % 6)]);
}

bool BlockArt::Knows(const std::string& name) {
    return Catalogue().count(name) > 0;
}

// An unknown name returns false and leaves the canvas untouched.
bool BlockArt::Paint(const std::string& name, PixelCanvas& canvas) {
    return PaintFromCatalogue(Catalogue(), name, canvas);
}

}  // namespace desktop
