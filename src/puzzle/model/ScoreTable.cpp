/*
 * Fills the three score arrays by casting each index to its enum, so the enumerator values must
 * run from 0 without gaps for `Of` to find them.
 */
#include "puzzle/model/ScoreTable.h"

#include "puzzle/level/GameConfiguration.h"

namespace puzzle {

ScoreTable::ScoreTable(const GameConfiguration& config) {
    for (size_t i = 0; i < blocks_.size(); ++i)
        blocks_[i] = config.GetScore(static_cast<BlockType>(i));
    for (size_t i = 0; i < boosters_.size(); ++i)
        boosters_[i] = config.GetScore(static_cast<BoosterType>(i));
    for (size_t i = 0; i < blockers_.size(); ++i)
        blockers_[i] = config.GetBlockerScore(static_cast<BlockerType>(i));
}

}  // namespace puzzle
