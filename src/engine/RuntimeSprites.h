#pragma once
#include <string>

#include "engine/Picture.h"

namespace engine {

// Sprites made while the game runs (downloaded pictures), by name: the renderer draws an image
// whose sprite is such a name with the whole picture. Whoever puts one removes it when done.
class RuntimeSprites {
  public:
    static void Put(const std::string& name, Picture picture);
    // The picture of that name, or nullptr.
    static const Picture* Find(const std::string& name);
    static void Remove(const std::string& name);
    // A new name under `prefix` that no sprite of this run has had.
    static std::string NewName(const std::string& prefix);
};

}  // namespace engine
