/*
 * Picks a move by reducing one draw from the caller's generator modulo the number of moves, so
 * `board.moves` must not be empty.
 */
#include "levels/RandomBot.h"

namespace levels {

size_t RandomBot::Choose(const BoardView& board, const puzzle::Level&, const puzzle::GameState&,
                         std::mt19937_64& random) {
    return static_cast<size_t>(random() % board.moves.size());
}

}  // namespace levels
