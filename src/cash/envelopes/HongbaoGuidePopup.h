#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/CoinRewardData.h"
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"
#include "cash/envelopes/EnvelopeProgress.h"
#include "cash/shared/CashRewardPopup.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cash {

class SliderBar;

// The steps of the first-time guide, as stored under "GuideStep".
enum class GuideStep { one = 1, two = 2, three = 3 };

// The first-time guide after the first win of level 1 (template "Hongbao/HongbaoGuidePopup"):
// step one, a closed envelope opened without a video; step two, the reward; step three, the
// balance toward the first withdrawal. Its step is stored and survives restarts; only the next
// button of step three ends it while the server answers. Its close button is shown after 2
// seconds and does not close it: from the fourth press on each press offers a rewarded video for
// another reward. Once one of its reward requests has failed (given up, or a reply without a
// usable reward) the close button closes it, so that a player is never held in the guide by a
// server that stays away. One reward request is in flight at a time (the wallet model's guide
// reward), and step one's free reward is asked for once: should it be lost on its way back, the
// balances are asked of the server instead of a second free reward.
class HongbaoGuidePopup : public CashRewardPopup {
  public:
    static constexpr const char* kTemplate = "Hongbao/HongbaoGuidePopup";
    static constexpr double kCloseButtonDelay = 2.0;
    static constexpr int kFreeClosePresses = 3;

    engine::GameObject* OpenPop = nullptr;
    engine::GameObject* RewardPop_1 = nullptr;
    engine::GameObject* RewardPop_2 = nullptr;
    engine::GameObject* ProgressSlider = nullptr;
    engine::GameObject* BlackCurtain_1 = nullptr;
    engine::GameObject* BlackCurtain_2 = nullptr;
    engine::GameObject* BlackCurtain_3 = nullptr;
    engine::GameObject* GuideText_1 = nullptr;
    engine::GameObject* GuideText_2 = nullptr;
    engine::GameObject* GuideText_3 = nullptr;
    engine::Text* hongbaoCountText_1 = nullptr;
    engine::Text* hongbaoCountText_2 = nullptr;
    engine::Text* goldCountText_1 = nullptr;
    engine::Text* goldCountText_2 = nullptr;
    engine::Text* sliderText = nullptr;
    SliderBar* slider = nullptr;
    engine::GameObject* CloseButton = nullptr;
    int clickCloseNum = 0;

    // The stored step (default one; anything else stored reads as one).
    static GuideStep StoredStep();

    void Start() override;
    void stepOne();
    void stepTwo();
    void stepThree();
    void OnOpenButtonPressed();
    void OnNextButtonPressed();
    void OnCloseButtonPressed();
    // The close button's video: a watched one requests the reward.
    void showRewardVideoAndChangeStepTwo();
    // Step one's open: the first reward, requested without a video.
    void clickOpenButtonAndChangeStepTwo();
    void refreshOnGetReward(const earning::CoinRewardData& data);
    void refresh(const earning::UserCornucopiaData& data);

    // Told of each request the request machinery gave up: a reward request of the guide that
    // waits for one has failed (the free reward is spent when it may have reached the server).
    static void RequestGaveUp(const earning::GaveUpRequest& gaveUp);

  protected:
    // The open and next buttons wait while the reward is in flight.
    void WalletChanged() override;

  private:
    void ShowStep(GuideStep step);
    void RequestReward(int adValue);
    void RewardFailed();
    static engine::Task ShowCloseButtonLater(HongbaoGuidePopup* self);

    // The guide whose reward request is in flight (the id of its object; 0 for none).
    static thread_local uint64_t awaitingReward_;
    bool rewardFailed_ = false;
    // The wallet of the cornucopia reply shown.
    std::optional<EnvelopeProgress::Wallet> progress_;
    // Step one's free reward was asked for and may have been credited.
    bool freeRewardSpent_ = false;
};

}  // namespace cash
