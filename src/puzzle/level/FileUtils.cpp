/*
 * Turns a resource path into a Level or a GameConfiguration: the text is parsed first, then handed
 * to the reader of that type.
 */
#include "puzzle/level/FileUtils.h"

#include "engine/Resources.h"
#include "puzzle/level/GameConfigurationJson.h"
#include "puzzle/level/LevelJson.h"

namespace puzzle {

template <>
Level FileUtils::LoadJsonFile<Level>(const std::string& path) {
    // The reader gets the path too, so that a fault can name the resource.
    return LevelJson::Read(JsonReader(path), *JsonReader::Parse(path));
}

template <>
GameConfiguration FileUtils::LoadJsonFile<GameConfiguration>(const std::string& path) {
    return GameConfigurationJson::Read(JsonReader(path), *JsonReader::Parse(path));
}

bool FileUtils::FileExists(const std::string& path) {
    return engine::Resources::Exists(path);
}

}  // namespace puzzle
