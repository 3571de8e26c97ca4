#include "cash/withdrawals/ExplainPopup.h"

#include "cash/shared/CashUi.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "ui/UiFactory.h"

namespace cash {

namespace {

const engine::Vec2 kSize{660, 860};

}  // namespace

std::string ExplainPopup::RulesText(int num) {
    switch (num) {
        case kPiggyBankRules:
            return engine::Texts::Get("cash.piggyRules");
        case kWithdrawalRules:
            return engine::Texts::Get("cash.withdrawalRules");
        default:
            return "";
    }
}

void ExplainPopup::refreshExplainText(int num) {
    if (num != kPiggyBankRules && num != kWithdrawalRules)
        return;
    if (ExplainText)
        ExplainText->text = RulesText(num);
}

void ExplainPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = CashUi::PopupRoot("ExplainPopup", kSize, engine::Texts::Get("cash.rulesTitle"));
        auto* popup = obj->AddComponent<ExplainPopup>();
        popup->ExplainText = CashUi::LeftLabel(obj.get(), "ExplainText", {580, 600}, {0, 20}, 24);
        UiFactory::Button(obj.get(), "Confirm", engine::Texts::Get("alert.ok"), {260, 90},
                          {0, -350}, [popup] { popup->Close(); });
        return obj;
    });
}

}  // namespace cash
