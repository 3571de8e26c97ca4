/*
 * Shows the coin balance and keeps it current: Start writes it once and subscribes to changes, and
 * OnDestroy ends the subscription.
 */
#include "shell/BuyCoinsBar.h"

#include "shell/CoinsSystem.h"
#include "shell/TapstackManager.h"
#include "ui/BaseScene.h"

namespace {
CoinsSystem* Coins() {
    return TapstackManager::instance ? TapstackManager::instance->coinsSystem : nullptr;
}
}  // namespace

std::string BuyCoinsBar::FormatCoins(int coins) {
    // Widened before negating, since the lowest int has no positive counterpart in int.
    const std::string digits = std::to_string(coins < 0 ? -static_cast<long long>(coins) : coins);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the digits left are 6 at i = 1 and 3 at i = 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return coins < 0 ? "-" + out : out;
}

void BuyCoinsBar::Start() {
    if (coinsText)
        coinsText->text = FormatCoins(CoinsSystem::Balance());
    if (CoinsSystem* coins = Coins())
        subscription_ = coins->Subscribe([this](int balance) {
            if (coinsText)
                coinsText->text = FormatCoins(balance);
        });
}

void BuyCoinsBar::OnDestroy() {
    // The callback holds this object's pointer, so it must not outlive the bar.
    if (CoinsSystem* coins = Coins(); coins && subscription_)
        coins->Unsubscribe(subscription_);
}

void BuyCoinsBar::OnButtonPressed() {
    if (scene)
        scene->OpenPopup("Popups/BuyCoinsPopup");
}
