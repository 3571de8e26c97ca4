#pragma once
#include "puzzle/popups/EndGamePopup.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace puzzle {

// Level won: stars, score and goals; stores the best stars and score of the level.
class WinPopup : public EndGamePopup {
  public:
    engine::Image* star1 = nullptr;
    engine::Image* star2 = nullptr;
    engine::Image* star3 = nullptr;
    engine::ParticleSystem* star1Particles = nullptr;
    engine::ParticleSystem* star2Particles = nullptr;
    engine::ParticleSystem* star3Particles = nullptr;
    std::string disabledStarSprite = "StarOff";
    // Stars shown, for tools.
    int shownStars = 3;

    void Show(GameScene& scene) override;
    bool Won() const override { return true; }
    void Start() override;
    // Switches off the stars above `stars` (0, 1 or 2; other values change nothing).
    void SetStars(int stars);
};

}  // namespace puzzle
