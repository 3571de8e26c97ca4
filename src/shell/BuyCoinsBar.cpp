/*
 * Shows the stored balance once at start, then rewrites the text each time the coins system
 * reports a new balance, until the subscription is dropped on destruction.
 */
#include "shell/BuyCoinsBar.h"

#include "shell/CoinsSystem.h"
#include "shell/TapstackManager.h"
#include "ui/BaseScene.h"
#include "ui/FormatCoins.h"

using ui::FormatCoins;

namespace shell {

namespace {
CoinsSystem* Coins() {
    return TapstackManager::instance ? TapstackManager::instance->coinsSystem : nullptr;
}
}  // namespace

void BuyCoinsBar::Start() {
    // Subscribing does not report the current balance, so the first text is read directly.
    if (coinsText)
        coinsText->text = FormatCoins(CoinsSystem::Balance());
    if (CoinsSystem* coins = Coins())
        subscription_ = coins->Subscribe([this](int balance) {
            if (coinsText)
                coinsText->text = FormatCoins(balance);
        });
}

void BuyCoinsBar::OnDestroy() {
    // Ids start at 1, so 0 means that Start never subscribed.
    if (CoinsSystem* coins = Coins(); coins && subscription_)
        coins->Unsubscribe(subscription_);
}

void BuyCoinsBar::OnButtonPressed() {
    if (scene)
        scene->OpenPopup("Popups/BuyCoinsPopup");
}

}  // namespace shell
