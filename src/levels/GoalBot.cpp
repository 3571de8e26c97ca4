/*
 * Scores each move by what it does for the unfinished goals and picks the highest. Choose first
 * calls Read for the open goals, then Survey for facts about the board that hold for all its
 * moves, then Value once per move. Value relies on Survey having sized and reset topCollectable_,
 * counted_ and round_ for this board, so the order matters. For boosters, BoosterCells replaces
 * the move's own cell with the cells the blast is expected to hit.
 */
#include "levels/GoalBot.h"

#include <algorithm>

#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/Level.h"

using puzzle::BlockType;

namespace levels {

namespace {

// Weights of one cleared cell by what it does for the goals.
constexpr int kPlainCell = 1;
// Also the weight of an iced cell while ice is needed, so an iced cell of a wanted colour earns
// both, 1 + 10 + 10 = 21.
constexpr int kGoalCell = 10;
constexpr int kObstacleCell = 12;
constexpr int kUnderCollectable = 4;
// A group large enough for a booster is worth the booster's later reach.
constexpr int kBoosterMakerBonus = 4;
constexpr int kBoosterMakerSize = 5;

}  // namespace

GoalBot::Needs GoalBot::Read(const puzzle::Level& level, const puzzle::GameState& state) {
    Needs needs;
    for (const auto& goal : level.goals) {
        // Finished goals add no needs, so their cells fall back to the plain weight.
        if (goal->IsComplete(state))
            continue;
        if (const auto* block = dynamic_cast<const puzzle::CollectBlockGoal*>(goal.get())) {
            const int t = static_cast<int>(block->blockType);
            // Colours are the types 0 to 5 and index the array directly; the other types have
            // flags of their own.
            if (t < 6)
                needs.colour[static_cast<size_t>(t)] = true;
            needs.stones = needs.stones || block->blockType == BlockType::Stone;
            needs.balls = needs.balls || block->blockType == BlockType::Ball;
            needs.collectables = needs.collectables || block->blockType == BlockType::Collectable;
        } else if (dynamic_cast<const puzzle::CollectBlockerGoal*>(goal.get())) {
            needs.ice = true;
        }
    }
    return needs;
}

void GoalBot::Survey(const BoardView& board, const Needs& needs) {
    std::array<int, 6> count{};
    topCollectable_.assign(static_cast<size_t>(board.width), board.height);
    // Walking from the last cell to the first makes the topmost collectable of a column the last
    // one written. A column without one keeps board.height, which no row is below, so it earns no
    // bonus in Value.
    for (int cell = board.Cells() - 1; cell >= 0; --cell) {
        const BoardView::Kind kind = board.KindOf(cell);
        if (kind == BoardView::Kind::Color)
            ++count[static_cast<size_t>(board.TypeOf(cell))];
        else if (needs.collectables && kind == BoardView::Kind::Other &&
                 board.TypeOf(cell) == BlockType::Collectable)
            topCollectable_[static_cast<size_t>(board.X(cell))] = board.Y(cell);
    }
    commonColour_ = BlockType(std::max_element(count.begin(), count.end()) - count.begin());
    // Stamp 0 means not counted yet. It cannot match a live round, because Value raises round_ to
    // at least 1 before it counts.
    counted_.assign(static_cast<size_t>(board.Cells()), 0);
    round_ = 0;
}

void GoalBot::BoosterCells(const BoardView& board, const Move& move) {
    cleared_.clear();
    const int x0 = board.X(move.cell);
    const int y0 = board.Y(move.cell);
    // Drops positions off the board, so the cases need no edge tests: dynamite in a corner covers
    // 9 positions but keeps 4 on a board of at least 2 by 2.
    auto add = [&](int x, int y) {
        if (board.Inside(x, y))
            cleared_.push_back(x + y * board.width);
    };
    switch (move.boosterType) {
        case puzzle::BoosterType::HorizontalBomb:
            for (int x = 0; x < board.width; ++x)
                add(x, y0);
            break;
        case puzzle::BoosterType::VerticalBomb:
            for (int y = 0; y < board.height; ++y)
                add(x0, y);
            break;
        case puzzle::BoosterType::Dynamite:
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    add(x0 + dx, y0 + dy);
            break;
        case puzzle::BoosterType::ColorBomb:
            // It clears one colour drawn at random: count the most common one.
            for (int cell = 0; cell < board.Cells(); ++cell)
                if (board.KindOf(cell) == BoardView::Kind::Color &&
                    board.TypeOf(cell) == commonColour_)
                    cleared_.push_back(cell);
            break;
    }
}

// The stamp is needed because one stone can touch several cells of a group; without it a stone
// beside three of them would score 36 instead of 12.
void GoalBot::CountObstacle(int cell, int& count) {
    uint32_t& stamp = counted_[static_cast<size_t>(cell)];
    if (stamp != round_) {
        stamp = round_;
        ++count;
    }
}

// Adds up the weights of the cleared cells, then the obstacles and the size bonus. Five cells of a
// wanted colour beside one wanted stone, with no ice or collectable involved, give 5 × (1 + 10) +
// 12 + 4 = 71.
int GoalBot::Value(const BoardView& board, const Needs& needs, const Move& move) {
    std::span<const int> cleared = board.Members(move);
    if (move.booster) {
        BoosterCells(board, move);
        // This span looks into cleared_, so it is good only until BoosterCells runs again.
        cleared = cleared_;
    }
    ++round_;
    int obstacles = 0;
    int value = 0;
    auto obstacleWanted = [&](int c) {
        if (board.KindOf(c) != BoardView::Kind::Other)
            return false;
        const BlockType type = board.TypeOf(c);
        return (type == BlockType::Stone && needs.stones) ||
               (type == BlockType::Ball && needs.balls);
    };
    for (const int cell : cleared) {
        value += kPlainCell;
        if (board.KindOf(cell) == BoardView::Kind::Color &&
            needs.colour[static_cast<size_t>(board.TypeOf(cell))])
            value += kGoalCell;
        if (needs.ice && board.Iced(cell))
            value += kGoalCell;
        // A booster counts obstacles among the cells it hits, while a group counts those on the
        // four sides of its cells.
        if (move.booster && obstacleWanted(cell))
            CountObstacle(cell, obstacles);
        if (!move.booster && (needs.stones || needs.balls)) {
            static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            for (const auto& d : kSteps) {
                const int x = board.X(cell) + d[0];
                const int y = board.Y(cell) + d[1];
                if (board.Inside(x, y) && obstacleWanted(x + y * board.width))
                    CountObstacle(x + y * board.width, obstacles);
            }
        }
        // Rows grow downwards: with a collectable in row 2, clearing row 5 of that column earns
        // the bonus and clearing row 1 does not.
        if (needs.collectables &&
            topCollectable_[static_cast<size_t>(board.X(cell))] < board.Y(cell))
            value += kUnderCollectable;
    }
    value += kObstacleCell * obstacles;
    if (!move.booster && move.size >= kBoosterMakerSize)
        value += kBoosterMakerBonus;
    return value;
}

size_t GoalBot::Choose(const BoardView& board, const puzzle::Level& level,
                       const puzzle::GameState& state, std::mt19937_64& random) {
    const Needs needs = Read(level, state);
    Survey(board, needs);
    size_t best = 0;
    // Values are never negative, so the first move always replaces this start value.
    int bestValue = -1;
    // The k-th move with the best value takes over with chance 1/k. Of three equal moves, the
    // first survives with 1/2 × 2/3 = 1/3, the same as the others. A better move restarts the
    // count at 1.
    int ties = 0;
    for (size_t i = 0; i < board.moves.size(); ++i) {
        const int v = Value(board, needs, board.moves[i]);
        if (v > bestValue) {
            best = i;
            bestValue = v;
            ties = 1;
        } else if (v == bestValue && random() % static_cast<uint64_t>(++ties) == 0) {
            best = i;  // an even draw among equal moves
        }
    }
    return best;
}

}  // namespace levels
