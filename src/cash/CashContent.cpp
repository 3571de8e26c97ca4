/*
 * Connects the app's scene and request hooks to the cash layer, mostly by passing each call on to
 * the part concerned. The home and map additions depend on showOnlineEarning, while wins, goal
 * changes and give-up notices reach GameSceneCash only when its instance exists.
 */
#include "cash/CashContent.h"

#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "cash/CashScreens.h"
#include "cash/CashTemplates.h"
#include "cash/envelopes/HongbaoGuidePopup.h"
#include "cash/scene/GameSceneCash.h"
#include "cash/scene/HomeSceneCashButtons.h"
#include "cash/wallet/WalletModel.h"
#include "cash/wallet/WalletOrders.h"
#include "cash/withdrawals/WithdrawalScreen.h"
#include "engine/Prefs.h"
#include "shell/HomeScene.h"
#include "shell/LevelScene.h"

using earning::GaveUpRequest;
using shell::HomeScene;
using shell::LevelScene;
using vantro::VantroAdManager;

namespace cash {

namespace {
// The map's balance strip: just under its top bar (120 high at the top of the 1280 canvas).
constexpr float kMapBalancesY = 492;
}  // namespace

void RegisterCashContent() {
    CashTemplates::Register();
    CashScreens::Register();
}

// The flag must be set before CashScreens::StartIn, which reads it to tell the timed envelopes
// whether the guide is finished: on level 2 they already get true.
void CashSceneParts::GameSceneStarted(puzzle::GameScene& scene) {
    // A level above the first finishes the red-envelope guide unseen.
    if (GameSceneCash::SelectedLevel() > 1)
        engine::Prefs::SetInt("isHongbaoGuideFinish", 1);
    GameSceneCash::StartIn(scene);
    CashScreens::StartIn(scene);
}

void CashSceneParts::HomeSceneStarted(HomeScene& scene) {
    if (VantroAdManager::showOnlineEarning)
        HomeSceneCashButtons::InstallIn(scene);
}

// The top bar's lower edge is at 640 - 120 = 520; a strip 48 high centred on 492 reaches up to
// 516, just below it.
void CashSceneParts::LevelSceneStarted(LevelScene& scene) {
    if (VantroAdManager::showOnlineEarning && scene.canvas)
        CashTemplates::PlaceBalanceDisplay(scene.canvas, kMapBalancesY);
}

bool CashSceneParts::LevelWon(puzzle::GameScene&) {
    return GameSceneCash::instance && GameSceneCash::instance->LevelWon();
}

void CashSceneParts::GoalChanged(bool completed) {
    if (GameSceneCash::instance)
        GameSceneCash::instance->GoalChanged(completed);
}

// The wallet model is told just the id and the cash scene just the path; the others get the whole
// notice.
void CashSceneParts::RequestGaveUp(const GaveUpRequest& gaveUp) {
    HongbaoGuidePopup::RequestGaveUp(gaveUp);
    WalletModel::Get().RequestGaveUp(gaveUp.id);
    WalletOrders::RequestGaveUp(gaveUp);
    WithdrawalScreen::RequestGaveUp(gaveUp);
    if (GameSceneCash::instance)
        GameSceneCash::instance->RequestGaveUp(gaveUp.path);
}

}  // namespace cash
