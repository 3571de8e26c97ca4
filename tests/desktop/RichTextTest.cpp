/*
 * Checks how colour markup is split into lines of runs, each with its text and an optional colour.
 * Parse is tried on plain, nested and multi-line markup, and Plain on malformed markup, which must
 * come back unchanged.
 */
#include "desktop/RichText.h"

#include <gtest/gtest.h>

using desktop::RichText;
using engine::Color;

namespace {

TEST(RichTextTest, ColourTagsBecomeColouredRuns) {
    auto lines = RichText::Parse("得分 <color=#ff0000>120</color> 分");
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_EQ(lines[0][0].text, "得分 ");
    // Text outside the tags has no colour set, rather than a default one.
    EXPECT_FALSE(lines[0][0].color);
    EXPECT_EQ(lines[0][1].text, "120");
    EXPECT_EQ(*lines[0][1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(lines[0][2].text, " 分");
}

TEST(RichTextTest, NestedTagsAndLinesKeepTheirColours) {
    auto lines = RichText::Parse("<color=#00ff00>a<color=#0000ff80>b</color>\nc</color>d");
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(*lines[0][0].color, Color(0, 1, 0, 1));
    // The last two of eight digits are alpha: hex 80 is 128, about 0.502.
    EXPECT_NEAR(lines[0][1].color->a, 128 / 255.f, 1e-6);
    // The line break falls inside the outer tag, so its green carries over to "c" and ends before
    // "d".
    ASSERT_EQ(lines[1].size(), 2u);
    EXPECT_EQ(lines[1][0].text, "c");
    EXPECT_EQ(*lines[1][0].color, Color(0, 1, 0, 1));
    EXPECT_FALSE(lines[1][1].color);
}

TEST(RichTextTest, MalformedMarkupStaysAsText) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    const Case cases[] = {
        {"<color=#zz0000>x</color>", "<color=#zz0000>x</color>"},
        {"<color=#ff0000>never closed", "<color=#ff0000>never closed"},
        {"stray </color> close", "stray </color> close"},
        {"<color=#ff00>short</color>", "<color=#ff00>short</color>"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RichText::Plain(c.markup), c.plain) << c.markup;
}

}  // namespace
