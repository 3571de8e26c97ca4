#pragma once
#include "puzzle/level/JsonReader.h"
#include "puzzle/level/Level.h"

namespace puzzle {

// The JSON form of a level file: "$type"-tagged tiles and goals, enumerations by name.
class LevelJson {
  public:
    // Reads and checks a whole level; throws LoadError on the first fault.
    static Level Read(const JsonReader& reader, const JsonReader::Json& document);

  private:
    static std::unique_ptr<LevelTile> ReadTile(const JsonReader& reader,
                                               const JsonReader::Json& value,
                                               const std::string& path);
    static std::unique_ptr<Goal> ReadGoal(const JsonReader& reader, const JsonReader::Json& value,
                                          const std::string& path);
    static void Check(const JsonReader& reader, const Level& level);
};

}  // namespace puzzle
