#include "cash/scene/GameSceneCash.h"

#include "OnlineEarningFramework/Scripts/Post/AppStartPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaPost.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginPost.h"
#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowPost.h"
#include "Vantro/Scripts/Ad/NativeAndBannerController.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "cash/CashTemplates.h"
#include "cash/marquee/MarqueeBigPopup.h"
#include "cash/marquee/WLMSManager.h"
#include "cash/shared/CashReply.h"
#include "cash/wallet/HongbaoLocks.h"
#include "cash/wallet/UserCoinInfoManager.h"
#include "cash/wallet/WalletModel.h"
#include "cash/withdrawals/WithdrawalScreen.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "puzzle/GameScene.h"
#include "shell/TapstackManager.h"

using earning::AppStartData;
using earning::AppStartPost;
using earning::GameUserInfoData;
using earning::GameUserInfoPost;
using earning::UserCornucopiaPost;
using earning::WechatLoginData;
using earning::WechatLoginPost;
using earning::WithdrawLargeMountShowData;
using earning::WithdrawLargeMountShowPost;
using shell::TapstackManager;
using vantro::NativeAndBannerController;
using vantro::VanTroCurrentcyAdSingle;

namespace cash {

using engine::Prefs;

namespace {

constexpr const char* kVisitorLoginKind = "2";

}  // namespace

int GameSceneCash::SelectedLevel() {
    return TapstackManager::instance ? TapstackManager::instance->lastSelectedLevel : 1;
}

GameSceneCash* GameSceneCash::StartIn(puzzle::GameScene& scene) {
    auto* cash = scene.gameObject->AddComponent<GameSceneCash>();
    cash->scene = &scene;
    if (scene.canvas)
        scene.OnlineEarningContents.push_back(
            CashTemplates::PlaceBalanceDisplay(scene.canvas, scene.layout.balance.centre));
    cash->Begin();
    return cash;
}

uint64_t GameSceneCash::SceneId() const {
    return gameObject->Id();
}

std::function<void()> GameSceneCash::WhileRunning(std::function<void(GameSceneCash&)> action) {
    return [id = SceneId(), action = std::move(action)] {
        if (instance && instance->SceneId() == id)
            action(*instance);
    };
}

void GameSceneCash::Begin() {
    // A lock left by an earlier level must not hold this one.
    HongbaoLocks::Reset();
    if (!NativeAndBannerController::Existing())
        gameObject->AddComponent<NativeAndBannerController>();
    if (SelectedLevel() <= 1)
        UserCoinInfoManager::RefreshShown();
    // Requests that carry the token wait for the visitor login, so that none goes out with
    // the token of before the login.
    loginPending_ = Prefs::GetInt("isLoginedWhenisVisitor", 0) == 0 && WechatLoginPost::instance;
    if (loginPending_)
        WechatLoginPost::instance->PostWWW(Bound(&GameSceneCash::recordLogin));
    if (Prefs::GetInt("isHongbaoGuideFinish", 0) == 1) {
        // The login's reply asks for the cornucopia itself. The marquee's first request waits one
        // interval, by when the login has answered.
        if (!loginPending_)
            RequestCornucopia();
        gameObject->StartTask(MarqueeCountDown());
        WhenLoggedIn(WhileRunning([](GameSceneCash& cash) {
            if (GameUserInfoPost::instance)
                GameUserInfoPost::instance->PostWWW(cash.Bound(&GameSceneCash::userInfo));
            if (AppStartPost::instance)
                AppStartPost::instance->PostWWW(cash.Bound(&GameSceneCash::AppStartInfo));
        }));
    }
    Prefs::SetInt("CashPopupIsUp", 0);
}

void GameSceneCash::RequestCornucopia() {
    if (UserCornucopiaPost::instance)
        UserCornucopiaPost::instance->PostWWW(Bound(&GameSceneCash::enableLevelHongbao));
}

void GameSceneCash::OnApplicationQuit() {
    HongbaoLocks::Reset();
    for (const char* key :
         {"OnlineHongbaoFirstShowOnStartGame", "CashHongbaoCountDown", "OnlineHongbaoRemainTimes",
          "OnlineHongbaoCountDown", "PiggyBankOpenThisTime", "PiggyBankWithdrawalToday"})
        Prefs::SetInt(key, 0);
    Prefs::Save();
}

void GameSceneCash::WhenLoggedIn(std::function<void()> step) {
    if (loginPending_)
        afterLogin_.push_back(std::move(step));
    else
        step();
}

void GameSceneCash::LoginAnswered(bool recorded) {
    if (!loginPending_)
        return;
    loginPending_ = false;
    // Without a login reply the stored token serves, as before the login.
    if (!recorded && Prefs::GetInt("isHongbaoGuideFinish", 0) == 1)
        RequestCornucopia();
    auto steps = std::move(afterLogin_);
    afterLogin_.clear();
    for (auto& step : steps)
        step();
}

void GameSceneCash::recordLogin(const WechatLoginData& data) {
    if (data.code == WechatLoginPost::kBoundToWeChat) {
        // The requests that waited go out with the stored token; the WeChat login brings the
        // member's own.
        LoginAnswered(false);
        OfferWeChatLogin();
        return;
    }
    if (!data.data) {
        LoginAnswered(false);
        return;
    }
    const auto& login = *data.data;
    // A reply without a token keeps the stored one.
    if (!login.token.empty())
        Prefs::SetString("localToken", login.token);
    const std::string token = Prefs::GetString("localToken", "0");
    Prefs::SetInt("isLoginedWhenisVisitor", !token.empty() && token != "0" ? 1 : 0);
    RequestCornucopia();
    gameObject->StartTask(MarqueeCountDown());
    const std::string memberId = std::to_string(login.member_id);
    VanTroCurrentcyAdSingle sdk;
    sdk.finderAppLog(memberId);
    sdk.reyunSetLoginSuccessBusiness(memberId, kVisitorLoginKind);
    sdk.reyunSetRegisterWithAccountID(memberId, kVisitorLoginKind);
    LoginAnswered(true);
}

void GameSceneCash::OfferWeChatLogin() {
    // The SDK asks the player to log in by WeChat and the binding's reply brings the member's
    // token; a refusal sends nothing, and the next level start offers it again.
    WithdrawalScreen::BindWallet([] {
        Prefs::SetInt("isLoginedWhenisVisitor", 1);
        WalletModel::Get().RefreshFromServer();
    });
}

void GameSceneCash::userInfo(const GameUserInfoData& data) {
    WalletModel::Get().ApplyUserInfo(data);
}

void GameSceneCash::AppStartInfo(const AppStartData& data) {
    engine::Log::Debug(data.data ? "app start settings arrived" : "app start reply without data");
}

void GameSceneCash::RequestGaveUp(const std::string& path) {
    if (path == WechatLoginPost::kPath)
        LoginAnswered(false);
    if (path == UserCornucopiaPost::kPath && awaitingGuideReply_) {
        awaitingGuideReply_ = false;
        OpenWinPopup();
    }
}

engine::Task GameSceneCash::MarqueeCountDown() {
    while (true) {
        // The interval is read when the wait begins: a switch of the interval does not shorten
        // a wait already running.
        co_await engine::Wait(WLMSManager::instance ? WLMSManager::instance->WLMSInterval()
                                                    : WLMSManager::kGameDefault);
        if (WithdrawLargeMountShowPost::instance)
            WithdrawLargeMountShowPost::instance->PostWWW(Bound(&GameSceneCash::WLMS));
    }
}

void GameSceneCash::WLMS(const WithdrawLargeMountShowData& data) {
    MarqueeBigPopup::Show(data);
}

}  // namespace cash
