#pragma once
#include "cash/shared/CashRewardPopup.h"

namespace engine {
class Text;
}

namespace cash {

// The popup after a confirmed withdrawal order (template "Hongbao/WithdrawalSuccessPopup"): the
// amount withdrawn, in 元.
class WithdrawalSuccessPopup : public CashRewardPopup {
  public:
    static constexpr const char* kTemplate = "Hongbao/WithdrawalSuccessPopup";

    engine::Text* withdrawalCountText = nullptr;

    void OnCloseButtonPressed();

    static void Register();
};

}  // namespace cash
