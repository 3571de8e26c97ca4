#include "desktop/ViewLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewLayoutTest, GameViewIsTheLargestCentredPortraitRectangle) {
    struct Case {
        int ww, wh, x, y, w, h;
    };
    const Case cases[] = {
        {450, 800, 0, 0, 450, 800},     // exactly 9:16
        {1000, 800, 275, 0, 450, 800},  // wide window: bars left and right
        {450, 1000, 0, 100, 450, 800},  // tall window: bars above and below
        {91, 160, 0, 0, 90, 160},       // rounding keeps the view inside
        {0, 0, 0, 0, 1, 1},             // a collapsed window still has a view
    };
    for (const auto& c : cases) {
        auto v = desktop::ViewLayout::Fit(c.ww, c.wh);
        EXPECT_EQ(v.x, c.x) << c.ww << "x" << c.wh;
        EXPECT_EQ(v.y, c.y) << c.ww << "x" << c.wh;
        EXPECT_EQ(v.w, c.w) << c.ww << "x" << c.wh;
        EXPECT_EQ(v.h, c.h) << c.ww << "x" << c.wh;
    }
}

TEST(ViewLayoutTest, ContainsOnlyPointsOfTheView) {
    auto v = desktop::ViewLayout::Fit(1000, 800);
    EXPECT_TRUE(v.Contains(275, 0));
    EXPECT_TRUE(v.Contains(724.5f, 799.5f));
    EXPECT_FALSE(v.Contains(274.9f, 400));
    EXPECT_FALSE(v.Contains(725, 400));
}

}  // namespace
