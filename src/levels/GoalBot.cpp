/*
 * Scores every move by what it would clear for the unfinished goals and picks the highest. Choose
 * reads the needs once; Value then turns each move into a list of cells, either the group's
 * members or the reach given by BoosterCells, and adds up weights. Only the direct clear is
 * weighed, not what falls or goes off afterwards. No state is kept between calls.
 */
#include "levels/GoalBot.h"

#include <algorithm>
#include <set>

#include "puzzle/level/CollectBlockGoal.h"
#include "puzzle/level/CollectBlockerGoal.h"
#include "puzzle/level/Level.h"

using puzzle::BlockType;

namespace levels {

namespace {

// Weights of one cleared cell by what it does for the goals.
constexpr int kPlainCell = 1;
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
        // A finished goal adds no need, so its cells count as plain ones from then on.
        if (goal->IsComplete(state))
            continue;
        if (const auto* block = dynamic_cast<const puzzle::CollectBlockGoal*>(goal.get())) {
            const int t = static_cast<int>(block->blockType);
            // Only values 0 to 5 have a slot in colour; the other types that matter get their own
            // flags below. Value indexes the same slots unchecked, so it relies on Kind::Color
            // cells having types below 6.
            if (t < 6)
                needs.colour[static_cast<size_t>(t)] = true;
            needs.stones = needs.stones || block->blockType == BlockType::Stone;
            needs.balls = needs.balls || block->blockType == BlockType::Ball;
            needs.collectables = needs.collectables || block->blockType == BlockType::Collectable;
        } else if (dynamic_cast<const puzzle::CollectBlockerGoal*>(goal.get())) {
            // The blocker's type is not looked at; LevelChecker reports goals for any blocker but
            // ice.
            needs.ice = true;
        }
    }
    return needs;
}

std::vector<int> GoalBot::BoosterCells(const BoardView& board, const Move& move) {
    std::vector<int> cells;
    const int x0 = board.X(move.cell);
    const int y0 = board.Y(move.cell);
    auto add = [&](int x, int y) {
        // Clips the reach at the board's edge: a Dynamite in the corner of a board at least two
        // cells wide and high covers 4 cells instead of 9.
        if (board.Inside(x, y))
            cells.push_back(x + y * board.width);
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
        case puzzle::BoosterType::ColorBomb: {
            // It clears one colour drawn at random: count the colour most needed, or the
            // most common one.
            std::vector<int> count(6, 0);
            for (size_t i = 0; i < board.kinds.size(); ++i)
                if (board.kinds[i] == BoardView::Kind::Color)
                    ++count[static_cast<size_t>(board.types[i])];
            // On a tie max_element gives the first, so the lowest type value wins. Without
            // coloured cells every count is 0, no cell matches in the loop below and the list
            // stays empty.
            const auto most = std::max_element(count.begin(), count.end()) - count.begin();
            for (size_t i = 0; i < board.kinds.size(); ++i)
                if (board.kinds[i] == BoardView::Kind::Color && board.types[i] == BlockType(most))
                    cells.push_back(static_cast<int>(i));
            break;
        }
    }
    return cells;
}

int GoalBot::Value(const BoardView& board, const Needs& needs, const Move& move) {
    const std::vector<int> cleared = move.booster ? BoosterCells(board, move) : move.members;
    // A set, so that an obstacle touching several cells of the group is counted once.
    std::set<int> obstacles;
    int value = 0;
    auto obstacleWanted = [&](size_t c) {
        return board.kinds[c] == BoardView::Kind::Other &&
               ((board.types[c] == BlockType::Stone && needs.stones) ||
                (board.types[c] == BlockType::Ball && needs.balls));
    };
    for (int cell : cleared) {
        const auto c = static_cast<size_t>(cell);
        value += kPlainCell;
        if (board.kinds[c] == BoardView::Kind::Color &&
            needs.colour[static_cast<size_t>(board.types[c])])
            value += kGoalCell;
        // Adds to the colour weight rather than replacing it: an iced cell of a needed colour is
        // worth 1 + 10 + 10 = 21.
        if (board.iced[c] && needs.ice)
            value += kGoalCell;
        // A booster counts the obstacles inside its reach, while a group counts those next to its
        // cells, since its members are all colour blocks.
        if (move.booster && obstacleWanted(c))
            obstacles.insert(cell);
        if (!move.booster) {
            static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            for (const auto& d : kSteps) {
                const int x = board.X(cell) + d[0];
                const int y = board.Y(cell) + d[1];
                if (board.Inside(x, y) && obstacleWanted(static_cast<size_t>(x + y * board.width)))
                    obstacles.insert(x + y * board.width);
            }
        }
        // Rows with a smaller y lie above. The break gives each cleared cell this weight at most
        // once, however many collectables are over it; three cleared cells stacked under one
        // collectable add 3 * 4 = 12.
        if (needs.collectables)
            for (int y = 0; y < board.Y(cell); ++y) {
                const auto above = static_cast<size_t>(board.X(cell) + y * board.width);
                if (board.kinds[above] == BoardView::Kind::Other &&
                    board.types[above] == BlockType::Collectable) {
                    value += kUnderCollectable;
                    break;
                }
            }
    }
    value += kObstacleCell * static_cast<int>(obstacles.size());
    // Five plain cells score 5 + 4 = 9, still less than two cells of a needed colour at 2 * 11 =
    // 22.
    if (!move.booster && static_cast<int>(move.members.size()) >= kBoosterMakerSize)
        value += kBoosterMakerBonus;
    return value;
}

size_t GoalBot::Choose(const BoardView& board, const puzzle::Level& level,
                       const puzzle::GameState& state, std::mt19937_64& random) {
    const Needs needs = Read(level, state);
    size_t best = 0;
    // Below any value a move can have, so the first move is always taken and sets ties to 1.
    int bestValue = -1;
    int ties = 0;
    for (size_t i = 0; i < board.moves.size(); ++i) {
        const int v = Value(board, needs, board.moves[i]);
        if (v > bestValue) {
            best = i;
            bestValue = v;
            // Counts the moves that share the best value. The k-th of them replaces the choice
            // with a chance of 1 in k, which leaves three equal moves about 1/3 each. The
            // generator advances only on a tie, so the number of draws depends on the board.
            ties = 1;
        } else if (v == bestValue && random() % static_cast<uint64_t>(++ties) == 0) {
            best = i;  // an even draw among equal moves
        }
    }
    return best;
}

}  // namespace levels
