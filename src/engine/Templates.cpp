/*
 * Keeps a map from resource path to builder function and runs the matching builder on each
 * request. Instantiating builds the tree first and then hands it to the current thread's World,
 * which takes ownership, so a World must exist by then.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
// Registered once at start-up and shared by every thread.
std::map<std::string, Templates::Builder>& Registry() {
    // Created on the first call, so registration from another file's static initialisers finds the
    // map ready.
    static std::map<std::string, Templates::Builder> registry;
    return registry;
}
}  // namespace

void Templates::Register(const std::string& path, Builder builder) {
    Registry()[path] = std::move(builder);
}

bool Templates::Exists(const std::string& path) {
    return Registry().count(path) > 0;
}

std::unique_ptr<GameObject> Templates::Build(const std::string& path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Error("resource not found: " + path);
        return nullptr;
    }
    return it->second();
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : Registry())
        paths.push_back(path);
    return paths;
}

GameObject* Templates::Instantiate(const std::string& path, GameObject* parent) {
    auto obj = Build(path);
    // Null for an unknown path, which Build has already logged.
    if (!obj)
        return nullptr;
    return World::Get().Adopt(std::move(obj), parent);
}

}  // namespace engine
