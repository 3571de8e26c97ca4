#pragma once
#include <string>

#include "cash/shared/CashRewardPopup.h"

namespace engine {
class Text;
}

namespace cash {

// The rules popup (template "Hongbao/ExplainPopup"): the piggy bank's rules (text 1) or the
// red-envelope withdrawal's (text 2); its confirm button closes it.
class ExplainPopup : public CashRewardPopup {
  public:
    static constexpr const char* kTemplate = "Hongbao/ExplainPopup";
    static constexpr int kPiggyBankRules = 1;
    static constexpr int kWithdrawalRules = 2;

    engine::Text* ExplainText = nullptr;

    // Shows rules text `num` (1 or 2); any other number leaves the text as it is.
    void refreshExplainText(int num);
    // The two rules texts, lines joined by line breaks.
    static std::string RulesText(int num);

    static void Register();
};

}  // namespace cash
