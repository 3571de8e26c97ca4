/*
 * Creates the bot for a name and hands its ownership to the caller; names match exactly, so
 * "Greedy" gives null.
 */
#include "levels/Bot.h"

#include "levels/GoalBot.h"
#include "levels/GreedyBot.h"
#include "levels/RandomBot.h"

namespace levels {

std::unique_ptr<Bot> Bot::Make(const std::string& name) {
    if (name == "random")
        return std::make_unique<RandomBot>();
    if (name == "greedy")
        return std::make_unique<GreedyBot>();
    if (name == "goal")
        return std::make_unique<GoalBot>();
    return nullptr;
}

}  // namespace levels
