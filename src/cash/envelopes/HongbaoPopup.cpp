/*
 * Takes one envelope from its closed view to the reward view and on to the withdrawal screen. The
 * open button plays a video, the video's callback sends the reward request, and the reply is
 * applied to the wallet model before the popup shows the amounts and the progress recomputed from
 * the new balance. Advert labels, event id and pending action all follow from two mode flags, so
 * the opener has to settle these before the envelope is opened. Replies look the popup up by
 * object id and skip the display when it is gone.
 */
#include "cash/envelopes/HongbaoPopup.h"

#include "OnlineEarningFramework/Scripts/Post/CoinRewardPost.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "Vantro/Scripts/Ad/NativeAndBannerController.h"
#include "Vantro/Scripts/Ad/VTRewardAd.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "cash/marquee/WLMSManager.h"
#include "cash/shared/CashReply.h"
#include "cash/shared/CashTexts.h"
#include "cash/shared/CashUi.h"
#include "cash/shared/SliderBar.h"
#include "cash/withdrawals/WithdrawalHongbaoPopup.h"
#include "engine/ComponentRef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "shell/TouchManager.h"
#include "ui/BaseScene.h"

using earning::CoinRewardData;
using earning::CoinRewardPost;
using earning::GameGoodsData;
using earning::GameGoodsPost;
using earning::UserCornucopiaData;
using shell::TouchManager;
using vantro::NativeAndBannerController;
using vantro::VantroAdManager;
using vantro::VTRewardAd;

namespace cash {

using engine::GameObject;
using engine::Prefs;

namespace {

// The strings follow the field order of ModeLabels: banner, video, native, event id.
constexpr HongbaoPopup::ModeLabels kLevel{"LevelEnvelopeBanner", "LevelEnvelopeReward",
                                          "LevelEnvelopeOpenNative", "pass_bag"};
constexpr HongbaoPopup::ModeLabels kLucky{"LuckyEnvelopeBanner", "LuckyEnvelopeReward",
                                          "LuckyEnvelopeOpenNative", "luck_bag"};
constexpr HongbaoPopup::ModeLabels kOnline{"OnlineEnvelopeBanner", "OnlineEnvelopeReward",
                                           "OnlineEnvelopeOpenNative", "online_bag"};
constexpr int kRewardAdType = 1;

NativeAndBannerController* Adverts() {
    return NativeAndBannerController::Existing();
}

void SetMarqueeToGame() {
    if (WLMSManager::instance)
        WLMSManager::instance->setGame();
}

void SetMarqueeToOther() {
    if (WLMSManager::instance)
        WLMSManager::instance->setOther();
}

}  // namespace

HongbaoPopup::ModeLabels HongbaoPopup::Labels() const {
    if (nowIsOnlineHongbao)
        return kOnline;
    return isLevelOrLucky ? kLevel : kLucky;
}

// Must test the flags in the same order as Labels(), or the request would be sent with one mode's
// event id while another mode's action is marked pending.
WalletModel::Action HongbaoPopup::RewardAction() const {
    if (nowIsOnlineHongbao)
        return WalletModel::Action::OnlineReward;
    return isLevelOrLucky ? WalletModel::Action::LevelReward : WalletModel::Action::LuckyReward;
}

void HongbaoPopup::WalletChanged() {
    // rewardRequested_ keeps the button waiting even after the request has finished without a
    // usable reward, since a further press would be refused anyway.
    if (OpenPop)
        CashUi::ShowWaiting(OpenPop->Find("Open"),
                            rewardRequested_ || WalletModel::Get().Pending(RewardAction()));
}

void HongbaoPopup::Start() {
    SetShown(OpenPop, true);
    SetShown(RewardPop, false);
    // The opener's setup may already have called refresh, so the area follows progress_ and is not
    // simply hidden.
    ShowProgressArea(progress_.has_value());
    CashRewardPopup::Start();
}

void HongbaoPopup::ShowProgressArea(bool shown) {
    // Opened without the wallet (from the home screen) the bar would stand empty and mute.
    if (ProgressSlider)
        SetShown(ProgressSlider->gameObject, shown);
    if (ProgressText)
        SetShown(ProgressText->gameObject, shown);
}

void HongbaoPopup::LevelOrLuckyBackground(bool isLevel) {
    isLevelOrLucky = isLevel;
    // The two conditions are exact opposites, so one background is chosen for each combination of
    // flags. An online envelope uses the lucky one whatever isLevel says.
    SetShown(LevelBackground, !nowIsOnlineHongbao && isLevel);
    SetShown(LuckyBackground, nowIsOnlineHongbao || !isLevel);
    SetPlacementLabel(Labels().banner);
    if (NativeAndBannerController* adverts = Adverts())
        adverts->playBanner();
}

void HongbaoPopup::refresh(const UserCornucopiaData& data) {
    if (!data.data || !data.data->wallet)
        return;
    progress_ = *data.data->wallet;
    ShowProgressArea(true);
    ShowProgress(*progress_);
}

void HongbaoPopup::ShowProgress(const EnvelopeProgress::Wallet& wallet) {
    // Reaching the option exactly is enough: with next_goods_coin at 3000 the tip is hidden at
    // 2999 and shown at 3000.
    SetShown(WithdrawalTip, WalletModel::Get().Hongbao() >= wallet.next_goods_coin);
    // A progress outside 0 to 1 (a full bar is sent as 100) is no fraction to show: the bar
    // stays as it was.
    const bool inRange = wallet.progress >= 0 && (wallet.progress <= 1 || wallet.progress == 100);
    if (!inRange)
        engine::Log::Warn("cornucopia progress " + std::to_string(wallet.progress) +
                          " refused: outside 0 to 1");
    else if (ProgressSlider)
        ProgressSlider->Set(wallet.progress < 1 ? 1 : 100, wallet.progress);
    // Written even when the bar's value was refused, so the line can be newer than the bar.
    if (ProgressText)
        ProgressText->text = EnvelopeProgress::Line(wallet);
}

void HongbaoPopup::OnOpenHongbaoButtonPressed() {
    if (rewardRequested_ || WalletModel::Get().Pending(RewardAction()))
        return;
    SetPlacementLabel(Labels().video);
    const uint64_t id = gameObject->Id();
    VTRewardAd::ShowRV(
        "",
        [id] {
            if (HongbaoPopup* popup = Alive<HongbaoPopup>(id))
                popup->ChangeHongbaoStep();
        },
        nullptr, true);
}

void HongbaoPopup::ChangeHongbaoStep() {
    if (nowIsOnlineHongbao) {
        // Stored before the request goes out, so the watched video is remembered whatever becomes
        // of the reward or of this popup.
        Prefs::SetInt("OnlineHongbaoRVShowed", 1);
        Prefs::SetInt("OnlineHongbaoRVShowedInterval", 1);
    }
    if (NativeAndBannerController* adverts = Adverts())
        adverts->hideBanner();
    WalletModel& wallet = WalletModel::Get();
    const WalletModel::Action action = RewardAction();
    // Start has to be the last test because it claims the action in the wallet model. Claimed
    // ahead of a check that then fails, the action would stay pending with no request to finish
    // it, and the open button would keep refusing presses.
    if (rewardRequested_ || !CoinRewardPost::instance || !wallet.Start(action))
        return;
    rewardRequested_ = true;
    const uint64_t id = gameObject->Id();
    // The request id is known once it is sent, before any reply can come.
    auto requestId = std::make_shared<std::string>();
    CoinRewardPost::instance->PostWWW(
        [id, action, requestId](const CoinRewardData& reply) {
            WalletModel& model = WalletModel::Get();
            model.FinishRequest(action, *requestId);
            // Applied before the popup is looked up, so the balance grows even if the envelope was
            // closed while waiting. A reply the model does not apply leaves the closed view in
            // place and has the balances fetched again.
            if (!model.ApplyReward(reply, *requestId)) {
                model.RefreshFromServer();
                return;
            }
            if (HongbaoPopup* popup = Alive<HongbaoPopup>(id))
                popup->refreshOnGetReward(reply);
        },
        Labels().eventId, AdValue(), kRewardAdType);
    *requestId = WalletModel::SentRequestId();
    wallet.SetRequestId(action, *requestId);
}

void HongbaoPopup::refreshOnGetReward(const CoinRewardData& data) {
    if (!data.data)
        return;
    const auto& reward = *data.data;
    SetShown(OpenPop, false);
    SetShown(RewardPop, true);
    if (ProgressSlider && ProgressSliderSecondPosition)
        ProgressSlider->gameObject->SetPosition(ProgressSliderSecondPosition->Position());
    if (HongbaoCountText)
        HongbaoCountText->text = CashTexts::RewardYuan(reward.amount);
    if (GoldCountText)
        GoldCountText->text = "+" + std::to_string(reward.ingot);
    // The progress as it stands after the reward, which the model has applied by now.
    if (progress_)
        ShowProgress(EnvelopeProgress::AtBalance(*progress_, WalletModel::Get().Hongbao()));
    SetPlacementLabel(Labels().native);
    if (NativeAndBannerController* adverts = Adverts())
        adverts->playNative();
    // The online envelope's opener hides its button and starts its pause here, so a video whose
    // reward did not arrive does neither through this callback.
    if (OnlineHongbaoCallback)
        OnlineHongbaoCallback();
}

// Unlike the close button of the closed envelope, this one arms no second chance: the reward has
// been shown.
void HongbaoPopup::OnGetRewardOrCloseGetReward() {
    if (NativeAndBannerController* adverts = Adverts())
        adverts->hideNative();
    Close();
}

void HongbaoPopup::OnCloseButtonPressed() {
    // Arms the floating lucky envelope, so the key must stay equal to FloatHongbaoManager::kArmed.
    // The lucky and online openers pass false to LevelOrLuckyBackground, so turning down one of
    // their envelopes does not arm another.
    if (isLevelOrLucky)
        Prefs::SetInt("LastLevelNotOpenReward", 1);
    if (NativeAndBannerController* adverts = Adverts())
        adverts->hideBanner();
    Close();
}

void HongbaoPopup::OnWithdrawalButtonPressed() {
    if (!VantroAdManager::showOnlineEarning || !TouchManager::instance ||
        TouchManager::instance->isTouchNow || !GameGoodsPost::instance)
        return;
    TouchManager::instance->resetIsTouchNow();
    const uint64_t id = gameObject->Id();
    GameGoodsPost::instance->PostWWW([id](const GameGoodsData& reply) {
        if (HongbaoPopup* popup = Alive<HongbaoPopup>(id))
            popup->enableWithdrawalHongbao(reply);
    });
}

void HongbaoPopup::enableWithdrawalHongbao(const GameGoodsData& data) {
    if (!parentScene)
        return;
    // A refused list opens no empty screen: the refusal is said here.
    if (!CashReply::Usable(data)) {
        CashReply::SayRefusal(data, CashTexts::NoAnswer());
        return;
    }
    const uint64_t id = gameObject->Id();
    // Runs when the withdrawal screen closes, possibly after this popup is gone, so it captures
    // the id and not the object. The marquee returns to its game setting either way.
    auto showAgain = [id] {
        SetMarqueeToGame();
        if (GameObject* obj = engine::World::Get().FindById(id))
            obj->SetActive(true);
    };
    parentScene->OpenPopup<WithdrawalHongbaoPopup>(
        WithdrawalHongbaoPopup::kTemplate,
        [id, showAgain, data](WithdrawalHongbaoPopup* withdrawal) {
            withdrawal->refresh(data);
            // Hidden and not closed, so the same view can come back afterwards and the handlers in
            // onClose, such as the release of the level locks, do not run yet.
            if (GameObject* obj = engine::World::Get().FindById(id))
                obj->SetActive(false);
            SetMarqueeToOther();
            withdrawal->onClose.push_back(showAgain);
        });
}

}  // namespace cash
