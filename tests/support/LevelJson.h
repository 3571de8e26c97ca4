#pragma once
#include <nlohmann/json.hpp>

// One block tile of a level file; `blocker` is "None" or "Ice".
nlohmann::json BlockTileJson(const char* type, const char* blocker = "None");

// A level file with the given board and goals: 20 moves, colours 1–3, stars at 100/300/500,
// no collectable spawns and every booster available. Tests spoil it member by member.
nlohmann::json LevelJson(int id, int width, int height, nlohmann::json tiles, nlohmann::json goals);
