#pragma once
#include <optional>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoData.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesUpdateData.h"
#include "cash/shared/CashRewardPopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cash {

class SliderBar;

// The cash progress toward 200 元 (template "Hongbao/CashWithdrawalPopup"): after a cash
// envelope the amount just added and the new progress, from the game scene's button the
// progress alone. Its progress also sets the cash balance.
class CashWithdrawalPopup : public CashRewardPopup {
  public:
    static constexpr const char* kTemplate = "Hongbao/CashWithdrawalPopup";
    // The cash goal, in 元.
    static constexpr double kGoalYuan = 200;

    engine::GameObject* AddTextAndBackground = nullptr;
    engine::Text* AddText = nullptr;
    engine::Text* CurrentText = nullptr;
    engine::Text* PopText = nullptr;
    SliderBar* ProgressSlider = nullptr;
    // Set by the opener after a cash envelope: closing releases the end-of-level locks.
    bool iCanCheckEndGame = false;
    std::optional<earning::EnvelopesUpdateData> envelopesUpdateData;
    std::optional<earning::EnvelopesInfoData> envelopesInfoData;
    // Percent reached.
    double progress = 0;

    void Start() override;
    // After a cash envelope: the amount added ("+" and luck_coin / 10000) and the progress.
    void openUpdateRefresh(const earning::EnvelopesUpdateData& data);
    // From the game scene's button: the progress alone.
    void openInfoRefresh(const earning::EnvelopesInfoData& data);
    void OnCloseButtonPressed();
    void OnGetRewardButtonPressed();

    // "current_progress" as a fraction; nothing when it is no number.
    static std::optional<double> Fraction(const std::string& currentProgress);

    static void Register();

  private:
    // The bar, the texts and the cash balance for "current_progress".
    void FillProgress(const std::string& currentProgress);
    // The last known cash balance, shown until a reply brings the progress.
    void ShowLastKnown();
    bool filled_ = false;
};

}  // namespace cash
