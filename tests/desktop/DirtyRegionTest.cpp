/*
 * Tests the steps that limit redrawing to what changed between two frames. PairItems matches the
 * draw items of two lists, ItemBounds gives the area an item can touch, and DirtyRegion gathers
 * such areas into a few pixel rectangles. Too much area is tolerated in places, but a changed cell
 * left outside the rectangles would fail.
 */
#include "desktop/DirtyRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using desktop::ClipRect;
using desktop::DirtyRegion;
using desktop::DrawItem;

namespace {

// Makes an opaque 10 by 10 item round its centre, so Sprite("a", 50, 50) covers 45 to 55 on both
// axes.
DrawItem Sprite(const std::string& name, float x, float y) {
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = name;
    item.centre = {x, y};
    item.size = {10, 10};
    item.color = engine::Color(1, 1, 1, 1);
    return item;
}

// The indices of `now` without a partner, and of `before`.
std::pair<std::vector<size_t>, std::vector<size_t>> Unpaired(const std::vector<DrawItem>& before,
                                                             const std::vector<DrawItem>& now) {
    std::vector<bool> pairedBefore;
    std::vector<int> partner;
    // For each new item, partner holds the index of its equal in the old list, or a negative
    // number if it has none. The loop below also checks that paired items really are equal.
    desktop::PairItems(before, now, pairedBefore, partner);
    std::pair<std::vector<size_t>, std::vector<size_t>> result;
    for (size_t i = 0; i < partner.size(); ++i)
        if (partner[i] < 0)
            result.first.push_back(i);
        else
            EXPECT_TRUE(now[i] == before[static_cast<size_t>(partner[i])]);
    for (size_t j = 0; j < pairedBefore.size(); ++j)
        if (!pairedBefore[j])
            result.second.push_back(j);
    return result;
}

}  // namespace

TEST(PairItemsTest, OnlyWhatChangedIsLeftUnpaired) {
    const std::vector<DrawItem> board = {Sprite("a", 0, 0), Sprite("b", 20, 0), Sprite("c", 40, 0),
                                         Sprite("d", 60, 0)};
    // An insertion or removal must not spoil the pairs after it. In "one came" the new item is at
    // index 2, and the old items 2 and 3 still pair with the new 3 and 4.
    const struct {
        const char* what;
        std::vector<DrawItem> now;
        std::vector<size_t> newUnpaired, oldUnpaired;
    } cases[] = {
        {"nothing changed", board, {}, {}},
        {"one moved", {board[0], Sprite("b", 20, 5), board[2], board[3]}, {1}, {1}},
        {"one went", {board[0], board[2], board[3]}, {}, {1}},
        {"one came", {board[0], board[1], Sprite("e", 0, 9), board[2], board[3]}, {2}, {}},
        {"the last went", {board[0], board[1], board[2]}, {}, {3}},
        {"all new", {Sprite("x", 1, 1)}, {0}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        const auto [newUnpaired, oldUnpaired] = Unpaired(board, c.now);
        EXPECT_EQ(newUnpaired, c.newUnpaired) << c.what;
        EXPECT_EQ(oldUnpaired, c.oldUnpaired) << c.what;
    }
}

TEST(DirtyRegionTest, RectanglesMergeWhenTheyTouchAndStayFew) {
    DirtyRegion region;
    // Add takes left, top, right and bottom, then the view's width and height, while Rects returns
    // position and size. The merged pair below runs from 10 to 30, hence a width of 20.
    region.Add({10, 10, 20, 20}, 100, 100);
    region.Add({20, 10, 30, 20}, 100, 100);  // touches the first
    ASSERT_EQ(region.Rects().size(), 1u);
    EXPECT_EQ(region.Rects()[0].x, 10);
    EXPECT_EQ(region.Rects()[0].w, 20);
    region.Add({-5, 95, 3, 120}, 100, 100);  // cut to the view
    ASSERT_EQ(region.Rects().size(), 2u);
    // The left edge -5 is cut to 0 and the bottom 120 to 100, which leaves 100 - 95 = 5 rows.
    EXPECT_EQ(region.Rects()[1].x, 0);
    EXPECT_EQ(region.Rects()[1].h, 5);
    region.Add({200, 200, 300, 300}, 100, 100);  // outside the view: nothing
    EXPECT_EQ(region.Rects().size(), 2u);
    // Far apart cells: never more rectangles than the limit, every cell still inside one.
    region.Clear();
    std::vector<ClipRect> cells;
    // Twelve cells of 2 by 2 step 8 to the right and cycle through tops 0, 30 and 60. The last
    // ends at 90, so the view cuts none of them.
    for (int i = 0; i < 12; ++i)
        cells.push_back({static_cast<float>(i * 8), static_cast<float>((i % 3) * 30),
                         static_cast<float>(i * 8 + 2), static_cast<float>((i % 3) * 30 + 2)});
    for (const ClipRect& cell : cells)
        region.Add(cell, 100, 100);
    EXPECT_LE(region.Rects().size(), DirtyRegion::kMaxRects);
    for (const ClipRect& cell : cells) {
        // Merging may grow a rectangle beyond its cells, so the test asks whether some rectangle
        // contains the cell, not for exact shapes.
        bool inside = false;
        for (const SDL_Rect& r : region.Rects())
            inside = inside || (r.x <= cell.left && r.y <= cell.top && r.x + r.w >= cell.right &&
                                r.y + r.h >= cell.bottom);
        EXPECT_TRUE(inside) << cell.left << "," << cell.top;
    }
}

TEST(DirtyRegionTest, ItemBoundsHoldTheItemAtAnyTurnAndNothingWhenItIsHidden) {
    DrawItem item = Sprite("a", 50, 50);
    const ClipRect still = desktop::ItemBounds(item);
    // The inequalities allow bounds a little wider than the item, but not narrower.
    EXPECT_LE(still.left, 45);
    EXPECT_GE(still.right, 55);
    item.rotation = 45;
    const ClipRect turned = desktop::ItemBounds(item);
    // A square of side 10 turned by 45 degrees reaches 5 × √2, about 7.07, from its centre.
    EXPECT_LE(turned.left, 50 - 7.07f);  // half the diagonal
    EXPECT_GE(turned.bottom, 50 + 7.07f);
    item.clipped = true;
    item.clip = {0, 0, 50, 100};
    // Unclipped, the turned item would reach past 57 on the right; the clip cuts it to exactly 50.
    EXPECT_EQ(desktop::ItemBounds(item).right, 50);
    // With alpha 0 nothing is seen, so the item needs no area redrawn.
    item.color.a = 0;
    EXPECT_TRUE(desktop::ItemBounds(item).Empty());
}
