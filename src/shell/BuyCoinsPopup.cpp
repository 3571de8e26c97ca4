/*
 * Turns a press on a pack's button into a store purchase, and the answer into a status text with
 * particles and a sound on success. The purchase runs in CoinPurchases, which also adds the coins;
 * the popup only reports the outcome. OnPurchaseFinished is reached through the callback only if
 * the popup's object still exists.
 */
#include "shell/BuyCoinsPopup.h"

#include <string>

#include "engine/Texts.h"
#include "engine/World.h"
#include "shell/CoinPurchases.h"
#include "shell/SoundManager.h"

namespace shell {

void BuyCoinsPopup::OnBuyButtonPressed(size_t index) {
    if (index >= items.size())
        return;
    const puzzle::IapItem& item = items[index];
    // The popup may be closed before the store answers: the answer finds it by its id.
    const uint64_t id = gameObject->Id();
    // Copied now, because the callback may run when `items` is gone.
    const int coins = item.numCoins;
    const bool started =
        CoinPurchases::Buy(item, [id, coins](const CoinStore::Result& result, bool credited) {
            engine::GameObject* obj = engine::World::Get().FindById(id);
            if (auto* popup = obj ? obj->GetComponent<BuyCoinsPopup>() : nullptr)
                popup->OnPurchaseFinished(result, credited, coins);
        });
    // A store may answer before Buy returns; its text then stays, because `started` is true.
    if (statusText && !started)
        statusText->text = engine::Texts::Get(CoinStore::Current() ? "shop.busy" : "shop.noStore");
}

void BuyCoinsPopup::OnPurchaseFinished(const CoinStore::Result& result, bool credited, int coins) {
    if (credited) {
        if (statusText)
            statusText->text = engine::Texts::Format("shop.credited", {std::to_string(coins)});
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
            statusText->text = engine::Texts::Get("shop.cancelled");
            break;
        case CoinStore::Outcome::Failed:
            statusText->text = engine::Texts::Get("shop.failed");
            break;
        // Reached only when an approved purchase added no coins, such as an order id delivered
        // before.
        case CoinStore::Outcome::Approved:
            statusText->text = engine::Texts::Get("shop.already");
            break;
    }
}

}  // namespace shell
