/*
 * Drives a three-step guide whose current step lives in the preferences and decides which panels
 * show and what the next button does. Step one's free opening and the close button's video both
 * lead to the same reward request. Its reply goes through the wallet model first, and when applied
 * it fills the reward texts and moves the guide to step two. An unusable reply or a given-up
 * request marks the guide as failed, which lets the close button end it. Asynchronous callbacks
 * find the popup again by its object id, because it may be gone by then.
 */
#include "cash/envelopes/HongbaoGuidePopup.h"

#include "OnlineEarningFramework/Scripts/Post/CoinRewardPost.h"
#include "Vantro/Scripts/Ad/VTRewardAd.h"
#include "cash/envelopes/EnvelopeProgress.h"
#include "cash/shared/CashReply.h"
#include "cash/shared/CashTexts.h"
#include "cash/shared/CashUi.h"
#include "cash/shared/SliderBar.h"
#include "cash/wallet/WalletModel.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"

using earning::CoinRewardData;
using earning::CoinRewardPost;
using earning::GaveUpRequest;
using earning::UserCornucopiaData;
using vantro::VTRewardAd;

namespace cash {

using engine::GameObject;
using engine::Prefs;

namespace {

constexpr const char* kStepKey = "GuideStep";
constexpr const char* kEventId = "pass_bag";
constexpr int kRewardAdType = 1;

}  // namespace

thread_local uint64_t HongbaoGuidePopup::awaitingReward_ = 0;

GuideStep HongbaoGuidePopup::StoredStep() {
    switch (Prefs::GetInt(kStepKey, 1)) {
        case 2:
            return GuideStep::two;
        case 3:
            return GuideStep::three;
        default:
            return GuideStep::one;
    }
}

void HongbaoGuidePopup::Start() {
    SetShown(CloseButton, false);
    // ShowStep writes the step back, so an unknown stored value is also repaired: a stored 7 reads
    // as step one and is saved as 1.
    ShowStep(StoredStep());
    gameObject->StartTask(ShowCloseButtonLater(this));
    CashRewardPopup::Start();
}

engine::Task HongbaoGuidePopup::ShowCloseButtonLater(HongbaoGuidePopup* self) {
    co_await engine::Wait(kCloseButtonDelay);
    SetShown(self->CloseButton, true);
}

void HongbaoGuidePopup::ShowStep(GuideStep step) {
    // Stored before the panels change, since the next button reads the step back from here. The
    // panel numbers run one behind the steps: step two shows RewardPop_1 but BlackCurtain_2 and
    // GuideText_2, together with the slider.
    Prefs::SetInt(kStepKey, static_cast<int>(step));
    SetShown(OpenPop, step == GuideStep::one);
    SetShown(RewardPop_1, step == GuideStep::two);
    SetShown(RewardPop_2, step == GuideStep::three);
    SetShown(ProgressSlider, step != GuideStep::one);
    SetShown(BlackCurtain_1, step == GuideStep::one);
    SetShown(BlackCurtain_2, step == GuideStep::two);
    SetShown(BlackCurtain_3, step == GuideStep::three);
    SetShown(GuideText_1, step == GuideStep::one);
    SetShown(GuideText_2, step == GuideStep::two);
    SetShown(GuideText_3, step == GuideStep::three);
}

void HongbaoGuidePopup::stepOne() {
    ShowStep(GuideStep::one);
}

void HongbaoGuidePopup::stepTwo() {
    ShowStep(GuideStep::two);
}

void HongbaoGuidePopup::stepThree() {
    ShowStep(GuideStep::three);
}

void HongbaoGuidePopup::refresh(const UserCornucopiaData& data) {
    if (!data.data || !data.data->wallet)
        return;
    progress_ = *data.data->wallet;
    // The maximum comes from the reply but the balance from the wallet model: at a balance of 1200
    // and a next option of 3000 the bar stands at 1200 of 3000.
    if (slider)
        slider->Set(progress_->next_goods_coin, WalletModel::Get().Hongbao());
    if (sliderText)
        sliderText->text = EnvelopeProgress::Line(*progress_);
}

void HongbaoGuidePopup::OnOpenButtonPressed() {
    OnNextButtonPressed();
}

void HongbaoGuidePopup::OnNextButtonPressed() {
    switch (StoredStep()) {
        case GuideStep::one:
            // Only asks for the reward. The step stays at one until the reply has been applied, so
            // a request that fails leaves the envelope closed and the guide where it was.
            clickOpenButtonAndChangeStepTwo();
            break;
        case GuideStep::two:
            stepThree();
            break;
        case GuideStep::three:
            Close();
            break;
    }
}

void HongbaoGuidePopup::clickOpenButtonAndChangeStepTwo() {
    if (freeRewardSpent_)
        return;
    RequestReward(0);
}

void HongbaoGuidePopup::WalletChanged() {
    const bool waiting = WalletModel::Get().Pending(WalletModel::Action::GuideReward);
    for (GameObject* pop : {OpenPop, RewardPop_1, RewardPop_2})
        if (pop)
            for (const char* name : {"Open", "Next"})
                CashUi::ShowWaiting(pop->Find(name), waiting);
}

void HongbaoGuidePopup::OnCloseButtonPressed() {
    ++clickCloseNum;
    // Tested ahead of the press count, so after a failure even the first press closes the guide.
    if (rewardFailed_) {
        Close();
        return;
    }
    // The count already includes this press: 1, 2 and 3 stop here, and 4 is the first to reach the
    // video.
    if (clickCloseNum <= kFreeClosePresses)
        return;
    const uint64_t id = gameObject->Id();
    VTRewardAd::ShowRV(
        "",
        [id] {
            if (HongbaoGuidePopup* popup = Alive<HongbaoGuidePopup>(id))
                popup->showRewardVideoAndChangeStepTwo();
        },
        nullptr, false);
}

void HongbaoGuidePopup::showRewardVideoAndChangeStepTwo() {
    RequestReward(AdValue());
}

void HongbaoGuidePopup::RequestReward(int adValue) {
    WalletModel& wallet = WalletModel::Get();
    if (wallet.Pending(WalletModel::Action::GuideReward))
        return;
    if (!CoinRewardPost::instance) {
        RewardFailed();
        return;
    }
    wallet.Start(WalletModel::Action::GuideReward);
    const uint64_t id = gameObject->Id();
    awaitingReward_ = id;
    // Shared between this method and the callback because the id can be read only after PostWWW
    // has returned, when the callback has already been handed over.
    auto requestId = std::make_shared<std::string>();
    CoinRewardPost::instance->PostWWW(
        [id, requestId](const CoinRewardData& reply) {
            WalletModel& model = WalletModel::Get();
            // The model handles the reply before the popup is looked up. A guide closed in the
            // meantime still has its reward credited, and refreshOnGetReward can read the raised
            // balance.
            model.FinishRequest(WalletModel::Action::GuideReward, *requestId);
            const bool applied = model.ApplyReward(reply, *requestId);
            if (!applied)
                model.RefreshFromServer();
            if (HongbaoGuidePopup* popup = Alive<HongbaoGuidePopup>(id)) {
                if (applied)
                    popup->refreshOnGetReward(reply);
                else
                    popup->RewardFailed();
            }
            // Cleared after the handling: a handler that fails makes the request given up.
            if (awaitingReward_ == id)
                awaitingReward_ = 0;
        },
        kEventId, adValue, kRewardAdType);
    *requestId = WalletModel::SentRequestId();
    wallet.SetRequestId(WalletModel::Action::GuideReward, *requestId);
    // Marked after the sending, so the early return for a missing post service does not use up the
    // free reward. Video rewards leave the mark alone.
    if (adValue == 0)
        freeRewardSpent_ = true;
}

void HongbaoGuidePopup::RequestGaveUp(const GaveUpRequest& gaveUp) {
    // The other envelopes' rewards are requested through the same post service, so the path alone
    // does not tell whose request failed. An id of 0 means that no guide is waiting.
    if (gaveUp.path != CoinRewardPost::kPath || awaitingReward_ == 0)
        return;
    const uint64_t id = awaitingReward_;
    awaitingReward_ = 0;
    if (HongbaoGuidePopup* popup = Alive<HongbaoGuidePopup>(id)) {
        // Never sent: the free reward may be asked for again.
        if (!gaveUp.mayHaveReached && StoredStep() == GuideStep::one)
            popup->freeRewardSpent_ = false;
        popup->RewardFailed();
    }
}

void HongbaoGuidePopup::RewardFailed() {
    // Stays set for the rest of this popup's life, even if a later video reward succeeds.
    rewardFailed_ = true;
}

void HongbaoGuidePopup::refreshOnGetReward(const CoinRewardData& data) {
    if (!data.data)
        return;
    const auto& reward = *data.data;
    // Both pairs of texts are filled now, because stepThree only switches panels and writes no
    // amounts.
    for (engine::Text* text : {hongbaoCountText_1, hongbaoCountText_2})
        if (text)
            text->text = CashTexts::RewardYuan(reward.amount);
    for (engine::Text* text : {goldCountText_1, goldCountText_2})
        if (text)
            text->text = "+" + std::to_string(reward.ingot);
    // The bar shows the balance toward the next step: it grows with the reward.
    if (slider)
        slider->Set(slider->maxValue, reward.coin);
    // Its line says what is still missing after the reward, which the model has applied.
    if (sliderText && progress_)
        sliderText->text = EnvelopeProgress::Line(
            EnvelopeProgress::AtBalance(*progress_, WalletModel::Get().Hongbao()));
    // Comes last so that the reward panel appears already filled. It also stores step two, so a
    // restart from here no longer offers the free opening.
    stepTwo();
}

}  // namespace cash
