#pragma once
#include <vector>

#include "engine/ParticleSystem.h"
#include "puzzle/level/IapItem.h"
#include "ui/Popup.h"

// The coin shop: one row per `iapItems` entry of the configuration. Without a platform store
// (desktop and tests) a purchase is granted at once.
class BuyCoinsPopup : public Popup {
  public:
    std::vector<puzzle::IapItem> items;
    engine::ParticleSystem* coinParticles = nullptr;

    // Grants the coins of row `index` (0-based).
    void OnBuyButtonPressed(size_t index);
};
