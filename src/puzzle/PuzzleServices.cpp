/*
 * Holds the storage of the service functions, which all start out empty; the wrappers in the class
 * test for that before they call.
 */
#include "puzzle/PuzzleServices.h"

namespace puzzle {

std::function<bool()> PuzzleServices::cashRewardsOn;
std::function<int()> PuzzleServices::selectedLevel;
// Functions with neither argument nor result have no wrapper of their own; Run takes them and
// skips an empty one.
std::function<void()> PuzzleServices::nextLevelUnlocked;
std::function<void()> PuzzleServices::playNextLevel;
std::function<void()> PuzzleServices::addManagerLoader;
std::function<void()> PuzzleServices::loseLife;
std::function<int()> PuzzleServices::coinBalance;
std::function<void(int amount)> PuzzleServices::spendCoins;
std::function<void()> PuzzleServices::releaseTouch;
std::function<void(std::function<void()> watched)> PuzzleServices::showRewardedVideo;
std::function<void(const std::string& extras)> PuzzleServices::reportShown;
std::function<void(const std::string& operation, const std::string& extras)>
    PuzzleServices::reportOperation;

}  // namespace puzzle
