/*
 * Paints the level map's backgrounds procedurally. A sprite name is matched against the names
 * GroundSprite builds, and the index that matches picks a theme. PaintGround first covers the
 * canvas with an opaque speckled gradient, then lays the shadows of the decorations and last the
 * decorations themselves. Nothing is random: positions, sizes and grain come from a hash of row,
 * side or cell, so the same name and canvas size give the same picture.
 */
#include "desktop/MapArt.h"
#include "desktop/ArtCatalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using engine::Color;

namespace desktop {

namespace {

enum class Decoration { Bush, Pebbles, LilyPad, Lollipop, Sparkle };

struct GroundTheme {
    Color top, bottom;
    Color decoration;
    Decoration shape;
};

// The order is part of the naming: entry i is painted for GroundSprite(i), so entry 0 is
// "MapGround1". A new theme needs kThemes raised and its entry here together.
const GroundTheme kGrounds[MapArt::kThemes] = {
    {Color(0.62f, 0.86f, 0.47f, 1), Color(0.45f, 0.74f, 0.36f, 1), Color(0.22f, 0.55f, 0.25f, 1),
     Decoration::Bush},
    {Color(0.98f, 0.87f, 0.6f, 1), Color(0.9f, 0.74f, 0.45f, 1), Color(0.72f, 0.55f, 0.35f, 1),
     Decoration::Pebbles},
    {Color(0.56f, 0.85f, 0.9f, 1), Color(0.36f, 0.7f, 0.82f, 1), Color(0.25f, 0.62f, 0.35f, 1),
     Decoration::LilyPad},
    {Color(0.99f, 0.78f, 0.85f, 1), Color(0.93f, 0.6f, 0.74f, 1), Color(0.96f, 0.35f, 0.5f, 1),
     Decoration::Lollipop},
    {Color(0.5f, 0.44f, 0.78f, 1), Color(0.3f, 0.25f, 0.58f, 1), Color(1, 0.92f, 0.55f, 1),
     Decoration::Sparkle},
};

// Works in unsigned arithmetic, where overflow wraps, so negative cells and row -1 are valid
// input. Hash(0, 0) is 0.
uint32_t Hash(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// Reads only the low 16 bits, which lets a caller draw several values from one hash by shifting it
// first.
float Unit(uint32_t h) {
    return static_cast<float>(h & 0xFFFF) / 65535.f;
}

// Signed distance of a decoration of size s centred at the origin.
float DecorationDistance(Decoration shape, float x, float y, float s) {
    auto circle = [](float px, float py, float r) { return std::sqrt(px * px + py * py) - r; };
    switch (shape) {
        // The minimum of several distances joins their shapes, here three overlapping circles.
        case Decoration::Bush:
            return std::min({circle(x + s * 0.45f, y + s * 0.1f, s * 0.5f),
                             circle(x - s * 0.45f, y + s * 0.15f, s * 0.45f),
                             circle(x, y - s * 0.25f, s * 0.6f)});
        case Decoration::Pebbles:
            // Scaling x before measuring stretches the circle sideways: a factor of 0.8 turns the
            // radius 0.45 s into a half width of 0.45 / 0.8 = 0.56 s.
            return std::min(circle((x + s * 0.3f) * 0.8f, y, s * 0.45f),
                            circle((x - s * 0.5f) * 0.9f, y - s * 0.45f, s * 0.3f));
        case Decoration::LilyPad: {
            const float pad = circle(x, y * 1.25f, s * 0.8f);
            // The notch: a thin wedge toward the top right.
            const float notch = std::fabs(x - y * 0.2f) - s * 0.12f;
            // Negating the notch turns its inside into outside, and the maximum then cuts it from
            // the pad. At x = 0.05 s, y = -0.1 s the notch is 0.07 s - 0.12 s = -0.05 s, so the
            // result is at least 0.05 s and the point is left out.
            return std::max(pad, x > 0 && y < 0 ? -notch : pad);
        }
        case Decoration::Lollipop:
            return std::min(
                circle(x, y - s * 0.3f, s * 0.55f),
                std::max(std::fabs(x) - s * 0.09f, std::fabs(y - s * 0.55f) - s * 0.55f));
        case Decoration::Sparkle: {
            const float ax = std::fabs(x), ay = std::fabs(y);
            // Zero on the outline of a thin diamond with tips at 0.18 s and 0.8 s. The last factor
            // brings the ratio back to roughly pixels, which the soft edge of a fill relies on.
            const float tall = (ax / (s * 0.18f) + ay / (s * 0.8f) - 1) * s * 0.18f;
            const float wide = (ax / (s * 0.8f) + ay / (s * 0.18f) - 1) * s * 0.18f;
            return std::min(tall, wide);
        }
    }
    return 1;
}

// The decorations stand in two columns inside the edges, one a row on each side, each nudged a
// little so that the columns do not look ruled.
void PaintGround(PixelCanvas& c, const GroundTheme& theme) {
    const float w = W(c), h = H(c);
    const float grain = std::max(4.f, w * 0.018f);
    // A constant distance of -1 means full coverage, so each pixel is replaced by the opaque
    // gradient colour.
    c.Fill([](float, float) { return -1.f; },
           [&theme, h, grain](float x, float y) {
               const float t = std::clamp(y / h, 0.f, 1.f);
               // All pixels of one grain cell share a hash and so a brightness between 0.96 and
               // 1.02. A channel may pass 1 (0.99 * 1.02 = 1.0098); the canvas clamps it when
               // blending.
               const float speck = 0.96f + 0.06f * Unit(Hash(static_cast<int>(x / grain),
                                                             static_cast<int>(y / grain)));
               return Color((theme.top.r + (theme.bottom.r - theme.top.r) * t) * speck,
                            (theme.top.g + (theme.bottom.g - theme.top.g) * t) * speck,
                            (theme.top.b + (theme.bottom.b - theme.top.b) * t) * speck, 1);
           });
    const float size = w * 0.042f, step = w * 0.24f;
    const float columns[] = {w * 0.065f, w * 0.935f};
    // Where the decoration of a row stands in a column (side 0 left, 1 right); only whole
    // decorations are drawn, none that an edge would cut.
    struct Placed {
        float cx, cy, s;
        bool whole;
    };
    const auto place = [&, size, step](int r, int side) {
        // Both passes and each pixel test call this again, so it must depend on r and side alone.
        // For w = 1000, row 0 on the left has hash 0: cx = 65 - 12.6 = 52.4, cy = 0.3 * 240 = 72,
        // s = 42 * 0.8 = 33.6.
        const uint32_t hash = Hash(r, side);
        const float cx = columns[side] + (Unit(hash) - 0.5f) * size * 0.6f;
        const float cy = (static_cast<float>(r) + 0.3f + 0.4f * Unit(hash >> 16) +
                          static_cast<float>(side) * 0.5f) *
                         step;
        const float s = size * (0.8f + 0.3f * Unit(hash >> 8));
        return Placed{cx, cy, s, cy - s * 1.3f >= 0 && cy + s * 1.3f <= h};
    };
    const auto column = [&, step](int side, float shadowDrop, const PixelCanvas::Extent& extent) {
        // The shape keeps references to the theme and to locals of PaintGround, so it must not
        // outlive this call.
        return PixelCanvas::Shape(
            [&, side, step, shadowDrop](float x, float y) {
                float best = 1e9f;
                const int row = static_cast<int>(y / step);
                // The neighbours are needed because the right column is shifted by half a step:
                // its decoration of row r may stand as low as (r + 1.2) * step, inside the next
                // row.
                for (int r = row - 1; r <= row + 1; ++r)
                    if (const Placed p = place(r, side); p.whole)
                        best = std::min(best, DecorationDistance(theme.shape, x - p.cx,
                                                                 y - p.cy - shadowDrop, p.s));
                return best;
            },
            extent);
    };
    // Each fill visits only the pixels near a decoration: its column's strip, cut to the rows
    // its decorations reach (those of decorations close together joined). The columns lie far
    // apart, so no pixel is touched by both.
    const auto decorate = [&, size, step](float shadowDrop, Color color) {
        // Must cover the sideways nudge (up to 0.3 size) plus the largest decoration and its soft
        // edge; a smaller reach would clip them.
        const float reach = size * 1.6f + 3;
        for (int side = 0; side < 2; ++side) {
            // An end below start marks an empty strip, which fill skips. If the first decoration's
            // top lies above -1, start simply stays at the picture's top edge.
            float start = 0, end = -1;
            const auto fill = [&] {
                if (end > start)
                    c.Fill(column(side, shadowDrop,
                                  {columns[side] - reach, start, columns[side] + reach, end}),
                           color);
            };
            // Starts at -1 because that row's decoration on the right stands between -0.2 and 0.2
            // of a step and can still be whole.
            for (int r = -1; static_cast<float>(r - 1) * step <= h; ++r) {
                const Placed p = place(r, side);
                if (!p.whole)
                    continue;
                const float top = p.cy + shadowDrop - reach, bottom = p.cy + shadowDrop + reach;
                // Strips that overlap are merged, since a pixel filled twice would take the
                // translucent shadow twice.
                if (top > end) {
                    fill();
                    start = top;
                }
                end = std::max(end, bottom);
            }
            fill();
        }
    };
    // The shadow goes first so that the decoration covers all of it but the part that sticks out
    // below.
    decorate(size * 0.18f, Color(0, 0, 0, 0.16f));
    decorate(0, theme.decoration);
}

}  // namespace

// Indexes from 5 up repeat the themes: 7 gives 7 % 5 + 1, "MapGround3". The index must not be
// negative, as -1 would give "MapGround0", which Knows rejects.
std::string MapArt::GroundSprite(int index) {
    return "MapGround" + std::to_string(index % kThemes + 1);
}

bool MapArt::Knows(const std::string& name) {
    for (int i = 0; i < kThemes; ++i)
        if (name == GroundSprite(i))
            return true;
    return false;
}

// An unknown name returns false and leaves the canvas untouched.
bool MapArt::Paint(const std::string& name, PixelCanvas& canvas) {
    for (int i = 0; i < kThemes; ++i)
        if (name == GroundSprite(i)) {
            PaintGround(canvas, kGrounds[i]);
            return true;
        }
    return false;
}

}  // namespace desktop
