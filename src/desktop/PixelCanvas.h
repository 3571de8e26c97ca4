#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace desktop {

// An RGBA picture painted in software with anti-aliased shapes, used to make the procedural
// sprites once before they become textures. Coordinates are in pixels, origin top left; shapes
// are described by signed distance functions, so every edge is smooth at any size.
class PixelCanvas {
  public:
    // Signed distance to a shape's edge at a point (negative inside), in pixels.
    using Shape = std::function<float(float x, float y)>;
    // Colour of a fill at a point (gradients).
    using Paint = std::function<engine::Color(float x, float y)>;

    PixelCanvas(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Pixels as R, G, B, A bytes, row by row, not premultiplied.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    engine::Color At(int x, int y) const;

    // Blends a shape over the picture with source-over compositing.
    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, engine::Color color);
    // The outline band of a shape, `width` pixels wide, centred on its edge.
    void Stroke(const Shape& shape, float width, engine::Color color);

    // Shapes.
    static Shape Circle(float cx, float cy, float r);
    static Shape RoundedRect(float x, float y, float w, float h, float radius);
    // A convex or concave polygon (even-odd rule) from its corner points.
    static Shape Polygon(std::vector<engine::Vec2> points);
    // A five-pointed (or n-pointed) star.
    static Shape Star(float cx, float cy, float outer, float inner, int points, float rotationDeg);
    static Shape Segment(float x0, float y0, float x1, float y1, float halfWidth);
    static Shape Union(Shape a, Shape b);
    static Shape Subtract(Shape a, Shape b);
    static Shape Intersect(Shape a, Shape b);

    // Paints.
    static Paint Vertical(engine::Color top, engine::Color bottom, float y0, float y1);
    static Paint Radial(engine::Color centre, engine::Color edge, float cx, float cy, float r);

  private:
    void Blend(int x, int y, engine::Color c, float coverage);
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

// Colour helpers for the art.
engine::Color Shade(engine::Color c, float factor);  // darker below 1, lighter above
engine::Color WithAlpha(engine::Color c, float alpha);
engine::Color Hex(uint32_t rgb);

}  // namespace desktop
