#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Object templates registered under their resource path ("Popups/WinPopup"): a builder that
// makes a fresh object tree. Instantiating an unknown path fails as a missing resource does.
class Templates {
  public:
    using Builder = std::function<std::unique_ptr<GameObject>()>;
    static void Register(const std::string& path, Builder builder);
    static bool Exists(const std::string& path);
    // Builds the template under `parent` (nullptr: a root of the loaded scene); nullptr and an
    // error line for an unknown path.
    static GameObject* Instantiate(const std::string& path, GameObject* parent);
    // Builds the template without placing it.
    static std::unique_ptr<GameObject> Build(const std::string& path);
    // Every registered path, in order.
    static std::vector<std::string> Paths();
};

}  // namespace engine
