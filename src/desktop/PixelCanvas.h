#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace desktop {

// The part of a picture a shape covers, in pixels: outside it the shape's distance is at least
// as far as the point is from the box. Unbounded by default. Defined outside the canvas so that
// its defaults are complete where the canvas's shapes take it as a default argument.
struct CanvasExtent {
    float left = -std::numeric_limits<float>::infinity();
    float top = -std::numeric_limits<float>::infinity();
    float right = std::numeric_limits<float>::infinity();
    float bottom = std::numeric_limits<float>::infinity();
    CanvasExtent Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// An RGBA picture painted in software with anti-aliased shapes, used to make the procedural
// sprites once before they become textures. Coordinates are in pixels, origin top left; shapes
// are described by signed distance functions, so every edge is smooth at any size.
class PixelCanvas {
  public:
    using Extent = CanvasExtent;
    // Signed distance to a shape's edge at a point (negative inside), in pixels, with the
    // extent it covers, so that a fill visits only the pixels the shape may touch.
    class Shape {
      public:
        using Distance = std::function<float(float x, float y)>;
        // A shape made of any distance function reaches the whole picture, unless its extent
        // is given.
        template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, Shape> &&
                 std::is_invocable_r_v<float, const F&, float, float>)
            Shape(F distance, Extent extent = {})  // NOLINT(google-explicit-constructor)
            : distance_(std::move(distance)), extent_(extent) {}
        float operator()(float x, float y) const { return distance_(x, y); }
        const Extent& Bounds() const { return extent_; }

      private:
        Distance distance_;
        Extent extent_;
    };
    // Colour of a fill at a point (gradients).
    using Paint = std::function<engine::Color(float x, float y)>;

    PixelCanvas(int width, int height);
    // Only rows `firstRow` … `firstRow + rows - 1` of a `width`×`height` picture: shapes are laid
    // out on the whole picture and paint what falls on those rows, the same pixels as there
    // (so that bands of one picture can be painted side by side).
    PixelCanvas(int width, int height, int firstRow, int rows);
    int Width() const { return width_; }
    int Height() const { return height_; }
    int FirstRow() const { return firstRow_; }
    int Rows() const { return rows_; }
    // Pixels of its rows as R, G, B, A bytes, row by row, not premultiplied.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // The pixels handed over, the canvas left empty.
    std::vector<uint8_t> TakePixels() && { return std::move(pixels_); }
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
    // Fills the pixels of the shape's extent, colouring each by `paint`.
    template <typename PaintAt>
    void FillWithin(const Shape& shape, const PaintAt& paint);
    void Blend(int x, int y, engine::Color c, float coverage);
    int width_, height_;
    int firstRow_, rows_;
    std::vector<uint8_t> pixels_;
};

// Colour helpers for the art.
engine::Color Shade(engine::Color c, float factor);  // darker below 1, lighter above
engine::Color WithAlpha(engine::Color c, float alpha);
engine::Color Hex(uint32_t rgb);

}  // namespace desktop
