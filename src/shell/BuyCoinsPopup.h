#pragma once
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "puzzle/level/IapItem.h"
#include "shell/CoinStore.h"
#include "ui/Popup.h"

namespace shell {

// The coin shop: one row per `iapItems` entry of the configuration, each with its coins, its
// marks and discount, and a buy button showing the store's price. "Buy" goes through the store
// (CoinPurchases): coins arrive only when the store approves the purchase.
class BuyCoinsPopup : public ui::Popup {
  public:
    std::vector<puzzle::IapItem> items;
    engine::Text* statusText = nullptr;
    engine::ParticleSystem* coinParticles = nullptr;

    // Buys the pack of row `index` (0-based) through the store.
    void OnBuyButtonPressed(size_t index);
    // Shows how a purchase ended.
    void OnPurchaseFinished(const CoinStore::Result& result, bool credited, int coins);
};

}  // namespace shell
