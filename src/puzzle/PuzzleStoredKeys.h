#pragma once
#include "engine/StoredKey.h"

namespace puzzle {

// The keys that the puzzle stores: results per level, owned boosters and the win counter. (The
// level counter belongs to the shell, the end-test locks to the cash layer.)
engine::StoredKeys PuzzleStoredKeys();

}  // namespace puzzle
