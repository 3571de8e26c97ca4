#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace shell {

// The fade between scenes: a full-screen overlay on a canvas of its own above everything, kept
// across the scene load it performs and removed when it has faded back.
class Transition : public engine::Behaviour {
  public:
    static constexpr int kSortingOrder = 1000;

    engine::Image* overlay = nullptr;

    // Fades to `fadeColor` in half of `duration`, loads the scene `level`, fades back in the
    // other half. An unknown scene is reported and nothing fades.
    static void LoadLevel(const std::string& level, double duration, engine::Color fadeColor);
    // The app's first scene: nothing is on screen yet to fade out, so the overlay starts dark,
    // the scene loads at once and fades in over half of `duration`; the board shows from the
    // first frames instead of after the fade-out's half.
    static void LoadFirstLevel(const std::string& level, double duration, engine::Color fadeColor);

  private:
    static void Start(const std::string& level, double duration, engine::Color fadeColor,
                      bool fromDark);
    static engine::Task Run(Transition* self, std::string level, double duration, bool fromDark);
    static engine::Task Fade(engine::Image* image, float from, float to, double time);
};

}  // namespace shell
