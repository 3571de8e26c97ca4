#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "levels/LevelStats.h"

namespace levels {

// The simulator's report: a Markdown table with one row per level and a bar of its win
// rate (the curve), or the same figures as JSON.
class SimReport {
  public:
    static std::string Markdown(const std::vector<LevelStats>& levels, const std::string& bot,
                                int plays, uint64_t seed);
    static nlohmann::ordered_json Json(const std::vector<LevelStats>& levels,
                                       const std::string& bot, int plays, uint64_t seed);
};

}  // namespace levels
