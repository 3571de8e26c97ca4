#pragma once
#include "puzzle/level/GameConfiguration.h"
#include "puzzle/level/JsonReader.h"

namespace puzzle {

// The JSON form of "game_configuration": "$type"-tagged score overrides, maps keyed by
// booster names.
class GameConfigurationJson {
  public:
    // Reads a whole configuration over the built-in values; throws LoadError on the first fault.
    static GameConfiguration Read(const JsonReader& reader, const JsonReader::Json& document);

  private:
    static std::unique_ptr<TileScoreOverride> ReadOverride(const JsonReader& reader,
                                                           const JsonReader::Json& value,
                                                           const std::string& path);
    static ResolutionOverride ReadResolution(const JsonReader& reader,
                                             const JsonReader::Json& value,
                                             const std::string& path);
    static IapItem ReadIapItem(const JsonReader& reader, const JsonReader::Json& value,
                               const std::string& path);
};

}  // namespace puzzle
