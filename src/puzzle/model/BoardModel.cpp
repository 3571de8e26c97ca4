/*
 * Sets up the board, carries out a tap on a block, and answers questions such as which group to
 * hint at and whether the goals are met. Reset has to run first, since it sizes the per-cell
 * arrays and stores the pointers the rest relies on. A tap collects its whole group before
 * breaking anything; the helpers that break ice, stones and tiles hand back points, and Score
 * books their sum once. Walks share mark_, where a cell counts as visited if it holds the current
 * round number, so nothing is cleared between them.
 */
#include "puzzle/model/BoardModel.h"

#include <algorithm>

#include "puzzle/level/BlockTile.h"
#include "puzzle/level/BoosterTile.h"
#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/GameConfiguration.h"
#include "puzzle/level/GameState.h"
#include "puzzle/level/Level.h"
#include "puzzle/model/RandomSource.h"

namespace puzzle {

namespace {

// Neighbour order of every walk: up, down, left, right.
constexpr int kNeighbours[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

}  // namespace

int BoardModel::Neighbour(int cell, int d) const {
    const int x = cell % width_ + kNeighbours[d][0];
    const int y = cell / width_ + kNeighbours[d][1];
    // Column and row are tested separately so that a step cannot wrap into another row: on a board
    // 9 wide, left of cell 18 (x 0, y 2) is x -1 and gives -1, not cell 17.
    return Inside(x, y) ? x + y * width_ : -1;
}

bool BoardModel::Reset(const Level& level, const GameConfiguration& config, GameState& state) {
    level_ = &level;
    config_ = &config;
    scores_ = ScoreTable(config);
    state_ = &state;
    width_ = level.width;
    height_ = level.height;
    const auto cells = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    tiles_.assign(cells, BoardTile{});
    ice_.assign(cells, 0);
    mark_.assign(cells, 0);
    // Walks raise the round before using it, so the zeros in mark_ read as unvisited.
    markRound_ = 0;
    blastedFlag_.assign(cells, 0);
    usedFlag_.assign(cells, 0);
    events_.clear();
    generatedCollectables = 0;
    neededCollectables = 0;
    for (const auto& goal : level.goals)
        if (const auto* collect = dynamic_cast<const CollectBlockGoal*>(goal.get()))
            if (collect->blockType == BlockType::Collectable)
                neededCollectables += collect->amount;
    state.Reset();
    // A tile list shorter than the board leaves the remaining cells empty; surplus tiles are
    // ignored.
    for (size_t i = 0; i < cells && i < level.tiles.size(); ++i) {
        const LevelTile& tile = *level.tiles[i];
        ice_[i] = tile.blockerType == BlockerType::Ice ? 1 : 0;
        if (const auto* booster = dynamic_cast<const BoosterTile*>(&tile)) {
            tiles_[i] = BoardTile::Of(booster->type);
            continue;
        }
        const auto* block = dynamic_cast<const BlockTile*>(&tile);
        if (!block)
            return false;
        if (block->type != BlockType::RandomBlock) {
            tiles_[i] = BoardTile::Of(block->type);
            generatedCollectables += block->type == BlockType::Collectable ? 1 : 0;
            continue;
        }
        if (level.availableColors.empty())
            return false;
        const int drawn = random_.Range(0, static_cast<int>(level.availableColors.size()));
        tiles_[i] = BoardTile::Of(ToBlockType(level.availableColors[static_cast<size_t>(drawn)]));
    }
    return true;
}

void BoardModel::GetMatches(int cell, std::vector<int>& group) const {
    const BoardTile& tile = At(cell);
    if (!tile.IsBlock())
        return;
    // A lone block must leave `group` untouched, so a neighbour is looked for before the walk,
    // which would add `cell` itself.
    bool anyNeighbour = false;
    for (int d = 0; d < 4; ++d)
        anyNeighbour =
            anyNeighbour || (Neighbour(cell, d) >= 0 && At(Neighbour(cell, d)).IsBlock(tile.block));
    if (!anyNeighbour)
        return;
    ++markRound_;
    for (int member : group)
        mark_[static_cast<size_t>(member)] = markRound_;
    Visit(cell, tile.block, group);
}

void BoardModel::Visit(int cell, BlockType type, std::vector<int>& group) const {
    // Only the starting cell can already be marked, when the caller passed it in `group`; the loop
    // below steps to unmarked cells alone.
    if (mark_[static_cast<size_t>(cell)] != markRound_)
        group.push_back(cell);
    mark_[static_cast<size_t>(cell)] = markRound_;
    for (int d = 0; d < 4; ++d)
        if (const int next = Neighbour(cell, d);
            next >= 0 && At(next).IsBlock(type) && mark_[static_cast<size_t>(next)] != markRound_)
            Visit(next, type, group);
}

const BoardModel::Events& BoardModel::DestroyBlock(int cell) {
    events_.clear();
    group_.clear();
    GetMatches(cell, group_);
    if (group_.empty()) {
        Emit(BoardEvent::Type::NoMatch, cell, At(cell));
        return events_;
    }
    int total = 0;
    for (int member : group_) {
        // A member already broken as a stone next to an earlier member is gone.
        if (At(member).IsNone())
            continue;
        // Ice does not shield the tile: both go in the same tap, and both score.
        if (Iced(member))
            total += DestroyIce(member);
        total += DestroyConnectedStones(member);
        total += DestroyTile(member, true);
    }
    Score(cell, total);
    // The tapped cell is empty by now, so the booster overwrites nothing. The size is that of the
    // whole group, members broken as stones included.
    CreateBooster(static_cast<int>(group_.size()), cell);
    return events_;
}

// Leaves any ice over the cell in place and only returns the points; the caller adds them up.
int BoardModel::DestroyTile(int cell, bool sound) {
    const BoardTile tile = At(cell);
    int score = 0;
    if (tile.IsBlock()) {
        state_->collectedBlocks[tile.block] += 1;
        score = scores_.Of(tile.block);
    } else if (tile.IsBooster()) {
        score = scores_.Of(tile.booster);
    }
    Emit(BoardEvent::Type::Destroyed, cell, tile, score).sound = sound;
    Tile(cell) = BoardTile{};
    return score;
}

int BoardModel::DestroyIce(int cell) {
    const int score = scores_.Of(BlockerType::Ice);
    state_->collectedBlockers[BlockerType::Ice] += 1;
    ice_[static_cast<size_t>(cell)] = 0;
    Emit(BoardEvent::Type::IceBroken, cell, {}, score);
    return score;
}

int BoardModel::DestroyConnectedStones(int cell) {
    int score = 0;
    for (int d = 0; d < 4; ++d)
        if (const int next = Neighbour(cell, d);
            next >= 0 && (At(next).IsBlock(BlockType::Ball) || At(next).IsBlock(BlockType::Stone)))
            score += DestroyTile(next, true);
    return score;
}

BoardEvent& BoardModel::Emit(BoardEvent::Type type, int cell, BoardTile tile, int score) {
    // The returned reference points into events_ and holds only until the next Emit, which may
    // reallocate the vector.
    BoardEvent& event = events_.emplace_back();
    event.type = type;
    event.cell = cell;
    event.tile = tile;
    event.score = score;
    return event;
}

void BoardModel::Score(int cell, int total) {
    state_->score += total;
    Emit(BoardEvent::Type::Score, cell, {}, total);
}

BoardModel::Hint BoardModel::FindHint(std::vector<int>& group) {
    group.clear();
    // Empty cells do not count as attempts below, so without this test an empty board would be
    // redrawn from forever.
    if (std::all_of(tiles_.begin(), tiles_.end(), [](const BoardTile& t) { return t.IsNone(); }))
        return Hint::NothingOnBoard;
    constexpr int kMaxAttempts = 100;
    int attempts = 0;
    while (true) {
        const int cell = random_.Range(0, Cells());
        if (At(cell).IsNone())
            continue;
        // The hundredth counted draw ends the search untested. Since cells are drawn at random,
        // Stuck means that no group was found, not that none exists.
        if (++attempts == kMaxAttempts)
            break;
        if (!At(cell).IsColor())
            continue;
        GetMatches(cell, group);
        // A group wholly under ice gives no hint; emptying it also gives the next GetMatches a
        // clean start.
        if (std::none_of(group.begin(), group.end(), [this](int c) { return !Iced(c); }))
            group.clear();
        if (!group.empty())
            return Hint::Found;
    }
    return Hint::Stuck;
}

bool BoardModel::AllGoalsComplete() const {
    // A level without goals counts as complete.
    return std::all_of(level_->goals.begin(), level_->goals.end(),
                       [this](const auto& goal) { return goal->IsComplete(*state_); });
}

int BoardModel::FirstBooster() const {
    const auto it = std::find_if(tiles_.begin(), tiles_.end(),
                                 [](const BoardTile& t) { return t.IsBooster(); });
    return it == tiles_.end() ? -1 : static_cast<int>(it - tiles_.begin());
}

}  // namespace puzzle
