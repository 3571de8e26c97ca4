#pragma once
#include <stdexcept>
#include <string>

namespace puzzle {

// A data resource that could not be loaded; what() names the resource and the member path,
// e.g. `Levels/7: tiles[12].type: unknown BlockType "Block9"`.
class LoadError : public std::runtime_error {
  public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace puzzle
