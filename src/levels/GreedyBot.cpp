/*
 * Scans the moves once and lets only a strictly better one replace the best so far, so the first
 * booster, or the first of equally large groups, wins.
 */
#include "levels/GreedyBot.h"

namespace levels {

size_t GreedyBot::Choose(const BoardView& board, const puzzle::Level&, const puzzle::GameState&,
                         std::mt19937_64&) {
    size_t best = 0;
    for (size_t i = 0; i < board.moves.size(); ++i) {
        const Move& m = board.moves[i];
        const Move& b = board.moves[best];
        if (m.booster != b.booster) {
            if (m.booster)
                best = i;
        } else if (!m.booster && m.size > b.size) {
            best = i;
        }
    }
    return best;
}

}  // namespace levels
