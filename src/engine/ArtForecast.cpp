/*
 * Keeps one callback per scene name and a bounded queue: announcing a scene runs its callback and
 * queues the result, and taking empties the queue.
 */
#include "engine/ArtForecast.h"

#include <cstddef>
#include <map>
#include <utility>

namespace engine {

namespace {
// Where nothing takes the announcements (headless runs), only the latest are kept.
constexpr size_t kMaxPending = 64;

// Built on first call, so registering during static initialisation works in whatever order.
std::map<std::string, ArtForecast::SceneArt>& Scenes() {
    static std::map<std::string, ArtForecast::SceneArt> scenes;
    return scenes;
}

std::vector<ArtForecast::Need>& Pending() {
    static std::vector<ArtForecast::Need> pending;
    return pending;
}
}  // namespace

void ArtForecast::RegisterScene(const std::string& scene, SceneArt art) {
    // Registering a scene again replaces its callback.
    Scenes()[scene] = std::move(art);
}

void ArtForecast::AnnounceScene(const std::string& scene) {
    auto it = Scenes().find(scene);
    // Calling an empty std::function would throw.
    if (it != Scenes().end() && it->second)
        Announce(it->second());
}

void ArtForecast::Announce(std::vector<Need> needs) {
    auto& pending = Pending();
    for (Need& need : needs)
        pending.push_back(std::move(need));
    // Trimmed after appending: 60 held plus 10 new makes 70, so the 6 oldest go.
    if (pending.size() > kMaxPending)
        pending.erase(pending.begin(),
                      pending.begin() + static_cast<std::ptrdiff_t>(pending.size() - kMaxPending));
}

std::vector<ArtForecast::Need> ArtForecast::Take() {
    return std::exchange(Pending(), {});
}

}  // namespace engine
