/*
 * Hands out the table of keys the puzzle stores, one row per key or key pattern.
 */
#include "puzzle/PuzzleStoredKeys.h"

namespace puzzle {

using engine::StoredKey;
using engine::StoredType;

engine::StoredKeys PuzzleStoredKeys() {
    // Static, so the rows still exist after the call returns.
    static constexpr StoredKey kKeys[] = {
        {"level_stars_<id>", StoredType::Int, "0", "WinPopup"},
        {"level_score_<id>", StoredType::Int, "0", "WinPopup"},
        {"num_boosters_<type>", StoredType::Int, "0", "GameScene"},
        {"vantro_successNumber", StoredType::Int, "0", "GameScene"},
    };
    return kKeys;
}

}  // namespace puzzle
