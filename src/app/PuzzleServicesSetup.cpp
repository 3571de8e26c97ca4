/*
 * Fills the hooks that the puzzle calls with small functions that reach into the shell and SDK
 * layers. No function captures anything: each looks up the static managers when it is called, so
 * installing does not need them to exist yet. While a manager is absent, the actions that go
 * through it do nothing and the selected level reads as 1.
 */
#include "app/PuzzleServicesSetup.h"

#include "Vantro/Scripts/Ad/VTRewardAd.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "Vantro/Scripts/VantroEvent.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "puzzle/PuzzleServices.h"
#include "shell/CoinsSystem.h"
#include "shell/LivesSystem.h"
#include "shell/Loader.h"
#include "shell/TapstackManager.h"
#include "shell/TouchManager.h"

namespace app {

using puzzle::PuzzleServices;

void InstallPuzzleServices() {
    // The switch is read at each call, not copied here, so a later change of it reaches the
    // puzzle.
    PuzzleServices::cashRewardsOn = [] { return VantroAdManager::showOnlineEarning; };
    PuzzleServices::selectedLevel = [] {
        return TapstackManager::instance ? TapstackManager::instance->lastSelectedLevel : 1;
    };
    PuzzleServices::nextLevelUnlocked = [] {
        if (TapstackManager::instance)
            TapstackManager::instance->unlockedNextLevel = true;
    };
    PuzzleServices::playNextLevel = [] {
        if (TapstackManager::instance)
            TapstackManager::instance->PlayNextLevel();
    };
    PuzzleServices::addManagerLoader = [] {
        engine::World::Get().Create("Loader")->AddComponent<Loader>();
    };
    // Both the manager and its livesSystem must exist; otherwise no life is taken and the caller
    // is not told.
    PuzzleServices::loseLife = [] {
        if (TapstackManager::instance && TapstackManager::instance->livesSystem)
            TapstackManager::instance->livesSystem->RemoveLife();
    };
    PuzzleServices::coinBalance = [] { return CoinsSystem::Balance(); };
    // Returns nothing, so the puzzle cannot learn from this call whether coins were taken. Without
    // a coinsSystem it does nothing, while coinBalance still answers, as it asks CoinsSystem
    // directly.
    PuzzleServices::spendCoins = [](int amount) {
        if (TapstackManager::instance && TapstackManager::instance->coinsSystem)
            TapstackManager::instance->coinsSystem->SpendCoins(amount);
    };
    PuzzleServices::releaseTouch = [] {
        if (TouchManager::instance)
            TouchManager::instance->isTouchNow = false;
    };
    PuzzleServices::showRewardedVideo = [](std::function<void()> watched) {
        // Named, so that its click and show are reported as design events, not as errors.
        VTRewardAd::ShowRV(VantroEvent::revive, std::move(watched), nullptr, true);
    };
    PuzzleServices::reportShown = [](const std::string& extras) {
        VantroAnalyticsManager::App_Fun_Show(extras);
    };
    PuzzleServices::reportOperation = [](const std::string& operation, const std::string& extras) {
        VantroAnalyticsManager::App_Operation(operation, extras);
    };
}

}  // namespace app
