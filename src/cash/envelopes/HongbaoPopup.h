#pragma once
#include <functional>
#include <optional>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/CoinRewardData.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"
#include "cash/envelopes/EnvelopeProgress.h"
#include "cash/shared/CashRewardPopup.h"
#include "cash/wallet/WalletModel.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cash {

class SliderBar;

// The red-envelope popup that every in-game envelope shares (template "Hongbao/HongbaoPopup"):
// a closed envelope whose open button plays a rewarded video, then the reward request, then the
// opened envelope with the amounts won and the progress toward the next withdrawal step. Its
// mode (level, lucky or online) picks the background, the advert labels and the reward's event
// id; the opener fixes it right after opening.
class HongbaoPopup : public CashRewardPopup {
  public:
    static constexpr const char* kTemplate = "Hongbao/HongbaoPopup";

    engine::GameObject* OpenPop = nullptr;
    engine::GameObject* RewardPop = nullptr;
    engine::GameObject* LevelBackground = nullptr;
    engine::GameObject* LuckyBackground = nullptr;
    engine::GameObject* ProgressSliderFisrtPosition = nullptr;
    engine::GameObject* ProgressSliderSecondPosition = nullptr;
    engine::Text* ProgressText = nullptr;
    SliderBar* ProgressSlider = nullptr;
    engine::Text* HongbaoCountText = nullptr;
    engine::Text* GoldCountText = nullptr;
    engine::GameObject* WithdrawalTip = nullptr;
    bool nowIsOnlineHongbao = false;
    bool isLevelOrLucky = true;
    // Run after the reward view is shown (set by the online envelope's opener).
    std::function<void()> OnlineHongbaoCallback;

    // The labels and reward event id of one mode.
    struct ModeLabels {
        const char* banner;
        const char* video;
        const char* native;
        const char* eventId;
    };
    // The labels of the mode the flags stand for now (online first, then level, then lucky).
    ModeLabels Labels() const;
    // The wallet model's reward of that mode: one of a kind at a time.
    WalletModel::Action RewardAction() const;

    void Start() override;
    // Chooses the mode's background, sets the banner label and starts the banner.
    void LevelOrLuckyBackground(bool isLevel);
    // Fills the progress area from a cornucopia reply.
    void refresh(const earning::UserCornucopiaData& data);
    // Open button: the rewarded video (nothing while this mode's reward is in flight, nor once
    // this envelope's reward was asked for: one envelope, one reward).
    void OnOpenHongbaoButtonPressed();
    // After a finished video: the reward request.
    void ChangeHongbaoStep();
    // The reward view from the reward reply.
    void refreshOnGetReward(const earning::CoinRewardData& data);
    // Button of the reward view: close.
    void OnGetRewardOrCloseGetReward();
    // Close button of the closed envelope.
    void OnCloseButtonPressed();
    // The way into the withdrawal screen.
    void OnWithdrawalButtonPressed();
    void enableWithdrawalHongbao(const earning::GameGoodsData& data);

    // Registers the template.
    static void Register();

  protected:
    // The open button waits while the reward is in flight.
    void WalletChanged() override;

  private:
    // The progress area from a wallet: bar, text and the withdrawal tip.
    void ShowProgress(const EnvelopeProgress::Wallet& wallet);

    // Bar and text shown or hidden: until a wallet reply filled them both are hidden.
    void ShowProgressArea(bool shown);

    // The wallet of the last cornucopia reply shown.
    std::optional<EnvelopeProgress::Wallet> progress_;
    // The reward request was sent: a reply lost on its way back does not open the envelope for
    // a second reward.
    bool rewardRequested_ = false;
};

}  // namespace cash
