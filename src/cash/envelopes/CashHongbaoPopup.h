#pragma once
#include <cstdint>

#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoData.h"
#include "OnlineEarningFramework/Scripts/Post/EnvelopesUpdateData.h"
#include "cash/shared/CashRewardPopup.h"

namespace engine {
class Text;
}
namespace ui {
class BaseScene;
}  // namespace ui

namespace cash {

// The cash envelope (template "Hongbao/CashHongbaoPopup"): its cover amount, an open button that
// plays a rewarded video and then shows the cash progress toward 200 元, and a close button.
// Offered at a goal's completion it holds the end-of-level locks until the player is done.
class CashHongbaoPopup : public CashRewardPopup {
  public:
    static constexpr const char* kTemplate = "Hongbao/CashHongbaoPopup";

    engine::Text* CashText = nullptr;

    void Start() override;
    // The cover amount: "cover_cash" followed by "元".
    void refresh(const earning::EnvelopesInfoData& data);
    // Open button: the rewarded video.
    void OnOpenHongbaoButtonPressed();
    // After a finished video: this popup closes and the cash progress is fetched.
    void OpenCashWithdrawalInterface();
    // The "/envelopes/update" reply: the cash-progress screen opens in `scene`.
    static void enableCashWithdrawal(ui::BaseScene& scene,
                                     const earning::EnvelopesUpdateData& data);
    // Close button: the envelope is left unopened and the level goes on.
    void OnCloseButtonPressed();

    static void Register();
};

}  // namespace cash
