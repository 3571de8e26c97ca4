#include "shell/BuyCoinsPopup.h"

#include "engine/Log.h"
#include "shell/CoinsSystem.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"

void BuyCoinsPopup::OnBuyButtonPressed(size_t index) {
    if (index >= items.size() || !TapstackManager::instance ||
        !TapstackManager::instance->coinsSystem)
        return;
    const puzzle::IapItem& item = items[index];
    engine::Log::Debug("coin purchase granted: " + item.storeId);
    TapstackManager::instance->coinsSystem->BuyCoins(item.numCoins);
    if (coinParticles)
        coinParticles->Play();
    if (SoundManager::instance)
        SoundManager::instance->PlaySound("CoinsPopButton");
}
