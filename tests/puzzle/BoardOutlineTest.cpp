/*
 * Checks how BoardOutline::Areas covers a board of cells and holes with rectangles. Parse turns a
 * drawing into the flags and centres that Areas takes, and Covers probes single points of the
 * result. The shape tests probe cell centres and the strip just above the cells; the frame tests
 * check exact edges and malformed input.
 */
#include "puzzle/BoardOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

using engine::Area;
using engine::Vec2;

namespace {

// A board drawn as rows of '#' (cell) and '.' (hole), cells one unit apart, row 0 at the top.
struct Board {
    int width = 0, height = 0;
    std::vector<bool> isCell;
    std::vector<Vec2> centres;
};

// World y grows upwards, so row y gets centre -y: the cell at column 2, row 1 sits at (2, -1). The
// width comes from the first row, so the rows must be equally long.
Board Parse(const std::vector<std::string>& rows) {
    Board b;
    b.height = static_cast<int>(rows.size());
    b.width = static_cast<int>(rows[0].size());
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            b.isCell.push_back(rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#');
            b.centres.push_back({static_cast<float>(x), static_cast<float>(-y)});
        }
    return b;
}

// Strict comparisons leave out points on an edge, so a border shared by two areas counts for
// neither. An overlap fails the test here and also makes the result false.
bool Covers(const std::vector<Area>& areas, Vec2 p) {
    int hits = 0;
    for (const Area& a : areas)
        if (std::abs(p.x - a.centre.x) < a.size.x / 2 && std::abs(p.y - a.centre.y) < a.size.y / 2)
            ++hits;
    EXPECT_LE(hits, 1) << "areas overlap at " << p.x << "," << p.y;
    return hits == 1;
}

struct OutlineCase {
    const char* name;
    std::vector<std::string> rows;
    size_t areas;
};

class BoardOutlineTest : public ::testing::TestWithParam<OutlineCase> {};

// Every cell centre is covered once, every hole and every point just above a column's top cell
// not at all; the count of areas stays small.
TEST_P(BoardOutlineTest, CoversTheCellsAndNothingAboveThem) {
    const Board b = Parse(GetParam().rows);
    const auto areas =
        puzzle::BoardOutline::Areas(b.width, b.height, b.isCell, b.centres, {1, 1}, 0.1f);
    EXPECT_EQ(areas.size(), GetParam().areas);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const size_t i = static_cast<size_t>(x + y * b.width);
            const Vec2 c = b.centres[i];
            EXPECT_EQ(Covers(areas, c), b.isCell[i]) << x << "," << y;
            // The y == 0 test must stay in front: in the top row, i minus the width would wrap
            // around below zero.
            const bool topOfRun =
                b.isCell[i] && (y == 0 || !b.isCell[i - static_cast<size_t>(b.width)]);
            if (topOfRun) {
                // A cell reaches 0.5 above its centre. The probe at 0.55 lies within the 0.1
                // margin, so it would be covered if the margin were added on top as well.
                EXPECT_FALSE(Covers(areas, {c.x, c.y + 0.55f})) << "above " << x << "," << y;
            }
        }
}

// The counts show cells being merged: Notched has 10 cells in 3 areas, Holed 8 cells in 4, one for
// each side of the hole.
INSTANTIATE_TEST_SUITE_P(Shapes, BoardOutlineTest,
                         ::testing::Values(OutlineCase{"Rectangle", {"####", "####", "####"}, 1},
                                           OutlineCase{"Notched", {"#..#", "####", "####"}, 3},
                                           OutlineCase{"Holed", {"###", "#.#", "###"}, 4},
                                           OutlineCase{"Diamond", {".#.", "###", ".#."}, 3}),
                         CaseName());

TEST(BoardOutlineFrameTest, TheFrameMarginLiesOutsideButNeverAboveTheCells) {
    const Board b = Parse({"##", "##"});
    const auto areas =
        puzzle::BoardOutline::Areas(b.width, b.height, b.isCell, b.centres, {1, 1}, 0.1f);
    ASSERT_EQ(areas.size(), 1u);
    const Area& a = areas[0];
    // The centres run from 0 to 1, half a step takes the sides to -0.5 and 1.5, and the margin of
    // 0.1 makes them -0.6 and 1.6. The bottom is -1 - 0.5 - 0.1 = -1.6.
    EXPECT_FLOAT_EQ(a.centre.x - a.size.x / 2, -0.6f);  // left side and margin
    EXPECT_FLOAT_EQ(a.centre.x + a.size.x / 2, 1.6f);
    EXPECT_FLOAT_EQ(a.centre.y + a.size.y / 2, 0.5f);  // top: half a step, no margin
    EXPECT_FLOAT_EQ(a.centre.y - a.size.y / 2, -1.6f);
}

TEST(BoardOutlineFrameTest, AMalformedBoardHasNoAreas) {
    // The size promises nine cells, but there is one flag and no centre; the answer must be an
    // empty list, not a read past the end.
    EXPECT_TRUE(puzzle::BoardOutline::Areas(3, 3, {true}, {}, {1, 1}, 0).empty());
}

}  // namespace
