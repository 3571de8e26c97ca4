/*
 * Turns rows of text tokens into a level, starts a BoardModel on it, and turns the model's board
 * back into the same tokens, so that tests can state boards before and after as text. The
 * constructor builds the tiles and scores and resets the model last; Rows and Count then read
 * results. ScriptedRandom takes the place of chance: the model draws from it, and tests fill its
 * queue and inspect the ranges it was asked for.
 */
#include "ModelBoard.h"

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "puzzle/level/BlockScore.h"
#include "puzzle/level/BlockTile.h"
#include "puzzle/level/BlockerScore.h"
#include "puzzle/level/BoosterScore.h"
#include "puzzle/level/BoosterTile.h"
#include "support/ScoreOverride.h"

using namespace puzzle;

namespace {

// Read in both directions, by name in the constructor and by tile in Rows, so no two tokens may
// stand for equal tiles.
const std::map<std::string, BoardTile> kTokens = {{"1", BoardTile::Of(BlockType::Block1)},
                                                  {"2", BoardTile::Of(BlockType::Block2)},
                                                  {"3", BoardTile::Of(BlockType::Block3)},
                                                  {"4", BoardTile::Of(BlockType::Block4)},
                                                  {"5", BoardTile::Of(BlockType::Block5)},
                                                  {"6", BoardTile::Of(BlockType::Block6)},
                                                  {"R", BoardTile::Of(BlockType::RandomBlock)},
                                                  {"E", BoardTile::Of(BlockType::Empty)},
                                                  {"B", BoardTile::Of(BlockType::Ball)},
                                                  {"S", BoardTile::Of(BlockType::Stone)},
                                                  {"C", BoardTile::Of(BlockType::Collectable)},
                                                  {"H", BoardTile::Of(BoosterType::HorizontalBomb)},
                                                  {"V", BoardTile::Of(BoosterType::VerticalBomb)},
                                                  {"D", BoardTile::Of(BoosterType::Dynamite)},
                                                  {"X", BoardTile::Of(BoosterType::ColorBomb)}};

}  // namespace

// A scripted 5 asked for in the range 0 to 3 gives 5 % 3 = 2. An empty range returns its minimum
// but is still recorded and still uses up a scripted value. Scripted values must not be negative,
// as the remainder would then fall below the minimum.
int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    ranges.push_back(maxExclusive - minInclusive);
    int drawn = 0;
    if (!next.empty()) {
        drawn = next.front();
        next.pop_front();
    }
    return maxExclusive <= minInclusive ? minInclusive
                                        : minInclusive + drawn % (maxExclusive - minInclusive);
}

// Tiles are appended row by row, which makes a tile's index x + y * width. The width is taken from
// the last row, so all rows need the same number of tokens.
ModelBoard::ModelBoard(const std::vector<std::string>& rows, std::vector<int> colors) {
    level.height = static_cast<int>(rows.size());
    for (const auto& row : rows) {
        std::istringstream words(row);
        int width = 0;
        for (std::string token; words >> token; ++width) {
            const bool ice = token.back() == '*';
            if (ice)
                token.pop_back();
            // An unknown token throws here. That includes \".\", so a board cannot start with
            // empty cells; tests have to empty them through the model.
            const BoardTile tile = kTokens.at(token);
            std::unique_ptr<LevelTile> cell;
            if (tile.IsBooster()) {
                auto booster = std::make_unique<BoosterTile>();
                booster->type = tile.booster;
                cell = std::move(booster);
            } else {
                auto block = std::make_unique<BlockTile>();
                block->type = tile.block;
                cell = std::move(block);
            }
            cell->blockerType = ice ? BlockerType::Ice : BlockerType::None;
            level.tiles.push_back(std::move(cell));
        }
        level.width = width;
    }
    // Colours are given as on the board, from 1, while ColorBlockType counts from 0: colour 2 is
    // stored as value 1. An empty list leaves the level without colours for refills.
    for (int c : colors)
        level.availableColors.push_back(static_cast<ColorBlockType>(c - 1));
    level.limit = 20;
    config.defaultTileScore = 10;
    AddScoreOverride<BlockScore>(config, BlockType::Ball, 20);
    AddScoreOverride<BlockScore>(config, BlockType::Stone, 30);
    AddScoreOverride<BlockerScore>(config, BlockerType::Ice, 20);
    AddScoreOverride<BoosterScore>(config, BoosterType::ColorBomb, 50);
    // Has to come last: the R cells are drawn during the reset, from the tiles and colours filled
    // in above.
    model.Reset(level, config, state);
}

std::vector<std::string> ModelBoard::Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < model.Height(); ++y) {
        std::string row;
        for (int x = 0; x < model.Width(); ++x) {
            const BoardTile& tile = model.At(Cell(x, y));
            // Stays \".\" for an empty cell, and for a tile that has no token. Ice is added
            // separately, so an empty cell under ice reads \".*\", while the Empty placeholder
            // reads \"E\".
            std::string token = ".";
            for (const auto& [name, t] : kTokens)
                if (!tile.IsNone() && t == tile)
                    token = name;
            if (model.Iced(Cell(x, y)))
                token += "*";
            row += (x ? " " : "") + token;
        }
        rows.push_back(row);
    }
    return rows;
}

int ModelBoard::Count(const BoardModel::Events& events, BoardEvent::Type type) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [type](const BoardEvent& e) { return e.type == type; }));
}
