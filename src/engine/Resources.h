#pragma once
#include <optional>
#include <string>

namespace engine {

// Text resources by path, below the resources folder: "Levels/57" is Levels/57.json there
// (a path that already names a file with an extension is used as it is).
class Resources {
  public:
    static void SetRoot(const std::string& dir);
    static const std::string& Root();
    // The text of the resource, or nothing when it does not exist or cannot be read.
    static std::optional<std::string> ReadText(const std::string& path);
    static bool Exists(const std::string& path);
    // The file a resource path refers to; empty for a path that leaves the resources folder.
    static std::string FileOf(const std::string& path);
};

}  // namespace engine
