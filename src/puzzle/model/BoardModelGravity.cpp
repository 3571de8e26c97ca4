#include "puzzle/level/GameState.h"
#include "puzzle/level/Level.h"
#include "puzzle/model/BoardModel.h"
#include "puzzle/model/RandomSource.h"

namespace puzzle {

namespace {

constexpr int kCollectableScore = 100;

}  // namespace

const BoardModel::Events& BoardModel::ApplyGravity() {
    events_.clear();
    // Falling, one pass per column from the bottom: `falling_` holds the empty rows below the
    // current one and above the nearest stone, lowest first; a tile falls to the lowest of them.
    for (int x = 0; x < width_; ++x) {
        falling_.clear();
        size_t lowest = 0;
        for (int y = height_ - 1; y >= 0; --y) {
            const int cell = x + y * width_;
            const BoardTile& tile = At(cell);
            if (tile.IsNone()) {
                falling_.push_back(y);
            } else if (tile.IsBlock(BlockType::Stone)) {
                falling_.clear();
                lowest = 0;
            } else if (tile.Falls() && lowest < falling_.size()) {
                const int target = x + falling_[lowest++] * width_;
                Tile(target) = tile;
                Tile(cell) = BoardTile{};
                falling_.push_back(y);
                Emit(BoardEvent::Type::Moved, target, At(target)).from = cell;
            }
        }
    }
    // Refill: the empty cells above each column's first stone, each new block dropping in from
    // as many rows above the top as there are empty cells from it down.
    for (int x = 0; x < width_; ++x) {
        int n = 0;
        for (int y = 0; y < height_ && !At(x + y * width_).IsBlock(BlockType::Stone); ++y)
            n += At(x + y * width_).IsNone() ? 1 : 0;
        for (int y = 0; y < height_ && n > 0; ++y) {
            const int cell = x + y * width_;
            if (At(cell).IsBlock(BlockType::Stone))
                break;
            if (!At(cell).IsNone())
                continue;
            const BoardTile fresh = NewBlock();
            if (fresh.IsNone())
                continue;
            Tile(cell) = fresh;
            Emit(BoardEvent::Type::Spawned, cell, fresh).rows = n;
            --n;
        }
    }
    return events_;
}

// A new block: a collectable with the level's chance while the goals need more, else a colour
// drawn from the level's colours (None when it lists none).
BoardTile BoardModel::NewBlock() {
    const int r = random_.Range(0, 100);
    if (generatedCollectables < neededCollectables && r < level_->collectableChance) {
        ++generatedCollectables;
        return BoardTile::Of(BlockType::Collectable);
    }
    const auto& colours = level_->availableColors;
    if (colours.empty())
        return {};
    return BoardTile::Of(ToBlockType(
        colours[static_cast<size_t>(random_.Range(0, static_cast<int>(colours.size())))]));
}

const BoardModel::Events& BoardModel::CheckForCollectables() {
    events_.clear();
    for (int x = 0; x < width_; ++x)
        for (int y = height_ - 1; y >= 0; --y) {
            const int cell = x + y * width_;
            if (At(cell).IsNone() || At(cell).IsBlock(BlockType::Empty))
                continue;
            if (At(cell).IsBlock(BlockType::Collectable)) {
                Emit(BoardEvent::Type::Collected, cell, At(cell), kCollectableScore);
                Tile(cell) = BoardTile{};
            }
            break;
        }
    for (const BoardEvent& event : events_) {
        state_->collectedBlocks[BlockType::Collectable] += 1;
        state_->score += event.score;
    }
    return events_;
}

const BoardModel::Events& BoardModel::RegenerateLevel() {
    events_.clear();
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) {
            const int cell = x + y * width_;
            if (!At(cell).IsColor())
                continue;
            Tile(cell) = NewBlock();
            Emit(BoardEvent::Type::Replaced, cell, At(cell));
        }
    return events_;
}

}  // namespace puzzle
