#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Pictures about to be shown, announced before the frame that first draws them, so that the
// renderer can paint them in the meantime (a scene's art during the fade that leads to it). An
// announcement is only a hint: what is drawn is decided by the scene when it is there, and a
// picture announced in vain costs its painting and nothing more.
class ArtForecast {
  public:
    // A sprite of a UI canvas, `size` in canvas units (a canvas of the reference resolution).
    struct Need {
        std::string sprite;
        Vec2 size;
    };
    using SceneArt = std::function<std::vector<Need>()>;

    // The large pictures scene `scene` shows when it opens, as its state is then. A popup's
    // template registers its art under its path the same way.
    static void RegisterScene(const std::string& scene, SceneArt art);
    // A scene (or popup) is about to open: its registered art is announced (nothing when it has
    // none).
    static void AnnounceScene(const std::string& scene);
    static void Announce(std::vector<Need> needs);
    // The announcements since the last call, oldest first.
    static std::vector<Need> Take();
};

}  // namespace engine
