/*
 * Mirrors the lives system in a row of hearts and a countdown while the popup lives, and handles
 * the refill button. With enough coins the refill happens in place; otherwise this popup closes,
 * the coin shop opens, and closing the shop opens a new lives popup. Both subscription callbacks
 * go through ShowLives, which also decides whether the refill button can be pressed.
 */
#include "shell/BuyLivesPopup.h"

#include <algorithm>
#include <string>

#include "engine/Texts.h"
#include "shell/BuyLivesBar.h"
#include "shell/CoinsSystem.h"
#include "shell/LivesSystem.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"
#include "ui/BaseScene.h"

using ui::BaseScene;
using ui::Popup;

namespace shell {

void BuyLivesPopup::Start() {
    Popup::Start();
    TapstackManager* manager = TapstackManager::instance;
    if (!manager || !manager->livesSystem)
        return;
    if (costText)
        costText->text = std::to_string(manager->gameConfig.livesRefillCost);
    subscription_ = manager->livesSystem->Subscribe(
        [this](LivesSystem::Seconds timeSpan, int lives) {
            ShowLives(lives);
            if (timeText)
                timeText->text = BuyLivesBar::CountdownText(timeSpan);
        },
        [this](int lives) {
            ShowLives(lives);
            if (timeText)
                timeText->text = engine::Texts::Get("lives.full");
        });
}

void BuyLivesPopup::OnDestroy() {
    Popup::OnDestroy();
    if (TapstackManager::instance && TapstackManager::instance->livesSystem && subscription_)
        TapstackManager::instance->livesSystem->Unsubscribe(subscription_);
}

void BuyLivesPopup::ShowLives(int lives) {
    // Lights the hearts from the left: 3 lives give three lit and two unlit, and 7 lives light all
    // five.
    const int lit = std::min(lives, kLifeImages);
    for (int i = 0; i < kLifeImages; ++i)
        if (lifeImages[i])
            lifeImages[i]->sprite = i < lit ? "Heart" : "HeartOff";
    // The limit comes from the configuration, not from the number of heart images.
    if (refillButton && TapstackManager::instance)
        refillButton->interactable = lives < TapstackManager::instance->gameConfig.maxLives;
}

void BuyLivesPopup::OnRefillButtonPressed() {
    TapstackManager* manager = TapstackManager::instance;
    if (!manager || !manager->livesSystem)
        return;
    if (CoinsSystem::Balance() >= manager->gameConfig.livesRefillCost) {
        manager->livesSystem->RefillLives();
        if (coinParticles)
            coinParticles->Play();
        if (SoundManager::instance)
            SoundManager::instance->PlaySound("BuyPopButton");
        return;
    }
    // The scene is taken before Close, and the callbacks below capture it instead of `this`,
    // because they may run after this popup is gone.
    BaseScene* scene = LiveParentScene();
    Close();
    if (SoundManager::instance)
        SoundManager::instance->PlaySound("Button");
    if (!scene)
        return;
    scene->OpenPopup<Popup>("Popups/BuyCoinsPopup", [scene](Popup* shop) {
        // Runs however the shop was closed, whether or not coins were bought.
        shop->onClose.push_back([scene] { scene->OpenPopup("Popups/BuyLivesPopup"); });
    });
}

}  // namespace shell
