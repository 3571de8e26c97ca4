/*
 * Rasterises shapes given as signed distance functions into an RGBA byte buffer. The static
 * builders return a Shape, a distance function with a bounding extent, and can be nested through
 * Union, Subtract and Intersect. A fill clips that extent to the canvas's rows, samples the
 * distance at each pixel centre, turns it into coverage and blends the paint's colour over what is
 * there. Coordinates always refer to the whole picture, even when the canvas holds only a band of
 * its rows; firstRow_ is subtracted only when the buffer is indexed.
 */
#include "desktop/PixelCanvas.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::Vec2;

namespace desktop {

namespace {
constexpr float kPi = 3.14159265358979f;

// A distance of 0 at the pixel centre gives 0.5, -0.5 or less gives 1 and 0.5 or more gives 0.
// This only looks right if distances are in pixels.
float Coverage(float distance) {
    // One pixel of smooth edge around the boundary.
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

// The length of (x, y) as the C library's hypotf gives it (the products of two floats are
// exact in double, the sum and the root round once), without the call.
float Length(float x, float y) {
    const double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// A byte of a value in 0..255, rounded half away from zero as lround does (exact: a float
// below 256 plus a half is exact in double).
uint8_t RoundByte(float v) {
    // The cast truncates, so v must not be negative; callers clamp first. 127.5 becomes 128.
    return static_cast<uint8_t>(static_cast<int>(static_cast<double>(v) + 0.5));
}

PixelCanvas::Extent Join(const PixelCanvas::Extent& a, const PixelCanvas::Extent& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Boxes that lie apart give a reversed box, which fills nothing: 0..10 and 20..30 meet in left 20,
// right 10, and FillWithin then runs from 19 up to 11.
PixelCanvas::Extent Meet(const PixelCanvas::Extent& a, const PixelCanvas::Extent& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The halves must not be negative or the box would be reversed, hence the fabs at the callers.
PixelCanvas::Extent Around(float cx, float cy, float halfW, float halfH) {
    return {cx - halfW, cy - halfH, cx + halfW, cy + halfH};
}
}  // namespace

PixelCanvas::PixelCanvas(int width, int height) : PixelCanvas(width, height, 0, height) {}

// Each member is clamped using the ones before it, so their declaration order in the class
// matters. With height 100, firstRow 90 and rows 20, only 10 rows are kept. There is always at
// least one pixel, and all start transparent.
PixelCanvas::PixelCanvas(int width, int height, int firstRow, int rows)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      firstRow_(std::clamp(firstRow, 0, height_ - 1)),
      rows_(std::clamp(rows, 1, height_ - firstRow_)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(rows_) * 4, 0) {}

// Takes y in the whole picture; a point outside the canvas's rows reads as transparent.
Color PixelCanvas::At(int x, int y) const {
    if (x < 0 || y < firstRow_ || x >= width_ || y >= firstRow_ + rows_)
        return {0, 0, 0, 0};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y - firstRow_) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

// Does no bounds check: x and y must lie within the canvas's rows, which FillWithin ensures.
void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.f, 1.f);
    if (a <= 0)
        return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y - firstRow_) * width_ + x) * 4];
    if (a >= 1) {
        // Opaque: the colour replaces what was there.
        p[0] = RoundByte(std::clamp(c.r, 0.f, 1.f) * 255);
        p[1] = RoundByte(std::clamp(c.g, 0.f, 1.f) * 255);
        p[2] = RoundByte(std::clamp(c.b, 0.f, 1.f) * 255);
        p[3] = 255;
        return;
    }
    // The stored colour is not premultiplied, so it is weighted by its own alpha and the sum
    // divided by the new one, which is above 0 because a is. Half-opaque white over opaque black
    // gives 0.5, byte 128; over a transparent pixel the source colour stays undarkened and alpha
    // becomes 128.
    float da = p[3] / 255.f;
    float outA = a + da * (1 - a);
    auto mix = [&](float src, uint8_t dst) {
        float d = dst / 255.f;
        float v = (src * a + d * da * (1 - a)) / outA;
        return RoundByte(std::clamp(v, 0.f, 1.f) * 255);
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = RoundByte(outA * 255);
}

template <typename PaintAt>
void PixelCanvas::FillWithin(const Shape& shape, const PaintAt& paint) {
    // A pixel whose centre lies a pixel or more outside the shape's extent is not covered.
    const Extent& e = shape.Bounds();
    // (An edge that is no number counts as none.)
    const auto from = [](float edge, int size) {
        if (!(edge > -static_cast<float>(size)))
            return 0;
        // Clamped before the cast, as converting an out-of-range float to int is undefined. A left
        // edge of 10.4 starts at pixel 9, and a right edge of 20.2 ends before pixel 22.
        return static_cast<int>(std::clamp(std::floor(edge - 1.f), 0.f, static_cast<float>(size)));
    };
    const auto to = [](float edge, int size) {
        if (!(edge < 2.f * static_cast<float>(size)))
            return size;
        return static_cast<int>(std::clamp(std::ceil(edge + 1.f), 0.f, static_cast<float>(size)));
    };
    const int x0 = from(e.left, width_), x1 = to(e.right, width_);
    // The band only limits which rows are visited; sample points stay the same, so bands join
    // without a seam.
    const int y0 = std::max(from(e.top, height_), firstRow_);
    const int y1 = std::min(to(e.bottom, height_), firstRow_ + rows_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float cov = Coverage(shape(px, py));
            if (cov > 0)
                Blend(x, y, paint(px, py), cov);
        }
}

void PixelCanvas::Fill(const Shape& shape, const Paint& paint) {
    FillWithin(shape, paint);
}

void PixelCanvas::Fill(const Shape& shape, Color color) {
    // Passing the lambda directly spares a std::function call per pixel for a plain colour.
    FillWithin(shape, [color](float, float) { return color; });
}

void PixelCanvas::Stroke(const Shape& shape, float width, Color color) {
    // The absolute distance is 0 on the edge and grows both ways, so subtracting half the width
    // leaves a band. It reaches outside the shape by that half, hence the grown extent.
    Fill(Shape([shape, width](float x, float y) { return std::fabs(shape(x, y)) - width / 2; },
               shape.Bounds().Grown(width / 2)),
         color);
}

PixelCanvas::Shape PixelCanvas::Circle(float cx, float cy, float r) {
    return Shape([=](float x, float y) { return Length(x - cx, y - cy) - r; },
                 Around(cx, cy, std::fabs(r), std::fabs(r)));
}

PixelCanvas::Shape PixelCanvas::RoundedRect(float x0, float y0, float w, float h, float radius) {
    // The radius is capped at half the shorter side: 100 by 20 with radius 30 gets r = 10, a pill
    // with hx = 40 and hy = 0.
    float r = std::min({radius, w / 2, h / 2});
    float cx = x0 + w / 2, cy = y0 + h / 2;
    float hx = w / 2 - r, hy = h / 2 - r;
    return Shape(
        [=](float x, float y) {
            // Measures to the box shrunk by r on each side, then moves the edge out by r, which
            // rounds the corners. The min term supplies the negative distance inside the shrunk
            // box, where outside is 0.
            float dx = std::fabs(x - cx) - hx, dy = std::fabs(y - cy) - hy;
            float outside = Length(std::max(dx, 0.f), std::max(dy, 0.f));
            return outside + std::min(std::max(dx, dy), 0.f) - r;
        },
        Around(cx, cy, std::fabs(hx + r), std::fabs(hy + r)));
}

PixelCanvas::Shape PixelCanvas::Polygon(std::vector<Vec2> pts) {
    // Computed before the points are moved into the lambda. Without points the extent stays
    // unbounded, but the distance is 1e9 everywhere and nothing is painted.
    Extent extent{};
    if (!pts.empty()) {
        extent = {pts[0].x, pts[0].y, pts[0].x, pts[0].y};
        for (const Vec2& p : pts)
            extent = Join(extent, {p.x, p.y, p.x, p.y});
    }
    return Shape(
        [pts = std::move(pts)](float x, float y) {
            float best = 1e9f;
            bool inside = false;
            // j trails i and starts at the last corner, so the closing edge is included.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                Vec2 a = pts[j], b = pts[i];
                float ex = b.x - a.x, ey = b.y - a.y;
                float wx = x - a.x, wy = y - a.y;
                float len2 = ex * ex + ey * ey;
                // Nearest point of the edge, held between its ends; two equal corners give t = 0
                // rather than a division by zero.
                float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.f, 1.f) : 0;
                best = std::min(best, Length(wx - ex * t, wy - ey * t));
                // Counts the edges crossed by a ray to the right. The first test passes only when
                // the ends lie on different sides of y, so ey is not 0. In a square from 0 to 10,
                // the point (5, 5) crosses just the edge at x = 10: one flip, inside, distance -5.
                if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey)
                    inside = !inside;
            }
            return inside ? -best : best;
        },
        extent);
}

PixelCanvas::Shape PixelCanvas::Star(float cx, float cy, float outer, float inner, int points,
                                     float rotationDeg) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        // As y points down, -90 degrees puts the first outer tip straight up when rotationDeg is
        // 0. Tips and inner corners alternate every 180 / points degrees, 36 for five points.
        float a = (rotationDeg - 90) * kPi / 180 + static_cast<float>(i) * kPi / points;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(std::move(pts));
}

// Distance to the nearest point of the line less halfWidth, so the ends are round and a segment of
// no length is a disc. From (0, 0) to (10, 0) with halfWidth 2, the point (13, 0) is 3 - 2 = 1
// outside.
PixelCanvas::Shape PixelCanvas::Segment(float x0, float y0, float x1, float y1, float halfWidth) {
    const Extent ends{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    return Shape(
        [=](float x, float y) {
            float ex = x1 - x0, ey = y1 - y0, wx = x - x0, wy = y - y0;
            float len2 = ex * ex + ey * ey;
            float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.f, 1.f) : 0;
            return Length(wx - ex * t, wy - ey * t) - halfWidth;
        },
        ends.Grown(std::fabs(halfWidth)));
}

PixelCanvas::Shape PixelCanvas::Union(Shape a, Shape b) {
    const Extent extent = Join(a.Bounds(), b.Bounds());
    return Shape([=](float x, float y) { return std::min(a(x, y), b(x, y)); }, extent);
}
PixelCanvas::Shape PixelCanvas::Subtract(Shape a, Shape b) {
    // Taking b away can never make a larger, so the extent of a is enough.
    const Extent extent = a.Bounds();
    return Shape([=](float x, float y) { return std::max(a(x, y), -b(x, y)); }, extent);
}
PixelCanvas::Shape PixelCanvas::Intersect(Shape a, Shape b) {
    const Extent extent = Meet(a.Bounds(), b.Bounds());
    return Shape([=](float x, float y) { return std::max(a(x, y), b(x, y)); }, extent);
}

PixelCanvas::Paint PixelCanvas::Vertical(Color top, Color bottom, float y0, float y1) {
    return [=](float, float y) {
        // Beyond y0 and y1 the end colours continue; an empty or reversed range gives top
        // everywhere.
        float t = y1 > y0 ? std::clamp((y - y0) / (y1 - y0), 0.f, 1.f) : 0;
        return Color::Lerp(top, bottom, t);
    };
}

PixelCanvas::Paint PixelCanvas::Radial(Color centre, Color edge, float cx, float cy, float r) {
    return [=](float x, float y) {
        // A radius of 0 or less gives the edge colour everywhere.
        float t = r > 0 ? std::clamp(Length(x - cx, y - cy) / r, 0.f, 1.f) : 1;
        return Color::Lerp(centre, edge, t);
    };
}

// Up to 1 the channels are scaled toward black; above 1 they are mixed with white by f - 1,
// complete at f = 2. A channel of 0.4 with f = 1.5 becomes 0.4 + 0.6 * 0.5 = 0.7. Both halves
// leave the colour unchanged at 1.
Color Shade(Color c, float f) {
    if (f <= 1)
        return {c.r * f, c.g * f, c.b * f, c.a};
    float t = std::min(f - 1, 1.f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// Red is in bits 16 to 23 and higher bits are ignored: 0x336699 gives 0.2, 0.4, 0.6, with alpha 1.
Color Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, 1};
}

}  // namespace desktop
