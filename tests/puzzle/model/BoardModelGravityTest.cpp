#include <gtest/gtest.h>

#include <random>

#include "ModelBoard.h"

using namespace puzzle;
using Type = BoardEvent::Type;
using Rows = std::vector<std::string>;

namespace {

// Empties one cell: a lone colour bomb put there clears only itself while the colour it draws
// is not on the board.
void Empty(ModelBoard& b, int cell) {
    b.model.PlaceBooster(BoosterType::ColorBomb, cell);
    b.model.DestroyBooster(cell, false);
}

// Empties the cells marked "." in `holes` (same shape as the board).
void Dig(ModelBoard& b, const Rows& holes) {
    for (int y = 0; y < static_cast<int>(holes.size()); ++y)
        for (int x = 0; x < b.model.Width(); ++x)
            if (holes[static_cast<size_t>(y)][static_cast<size_t>(2 * x)] == '.')
                Empty(b, b.Cell(x, y));
}

}  // namespace

TEST(BoardModelGravity, TilesFallPastPlaceholdersAndStopAtStones) {
    struct Case {
        const char* name;
        Rows rows;
        Rows holes;
        Rows fallen;
    };
    // Refill off (no colours): only the falls show.
    const Case cases[] = {
        {"a column falls by its gap", {"1", "2", "3"}, {"x", "x", "."}, {".", "1", "2"}},
        {"through a placeholder", {"1", "E", "3"}, {"x", "x", "."}, {".", "E", "1"}},
        {"not past a stone", {"1", "S", "3"}, {"x", "x", "."}, {"1", "S", "."}},
        {"onto a stone", {"1", "3", "S"}, {"x", ".", "x"}, {".", "1", "S"}},
        {"boosters, balls and collectables fall",
         {"H", "B", "C", "3", "1"},
         {"x", "x", "x", ".", "."},
         {".", ".", "H", "B", "C"}},
    };
    for (const auto& c : cases) {
        ModelBoard b(c.rows, {});
        Dig(b, c.holes);
        b.model.ApplyGravity();
        EXPECT_EQ(b.Rows(), c.fallen) << c.name;
    }
}

TEST(BoardModelGravity, MovesAndSpawnsAreReportedWithTheirDrop) {
    ModelBoard b({"1 2", "2 3", "3 1"}, {4});
    Dig(b, {"x .", ". .", "x x"});
    const auto& events = b.model.ApplyGravity();
    ASSERT_EQ(ModelBoard::Count(events, Type::Moved), 1);
    EXPECT_EQ(events[0].from, b.Cell(0, 0));
    EXPECT_EQ(events[0].cell, b.Cell(0, 1));
    // Column 0 drops one new block one row; column 1 two new blocks from two rows above.
    std::vector<std::pair<int, int>> spawns;
    for (const auto& e : events)
        if (e.type == Type::Spawned)
            spawns.emplace_back(e.cell, e.rows);
    EXPECT_EQ(spawns, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {3, 1}}));
    EXPECT_EQ(b.Rows(), (Rows{"4 4", "1 4", "3 1"}));
}

TEST(BoardModelGravity, NothingRefillsBelowAStone) {
    ModelBoard b({"1", "S", "2"}, {4});
    Dig(b, {"x", "x", "."});
    b.model.ApplyGravity();
    EXPECT_EQ(b.Rows(), (Rows{"1", "S", "."}));
}

TEST(BoardModelGravity, FallsLikeTheCellByCellScanOnRandomBoards) {
    // The reference: for every movable tile from the bottom, scan down for the lowest empty
    // cell before a stone.
    std::mt19937 random(7);
    const char* kinds[] = {"1", "2", "E", "S", "B", "C", "H"};
    for (int round = 0; round < 200; ++round) {
        Rows rows;
        for (int y = 0; y < 7; ++y) {
            std::string row;
            for (int x = 0; x < 5; ++x)
                row += std::string(x ? " " : "") + kinds[random() % 7];
            rows.push_back(row);
        }
        ModelBoard b(rows, {});
        for (int cell = 0; cell < 35; ++cell)
            if (random() % 3 == 0)
                Empty(b, cell);
        std::vector<BoardTile> expected(35);
        for (int c = 0; c < 35; ++c)
            expected[static_cast<size_t>(c)] = b.model.At(c);
        for (int x = 0; x < 5; ++x)
            for (int y = 6; y >= 0; --y) {
                const BoardTile t = expected[static_cast<size_t>(x + y * 5)];
                if (!t.Falls())
                    continue;
                int target = -1;
                for (int r = y; r < 7; ++r) {
                    const BoardTile& below = expected[static_cast<size_t>(x + r * 5)];
                    if (below.IsNone())
                        target = r;
                    else if (below.IsBlock(BlockType::Stone))
                        break;
                }
                if (target >= 0) {
                    expected[static_cast<size_t>(x + target * 5)] = t;
                    expected[static_cast<size_t>(x + y * 5)] = BoardTile{};
                }
            }
        b.model.ApplyGravity();
        for (int c = 0; c < 35; ++c)
            ASSERT_TRUE(b.model.At(c) == expected[static_cast<size_t>(c)])
                << "round " << round << " cell " << c;
    }
}

TEST(BoardModelGravity, CollectablesLeaveOnlyFromTheBottom) {
    // Column 0 at the bottom; column 1 through a placeholder; column 2 on a stone; column 3 on
    // a booster.
    ModelBoard b({"C C C C", "1 E S H"});
    Dig(b, {"x x x x", ". x x x"});
    b.model.ApplyGravity();
    const int before = b.state.score;
    const auto& events = b.model.CheckForCollectables();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].cell, b.Cell(0, 1));
    EXPECT_EQ(events[1].cell, b.Cell(1, 0));
    EXPECT_EQ(b.state.CollectedBlocks(BlockType::Collectable), 2);
    EXPECT_EQ(b.state.score - before, 200);
}

TEST(BoardModelGravity, NewCollectablesStopWhenTheGoalsHaveEnough) {
    // Two placed, three needed: of four new blocks with a 100% chance only one is a collectable.
    ModelBoard b({"C 1 2 3", "C 2 3 1"}, {4});
    b.level.collectableChance = 100;
    b.model.neededCollectables = 3;
    EXPECT_EQ(b.model.generatedCollectables, 2);
    Dig(b, {"x . . .", "x x x ."});
    b.model.ApplyGravity();
    EXPECT_EQ(b.Rows(), (Rows{"C C 4 4", "C 2 3 4"}));
    EXPECT_EQ(b.model.generatedCollectables, 3);
}

TEST(BoardModelGravity, TheReshuffleReplacesOnlyColourBlocks) {
    ModelBoard b({"1 H S", "E 2* C"}, {4});
    const auto& events = b.model.RegenerateLevel();
    EXPECT_EQ(ModelBoard::Count(events, Type::Replaced), 2);
    EXPECT_EQ(b.Rows(), (Rows{"4 H S", "E 4* C"}));
}
