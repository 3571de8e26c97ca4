#pragma once
#include "puzzle/model/BoardTile.h"

namespace puzzle {

// How a booster went off: alone, or combined with a neighbour (a bomb beside one of its own
// direction is Matching, beside one of the other direction NonMatching; a colour bomb or a
// dynamite beside one of its kind is Matching).
enum class BoosterCombo : uint8_t { None, Matching, NonMatching };

// One thing that happened on the board model, in the order it happened; the game scene
// animates these and the simulator counts them.
struct BoardEvent {
    enum class Type : uint8_t {
        // A tapped block without a group (cell).
        NoMatch,
        // The ice over `cell` broke, worth `score`.
        IceBroken,
        // `tile` in `cell` was destroyed, worth `score`; `sound`: by a tapped group.
        Destroyed,
        // `tile` was taken off `cell` without a score (to make room for a placed booster).
        Removed,
        // The booster `tile` appeared in `cell`; `spawned`: placed or awarded (it plays its
        // spawn), not left by a group.
        BoosterMade,
        // The booster `tile` in `cell` went off with `combo`; a chain lists one per booster.
        ChainStep,
        // The tile in `from` fell to `cell`.
        Moved,
        // A new `tile` fills `cell`, dropping in from `rows` rows above the column's top cell.
        Spawned,
        // The collectable in `cell` reached the bottom and was collected, worth `score`.
        Collected,
        // A move's total `score`, shown at `cell`.
        Score,
        // The reshuffle put `tile` in `cell` in place of its colour block (`tile` may be None
        // when no block could be made).
        Replaced,
    };

    Type type = Type::NoMatch;
    int cell = -1;
    int from = -1;
    BoardTile tile;
    int score = 0;
    int rows = 0;
    BoosterCombo combo = BoosterCombo::None;
    bool sound = false;
    bool spawned = false;
};

}  // namespace puzzle
