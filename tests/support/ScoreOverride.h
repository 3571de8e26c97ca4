#pragma once
#include <cstdint>
#include <memory>

#include "puzzle/level/GameConfiguration.h"

// Appends a score override of kind T (BlockScore, BoosterScore, BlockerScore) for `type`.
template <typename T, typename Type>
void AddScoreOverride(puzzle::GameConfiguration& config, Type type, int32_t score) {
    auto entry = std::make_unique<T>();
    entry->type = type;
    entry->score = score;
    config.tileScoreOverrides.push_back(std::move(entry));
}
