/*
 * Keeps the lives number, the heart and the time text in step with the lives system through two
 * callbacks. One carries the time left and the lives, the other only the lives, and then the full
 * text replaces the countdown.
 */
#include "shell/BuyLivesBar.h"

#include <cstdio>

#include "engine/Texts.h"
#include "shell/TapstackManager.h"
#include "ui/BaseScene.h"

namespace shell {

namespace {
LivesSystem* Lives() {
    return TapstackManager::instance ? TapstackManager::instance->livesSystem : nullptr;
}
}  // namespace

std::string BuyLivesBar::CountdownText(LivesSystem::Seconds timeSpan) {
    // A negative span shows as 00:00. Minutes do not roll over into hours: 125 seconds give 02:05
    // and 3700 seconds give 61:40.
    const long long total = std::max<long long>(timeSpan.count(), 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
    return text;
}

void BuyLivesBar::Start() {
    LivesSystem* lives = Lives();
    if (!lives)
        return;
    subscription_ = lives->Subscribe(
        [this](LivesSystem::Seconds timeSpan, int n) {
            ShowLives(n);
            if (timeText)
                timeText->text = CountdownText(timeSpan);
        },
        [this](int n) {
            ShowLives(n);
            if (timeText)
                timeText->text = engine::Texts::Get("lives.full");
        });
}

void BuyLivesBar::OnDestroy() {
    // Both callbacks hold `this`, so they must be removed before the bar goes away.
    if (LivesSystem* lives = Lives(); lives && subscription_)
        lives->Unsubscribe(subscription_);
}

void BuyLivesBar::ShowLives(int lives) {
    if (livesText)
        livesText->text = std::to_string(lives);
    if (lifeIcon)
        lifeIcon->sprite = lives > 0 ? "Heart" : "HeartOff";
}

void BuyLivesBar::OnButtonPressed() {
    // At `maxLives` or above a press does nothing.
    if (scene && TapstackManager::instance &&
        LivesSystem::Lives() < TapstackManager::instance->gameConfig.maxLives)
        scene->OpenPopup("Popups/BuyLivesPopup");
}

}  // namespace shell
