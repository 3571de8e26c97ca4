#pragma once
#include <string>

#include "puzzle/level/GameConfiguration.h"
#include "puzzle/level/Level.h"

namespace puzzle {

// Loading of the game's data resources.
class FileUtils {
  public:
    // Loads the JSON text resource at `path` into a new T (Level or GameConfiguration). Any
    // fault throws a LoadError naming the resource and the member; nothing half-read is
    // returned.
    template <typename T>
    static T LoadJsonFile(const std::string& path);
    // Whether a text resource exists at `path`.
    static bool FileExists(const std::string& path);
};

template <>
Level FileUtils::LoadJsonFile<Level>(const std::string& path);
template <>
GameConfiguration FileUtils::LoadJsonFile<GameConfiguration>(const std::string& path);

}  // namespace puzzle
