#include "desktop/PixelCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using desktop::PixelCanvas;
using engine::Color;

namespace {

// The same shape with no extent: a fill then visits every pixel of the picture.
PixelCanvas::Shape Unbounded(const PixelCanvas::Shape& shape) {
    return [shape](float x, float y) { return shape(x, y); };
}

// A fill visits only the pixels of a shape's extent, so an extent that is too small cuts the
// shape off: every kind of shape, combined, stroked, on the picture's edges and beyond them,
// paints exactly the pixels it paints when the fill visits the whole picture.
TEST(PixelCanvasTest, ShapesPaintTheSamePixelsWithinTheirExtents) {
    using S = PixelCanvas;
    const struct {
        std::string what;
        PixelCanvas::Shape shape;
    } cases[] = {
        {"circle", S::Circle(20, 18, 9.3f)},
        {"circle over the corner", S::Circle(1, 2, 12)},
        {"tiny circle", S::Circle(30.2f, 30.7f, 0.3f)},
        {"rounded rectangle", S::RoundedRect(4.5f, 6.2f, 30, 17.4f, 5)},
        {"square corners", S::RoundedRect(10, 10, 20.5f, 8.5f, 0)},
        {"wider than the picture", S::RoundedRect(-10, 30, 70, 10, 3)},
        {"polygon", S::Polygon({{5, 5}, {40, 9}, {22, 44}, {18, 20}})},
        {"star", S::Star(24, 24, 20, 8, 5, 17)},
        {"segment", S::Segment(3, 40, 44, 12, 2.5f)},
        {"union", S::Union(S::Circle(12, 12, 6), S::Segment(30, 30, 44, 44, 1))},
        {"subtraction", S::Subtract(S::Circle(24, 24, 14), S::Circle(28, 24, 9))},
        {"intersection", S::Intersect(S::Circle(20, 24, 12), S::RoundedRect(18, 5, 30, 40, 4))},
        {"intersection with an unbounded shape",
         S::Intersect(S::Circle(20, 24, 12), [](float x, float) { return 26 - x; })},
    };
    for (const auto& c : cases) {
        for (const float stroke : {0.f, 3.f}) {
            PixelCanvas bounded(48, 48), whole(48, 48);
            const Color colour(0.9f, 0.4f, 0.2f, 0.8f);
            const auto paint =
                PixelCanvas::Vertical(Color(1, 1, 0, 1), Color(0, 0, 1, 0.7f), 0, 48);
            if (stroke > 0) {
                bounded.Stroke(c.shape, stroke, colour);
                whole.Stroke(Unbounded(c.shape), stroke, colour);
            } else {
                bounded.Fill(c.shape, paint);
                whole.Fill(Unbounded(c.shape), paint);
            }
            EXPECT_EQ(bounded.Pixels(), whole.Pixels()) << c.what << " stroked " << stroke;
        }
    }
}

// Opaque colours replace what lies under them; translucent ones blend over it.
TEST(PixelCanvasTest, OpaqueFillsReplaceAndTranslucentOnesBlend) {
    PixelCanvas c(8, 8);
    c.Fill(PixelCanvas::RoundedRect(0, 0, 8, 8, 0), Color(0.2f, 0.4f, 0.6f, 0.5f));
    c.Fill(PixelCanvas::RoundedRect(0, 0, 4, 8, 0), Color(1, 0.5f, 0, 1));
    const Color opaque = c.At(1, 3), blended = c.At(6, 3);
    EXPECT_EQ(c.Pixels()[(3 * 8 + 1) * 4 + 1], 128);  // 0.5 of 255, rounded half up
    EXPECT_FLOAT_EQ(opaque.r, 1);
    EXPECT_FLOAT_EQ(opaque.a, 1);
    EXPECT_NEAR(blended.b, 0.6f, 0.003f);
    EXPECT_NEAR(blended.a, 0.5f, 0.003f);
    c.Fill(PixelCanvas::RoundedRect(4, 0, 4, 8, 0), Color(1, 1, 1, 0.5f));
    EXPECT_NEAR(c.At(6, 3).a, 0.75f, 0.003f);
    EXPECT_NEAR(c.At(6, 3).r, (0.2f * 0.25f + 1 * 0.5f) / 0.75f, 0.003f);
}

}  // namespace
