/*
 * Adds the shell's part to the scripted driver: a state provider, the start and clock commands,
 * and the button names that help lists. The commands work on the same static managers and world as
 * the game, and start steps the app itself until the first level is on screen. The button lists
 * are information for help only; adding a name here does not make a button pressable.
 */
#include <string>
#include <vector>

#include "app/DriverSetup.h"
#include "app/ScriptDriver.h"
#include "engine/LocalClock.h"
#include "engine/World.h"
#include "shell/AppStart.h"
#include "shell/BackgroundMusic.h"
#include "shell/CoinsSystem.h"
#include "shell/LevelScene.h"
#include "shell/LivesSystem.h"
#include "shell/TapstackManager.h"
#include "ui/BaseScene.h"

using shell::BackgroundMusic;
using shell::CoinsSystem;
using shell::LevelScene;
using shell::LivesSystem;
using shell::StartApp;
using shell::TapstackManager;
using ui::BaseScene;

namespace app {

using Json = ScriptDriver::Json;
using Args = ScriptDriver::Args;

namespace {

// Longest wait for the start-up fade; it takes one second.
constexpr double kStartTimeout = 5.0;

// Searches the roots in their order and returns the first BaseScene found in one of them or its
// children; null when there is none.
BaseScene* FindScene() {
    for (const auto& root : engine::World::Get().Roots())
        if (auto* scene = root->GetComponentInChildren<BaseScene>())
            return scene;
    return nullptr;
}

void AddShellState(Json& s) {
    s["lives"] = LivesSystem::Lives();
    const LivesSystem* lives =
        TapstackManager::instance ? TapstackManager::instance->livesSystem : nullptr;
    // The key is always written, with null when no countdown runs or there is no lives system, so
    // scripts can read it without testing for it.
    if (lives && lives->runningCountdown)
        s["nextLifeIn"] = lives->timeSpan.count();
    else
        s["nextLifeIn"] = nullptr;
    // Coins and popups are filled in only when an earlier provider has not set them. The order of
    // registration therefore decides whose value is shown.
    if (!s.contains("coins"))
        s["coins"] = CoinsSystem::Balance();
    if (!s.contains("popups")) {
        const BaseScene* scene = FindScene();
        s["popups"] = scene ? scene->OpenPopupPaths() : std::vector<std::string>{};
    }
    // Unlike nextLifeIn, this field and musicMuted are left out altogether while their source does
    // not exist.
    if (TapstackManager::instance)
        s["lastSelectedLevel"] = TapstackManager::instance->lastSelectedLevel;
    if (BackgroundMusic::instance && BackgroundMusic::instance->audioSource)
        s["musicMuted"] = BackgroundMusic::instance->audioSource->mute;
    // The cast gives null both for no scene and for a scene of another kind, so these two fields
    // appear only on the level map.
    if (const auto* map = dynamic_cast<const LevelScene*>(FindScene())) {
        s["currentLevel"] = LevelScene::CurrentLevel();
        s["avatarInPlace"] = map->avatarInPlace;
    }
}

// Counts from 1 and includes count: "Buy" and 6 give Buy1 to Buy6. A count of 0 gives an empty
// list.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(prefix + std::to_string(i));
    return names;
}

}  // namespace

void RegisterShellDriverCommands(ScriptDriver& d) {
    d.AddStateProvider(AddShellState);
    // Launches as the app does and waits until the fade into the level is over.
    d.AddCommand("start", "start", [&d](const Args& a) {
        ScriptDriver::ExpectArgs(a, 0, "start");
        // A living manager means the app was launched before, so a second start is refused.
        if (TapstackManager::instance)
            throw ScriptDriver::Error("the app is running already");
        if (!StartApp())
            throw ScriptDriver::Error(TapstackManager::startError.empty()
                                          ? "the app did not start"
                                          : TapstackManager::startError);
        // Steps about 300 frames at most, as 5 seconds are counted in sixtieths. Both tests are
        // needed, since the game scene can be active while the Transition object is still there.
        // When the time runs out the loop just ends, and the scene field of the reply shows where
        // the app stands.
        for (double t = 0; t < kStartTimeout; t += 1.0 / 60) {
            d.App().Step();
            if (engine::World::Get().ActiveScene() == "GameScene" &&
                !engine::World::Get().FindByName("Transition"))
                break;
        }
        return Json{{"started", true},
                    {"level", TapstackManager::instance->lastSelectedLevel},
                    {"scene", engine::World::Get().ActiveScene()}};
    });
    d.AddCommand("clock", "clock YYYY-MM-DDTHH:MM:SS", [](const Args& a) {
        ScriptDriver::ExpectArgs(a, 1, "clock YYYY-MM-DDTHH:MM:SS");
        // The text is parsed before the clock is touched, so a bad time leaves the clock as it
        // was.
        const auto at = engine::DateTime::ParseIso(a[0]);
        if (!at)
            throw ScriptDriver::Error("clock needs YYYY-MM-DDTHH:MM:SS, got \"" + a[0] + "\"");
        engine::LocalClock::Set(*at);
        return Json{{"clock", at->ToIso()}};
    });
    // The fold-out menu's buttons are pressable while it is open (Gear opens it); the cash
    // layer's buttons are there while the cash-reward switch is on.
    d.AddButtons("HomeScene",
                 {"Play", "Sound", "Music", "Settings", "Gear", "Vibration", "Privacy", "FollowUs",
                  "Agreement", "Hongbao", "Lucky", "Guide", "CashHongbao", "CashWithdrawal",
                  "WithdrawalHongbao", "PiggyBank", "Request", "UserInfo"});
    d.AddButtons("Vantro/FollowUsView", {"Link", "Ok"});
    // One name per level from Level1 up to kLastLevel, followed by the map's three fixed buttons,
    // so the list follows the constant when levels are added.
    std::vector<std::string> map = Numbered("Level", TapstackManager::kLastLevel);
    map.insert(map.end(), {"Lives", "Coins", "Home"});
    d.AddButtons("LevelScene", map);
    d.AddButtons("Popups/AlertPopup", {"Ok", "Close"});
    d.AddButtons("Popups/GuidPopup", {"Close"});
    d.AddButtons("Popups/InGameSettingsPopup", {"Sound", "Music", "Vibration", "Exit", "Close"});
    d.AddButtons("Popups/ExitGamePopup", {"Exit", "Resume"});
    d.AddButtons("Popups/SettingsPopup",
                 {"Avatar0", "Avatar1", "Sound", "Music", "Notifications", "Save", "ResetProgress",
                  "Help", "Info", "Language", "Close"});
    d.AddButtons("Popups/StartGamePopup", {"Play", "Close"});
    // One buy button per shop row: six in the shipped configuration.
    std::vector<std::string> shop = Numbered("Buy", 6);
    shop.push_back("Close");
    d.AddButtons("Popups/BuyCoinsPopup", shop);
    d.AddButtons("Popups/BuyLivesPopup", {"Refill", "Close"});
}

}  // namespace app
