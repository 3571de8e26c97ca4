#pragma once
#include <array>

#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "ui/AnimatedButton.h"
#include "ui/Popup.h"

namespace shell {

// The lives status with the time to the next life, and a refill of all lives for coins.
class BuyLivesPopup : public ui::Popup {
  public:
    static constexpr int kLifeImages = 5;

    std::array<engine::Image*, kLifeImages> lifeImages{};
    engine::Text* timeText = nullptr;
    engine::Text* costText = nullptr;
    ui::AnimatedButton* refillButton = nullptr;
    engine::ParticleSystem* coinParticles = nullptr;

    void Start() override;
    void OnDestroy() override;
    // Refills for `livesRefillCost` coins, or sends the player to the coin shop when the
    // balance is short (and comes back when the shop closes).
    void OnRefillButtonPressed();

  private:
    void ShowLives(int lives);
    int subscription_ = 0;
};

}  // namespace shell
