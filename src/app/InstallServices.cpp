/*
 * Connects the layers through tables of callbacks: the ui, puzzle, shell, post and cash tables are
 * filled here with functions that reach into other layers. InstallServices clears the tables
 * first, fills them layer by layer and logs the entries left empty. Most callbacks look up a
 * manager's `instance` when they are called, so the tables can be filled before the managers
 * exist, and a call made while one is absent does nothing or returns a fallback.
 */
#include "app/InstallServices.h"

#include <functional>
#include <utility>

#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "Vantro/Scripts/Ad/VTRewardAd.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "Vantro/Scripts/VantroEvent.h"
#include "cash/CashContent.h"
#include "cash/CashScreens.h"
#include "cash/envelopes/CashHongbaoManager.h"
#include "cash/envelopes/FloatHongbaoManager.h"
#include "cash/marquee/WLMSManager.h"
#include "cash/scene/CashServices.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/shared/CashRewardPopup.h"
#include "cash/shared/CashTexts.h"
#include "cash/shared/ToastPopup.h"
#include "cash/wallet/CheatUser.h"
#include "cash/wallet/CoinManager.h"
#include "cash/wallet/HongbaoLocks.h"
#include "cash/wallet/WalletModel.h"
#include "cash/wallet/WalletOrders.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "puzzle/PuzzleServices.h"
#include "shell/CoinsSystem.h"
#include "shell/LivesSystem.h"
#include "shell/Loader.h"
#include "shell/ShellServices.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"
#include "shell/TouchManager.h"
#include "ui/UiServices.h"

using earning::PostServices;
using shell::CoinsSystem;
using shell::Loader;
using shell::ShellServices;
using shell::SoundManager;
using shell::TapstackManager;
using shell::TouchManager;
using ui::UiServices;
using vantro::VantroAdManager;
using vantro::VantroAnalyticsManager;
using vantro::VantroEvent;
using vantro::VTRewardAd;

namespace app {

using cash::CashHongbaoManager;
using cash::CashRewardPopup;
using cash::CashSceneParts;
using cash::CashScreens;
using cash::CashServices;
using cash::CheatUser;
using cash::CoinManager;
using cash::FloatHongbaoManager;
using cash::GameSceneCash;
using cash::HongbaoLocks;
using cash::ToastPopup;
using cash::WalletModel;
using cash::WalletOrders;
using cash::WLMSManager;
using puzzle::PuzzleServices;

namespace {

// The shell's sound manager, while it lives.
void InstallUi(UiServices& ui) {
    // The name is passed on only while a sound manager lives; a sound asked for at another time is
    // dropped, not queued.
    ui.playSound = [](const std::string& name) {
        if (SoundManager::instance)
            SoundManager::instance->PlaySound(name, false);
    };
    // One callback serves both directions: `add` true registers the clips and false takes the same
    // clips out again.
    ui.registerSounds = [](const std::vector<engine::AudioClip>& clips, bool add) {
        if (SoundManager::instance)
            add ? SoundManager::instance->AddSounds(clips)
                : SoundManager::instance->RemoveSounds(clips);
    };
}

// The app manager, lives, coins, touch, rewarded videos, analytics and the cash-reward switch.
void InstallPuzzle(PuzzleServices& puzzle) {
    // The switch is read on each call and not copied at install time, so a change during the run
    // is seen by the puzzle layer.
    puzzle.cashRewardsOn = [] { return VantroAdManager::showOnlineEarning; };
    // Without an app manager the board still gets a level to play, number 1.
    puzzle.selectedLevel = [] {
        return TapstackManager::instance ? TapstackManager::instance->lastSelectedLevel : 1;
    };
    puzzle.nextLevelUnlocked = [] {
        if (TapstackManager::instance)
            TapstackManager::instance->unlockedNextLevel = true;
    };
    puzzle.playNextLevel = [] {
        if (TapstackManager::instance)
            TapstackManager::instance->PlayNextLevel();
    };
    // Each call creates another object named Loader; unlike its neighbours, this needs no manager
    // to be alive.
    puzzle.addManagerLoader = [] { engine::World::Get().Create("Loader")->AddComponent<Loader>(); };
    puzzle.loseLife = [] {
        // Both pointers are tested, as the manager can exist without its lives system; no life is
        // taken then. The coins system below is treated the same way.
        if (TapstackManager::instance && TapstackManager::instance->livesSystem)
            TapstackManager::instance->livesSystem->RemoveLife();
    };
    // The balance is asked of the class and not of the living manager, so it can be read even when
    // spendCoins has nothing to spend from.
    puzzle.coinBalance = [] { return CoinsSystem::Balance(); };
    puzzle.spendCoins = [](int amount) {
        if (TapstackManager::instance && TapstackManager::instance->coinsSystem)
            TapstackManager::instance->coinsSystem->SpendCoins(amount);
    };
    puzzle.releaseTouch = [] {
        if (TouchManager::instance)
            TouchManager::instance->isTouchNow = false;
    };
    puzzle.showRewardedVideo = [](std::function<void()> watched) {
        // Named, so that its click and show are reported as design events, not as errors.
        VTRewardAd::ShowRV(VantroEvent::revive, std::move(watched), nullptr, true);
    };
    puzzle.reportShown = [](const std::string& extras) {
        VantroAnalyticsManager::App_Fun_Show(extras);
    };
    puzzle.reportOperation = [](const std::string& operation, const std::string& extras) {
        VantroAnalyticsManager::App_Operation(operation, extras);
    };
}

// The toast, the envelope locks, the anti-fraud flag, the marquee, and on the host the
// anti-fraud user first and the coin and marquee managers and the touch guard last.
void InstallPost(PostServices& post) {
    // The server's message in the interface's language, else the game's own words for it.
    post.showToast = [](const std::string& message) {
        ToastPopup::Show(cash::CashTexts::ServerWords(message, cash::CashTexts::ServerRefused()));
    };
    // An open cash popup holds its locks until the player closes it, whatever a request does.
    post.releaseHeldLocks = [] {
        if (!CashRewardPopup::AnyOpen())
            HongbaoLocks::ReleaseHeld();
    };
    post.holdsLevel = [] {
        // A closed gate alone does not mean waiting: with a cash popup open it is the popup that
        // holds the locks, so this is false. The level is then held only if the game scene still
        // awaits its guide reply.
        const bool waitsOnRequest = !HongbaoLocks::GateOpen() && !CashRewardPopup::AnyOpen();
        return waitsOnRequest ||
               (GameSceneCash::instance && GameSceneCash::instance->AwaitingGuideReply());
    };
    // The result tells the caller whether the flag was delivered: false means that no CheatUser
    // existed to take it.
    post.storeAFSwitch = [](int afSwitch) {
        if (!CheatUser::instance)
            return false;
        CheatUser::instance->AFSwitch(afSwitch);
        return true;
    };
    post.marqueeIntervalsStored = [] {
        if (WLMSManager::instance)
            WLMSManager::instance->setGame();
    };
    // CheatUser gets its own step ahead of the other components, because storeAFSwitch can deliver
    // its value only once an instance exists.
    post.attachBeforeRequests = [](engine::GameObject& host) { host.AddComponent<CheatUser>(); };
    post.attachAfterClients = [](engine::GameObject& host) {
        // A new host starts a new run: nothing of an earlier one is in flight.
        WalletModel::Get().Reset();
        // Both resets come before the components are added, so that the new managers start on a
        // cleared wallet and not on the previous run's orders.
        WalletOrders::Reset();
        host.AddComponent<CoinManager>();
        host.AddComponent<WLMSManager>();
        host.AddComponent<TouchManager>();
    };
}

// The cash layer's part of the scenes, of the request machinery's give-up notice and of the
// end check after the locks, and its timed-envelope managers' offers.
void InstallCashScenes(PuzzleServices& puzzle, ShellServices& shell, PostServices& post,
                       CashServices& cash) {
    // These entries are plain functions, so no instance is tested here; whatever they need from
    // the scene they must look up themselves.
    puzzle.sceneStarted = CashSceneParts::GameSceneStarted;
    // The cash layer is told only whether the goal is completed; the goal's element is dropped,
    // which keeps that puzzle type out of its interface.
    puzzle.goalChanged = [](puzzle::GoalUiElement&, bool completed) {
        CashSceneParts::GoalChanged(completed);
    };
    puzzle.goalsPopupClosed = CashScreens::GoalsPopupClosed;
    puzzle.levelWon = CashSceneParts::LevelWon;
    shell.homeSceneStarted = CashSceneParts::HomeSceneStarted;
    shell.levelSceneStarted = CashSceneParts::LevelSceneStarted;
    // A reply can arrive after the board has been left, so the end check runs only while a game
    // scene exists.
    post.reCheckEndGame = [] {
        if (puzzle::GameScene::instance)
            puzzle::GameScene::instance->ReCheckEndGame();
    };
    post.requestGaveUp = CashSceneParts::RequestGaveUp;
    // False covers two cases, no manager at all and a manager that itself answers false, so the
    // caller can treat them alike.
    cash.showCashHongbaoPopup = [](GameSceneCash&) {
        return CashHongbaoManager::instance && CashHongbaoManager::instance->showCashHongbaoPopup();
    };
    // True says only that a manager was there to be asked; what OpenLuckyHongbao did is not
    // reported back.
    cash.openLuckyHongbao = [](GameSceneCash&) {
        if (!FloatHongbaoManager::instance)
            return false;
        FloatHongbaoManager::instance->OpenLuckyHongbao();
        return true;
    };
}

// Every layer's table with the name it is reported by.
std::vector<std::pair<const char*, engine::ServiceTable*>> Tables() {
    // The pointers go to the tables' single instances and own nothing. Clearing and checking both
    // walk this list, so a layer left out of it would keep old callbacks and its gaps would go
    // unreported. The order here is also the order of the report.
    return {{"ui", &UiServices::Get()},
            {"puzzle", &PuzzleServices::Get()},
            {"shell", &ShellServices::Get()},
            {"post", &PostServices::Get()},
            {"cash", &CashServices::Get()}};
}

}  // namespace

void InstallServices(GameParts parts) {
    // Clearing first matters when services are installed more than once: going from the full game
    // to Board would otherwise leave the cash callbacks of the first install in place.
    for (const auto& [layer, table] : Tables())
        table->Clear();
    InstallUi(UiServices::Get());
    InstallPuzzle(PuzzleServices::Get());
    InstallPost(PostServices::Get());
    // Board leaves the shell and cash tables empty, along with the scene entries of puzzle and
    // post. It returns before the check below, which would log each of these intended gaps as an
    // error.
    if (parts == GameParts::Board)
        return;
    InstallCashScenes(PuzzleServices::Get(), ShellServices::Get(), PostServices::Get(),
                      CashServices::Get());
    // A gap is logged and does not stop the start; one line per entry shows which assignment is
    // absent.
    for (const std::string& missing : MissingServices())
        engine::Log::Error("services: nothing installed for " + missing);
}

// Asks the tables afresh on each call, so the answer fits the latest install; after a Board
// install it lists the entries skipped there. Each name is the layer, a dot and the service, as in
// "puzzle.levelWon", and an empty list means that nothing is absent.
std::vector<std::string> MissingServices() {
    std::vector<std::string> missing;
    for (const auto& [layer, table] : Tables())
        for (const std::string& service : table->Missing())
            missing.push_back(std::string(layer) + "." + service);
    return missing;
}

}  // namespace app
