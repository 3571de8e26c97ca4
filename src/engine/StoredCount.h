#pragma once
#include <algorithm>
#include <climits>
#include <string>

#include "engine/Prefs.h"

namespace engine {

// The largest stored count the game keeps: one more still fits an int.
inline constexpr int kMaxStoredCount = INT_MAX - 1;

// A stored count (lives, coins, boosters, stars …) read back within [0, max]: an entry edited
// by hand or left by another version cannot push the game's arithmetic out of range.
inline int ReadStoredCount(const std::string& key, int max = kMaxStoredCount, int def = 0) {
    return std::clamp(Prefs::GetInt(key, def), 0, std::max(max, 0));
}

}  // namespace engine
