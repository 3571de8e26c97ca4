#include "shell/BuyCoinsPopup.h"

#include <string>

#include "engine/World.h"
#include "shell/CoinPurchases.h"
#include "shell/SoundManager.h"

void BuyCoinsPopup::OnBuyButtonPressed(size_t index) {
    if (index >= items.size())
        return;
    const puzzle::IapItem& item = items[index];
    // The popup may be closed before the store answers: the answer finds it by its id.
    const uint64_t id = gameObject->Id();
    const int coins = item.numCoins;
    const bool started =
        CoinPurchases::Buy(item, [id, coins](const CoinStore::Result& result, bool credited) {
            engine::GameObject* obj = engine::World::Get().FindById(id);
            if (auto* popup = obj ? obj->GetComponent<BuyCoinsPopup>() : nullptr)
                popup->OnPurchaseFinished(result, credited, coins);
        });
    if (statusText && !started)
        statusText->text =
            CoinStore::Current() ? "Another purchase is under way." : "The store is not available.";
}

void BuyCoinsPopup::OnPurchaseFinished(const CoinStore::Result& result, bool credited, int coins) {
    if (credited) {
        if (statusText)
            statusText->text = "+" + std::to_string(coins) + " coins";
        if (coinParticles)
            coinParticles->Play();
        if (SoundManager::instance)
            SoundManager::instance->PlaySound("CoinsPopButton");
        return;
    }
    if (!statusText)
        return;
    switch (result.outcome) {
        case CoinStore::Outcome::Declined:
            statusText->text = "Purchase cancelled.";
            break;
        case CoinStore::Outcome::Failed:
            statusText->text = "The purchase failed. Please try again later.";
            break;
        case CoinStore::Outcome::Approved:
            statusText->text = "This purchase was already delivered.";
            break;
    }
}
