/*
 * Checks how the canvas scale follows from the screen size and the match weight, where 0 fits the
 * width and 1 fits the height.
 */
#include "engine/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(Canvas, ScaleFactorBlendsWidthAndHeightFits) {
    Canvas canvas;  // reference 720 x 1280
    struct Case {
        int w, h;
        float match, scale;
    };
    const Case cases[] = {
        {720, 1280, 0.5f, 1},
        {1440, 2560, 0.5f, 2},
        {1080, 1920, 0.f, 1.5f},
        {1080, 2400, 0.f, 1.5f},                       // width fit
        {1080, 2400, 1.f, 1.875f},                     // height fit
        {1080, 2400, 0.5f, std::sqrt(1.5f * 1.875f)},  // log-space blend
        {0, 1280, 0.5f, 1},
        {720, 0, 0.5f, 1},  // no screen yet
    };
    for (const auto& c : cases) {
        canvas.match = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.w, c.h), c.scale, 1e-4) << c.w << "x" << c.h;
    }
    canvas.match = 0;
    // With match 0 the scale is 1080 / 720 = 1.5, so the 2400 pixels of height become 1600 canvas
    // units.
    Vec2 size = canvas.Size(1080, 2400);
    EXPECT_NEAR(size.x, 720, 1e-3);
    EXPECT_NEAR(size.y, 1600, 1e-3);
}
