/*
 * Checks which tiles Booster::AddTile lets into the list of tiles to destroy. A small fake board
 * holds one tile of each relevant kind and one empty cell, and a single list is passed through all
 * the cases, so later cases see what earlier ones added.
 */
#include "puzzle/tiles/Booster.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/App.h"
#include "engine/World.h"
#include "puzzle/tiles/Block.h"
#include "puzzle/tiles/TileBoard.h"

using namespace puzzle;

namespace {

// A 3×2 board of plain objects.
class FakeBoard : public TileBoard {
  public:
    int BoardWidth() const override { return 3; }
    int BoardHeight() const override { return 2; }
    // Does no bounds check, so AddTile must compare x and y with the board's size before asking.
    // (3, 0) would give index 3, which is the stone of the next row, and (0, 2) would give 6, past
    // the end.
    engine::GameObject* TileAt(int x, int y) const override { return cells[x + y * 3]; }
    std::vector<engine::GameObject*> cells = std::vector<engine::GameObject*>(6, nullptr);
};

class BoosterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        board.cells[0] = MakeBlock(BlockType::Block1);
        board.cells[1] = MakeBlock(BlockType::Empty);
        board.cells[2] = MakeBlock(BlockType::Collectable);
        board.cells[3] = MakeBlock(BlockType::Stone);
        board.cells[4] = MakeBooster();
        // cell 5 stays empty
    }
    engine::GameObject* MakeBlock(BlockType type) {
        auto* obj = engine::World::Get().Create("Block");
        obj->AddComponent<Block>()->type = type;
        return obj;
    }
    engine::GameObject* MakeBooster() {
        auto* obj = engine::World::Get().Create("Booster");
        obj->AddComponent<Booster>()->type = BoosterType::Dynamite;
        return obj;
    }

    engine::App app;
    FakeBoard board;
    // Belongs to no GameObject; AddTile gets the list and the board as arguments.
    Booster booster;
};

}  // namespace

TEST_F(BoosterTest, AddTileAdmitsBlocksStonesAndBoostersOnce) {
    struct Case {
        int x, y;
        bool added;
    };
    // The order matters: the last case repeats (0, 0) and is refused only because the first one
    // has already listed that block.
    const Case cases[] = {
        {0, 0, true},    // colour block
        {1, 0, false},   // Empty placeholder
        {2, 0, false},   // collectable
        {0, 1, true},    // stone
        {1, 1, true},    // booster
        {2, 1, false},   // empty cell
        {-1, 0, false},  // off the board on every side
        {3, 0, false},  {0, -1, false}, {0, 2, false}, {0, 0, false},  // already listed
    };
    std::vector<engine::GameObject*> tiles;
    for (const auto& c : cases) {
        const auto before = tiles.size();
        booster.AddTile(tiles, board, c.x, c.y);
        EXPECT_EQ(tiles.size(), before + (c.added ? 1 : 0)) << c.x << "," << c.y;
        if (c.added) {
            EXPECT_EQ(tiles.back(), board.TileAt(c.x, c.y));
        }
    }
    // Tiles are kept in the order they were added, and the refused cases left nothing behind, not
    // even a null for the empty cell.
    EXPECT_EQ(tiles,
              (std::vector<engine::GameObject*>{board.cells[0], board.cells[3], board.cells[4]}));
}
