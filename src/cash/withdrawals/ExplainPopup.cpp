/*
 * Builds the rules popup and fills its label with one of two texts, chosen by number and wrapped
 * to the label's width. Register creates the label empty, so refreshExplainText has to run before
 * any rules show.
 */
#include "cash/withdrawals/ExplainPopup.h"

#include "cash/shared/CashUi.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "ui/TextWrap.h"
#include "ui/UiFactory.h"

using ui::TextWrap;
using ui::UiFactory;

namespace cash {

namespace {

const engine::Vec2 kSize{660, 860};

}  // namespace

// An unknown number gives an empty string; refreshExplainText turns such numbers away first, so
// they never blank the label.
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
    if (!ExplainText)
        return;
    // Long lines go on several lines at the label's own size instead of shrinking it all.
    const auto* box = ExplainText->gameObject->GetComponent<engine::RectTransform>();
    // Wrapping needs a width, 600 for the label built in Register. Without a RectTransform the
    // text goes in unwrapped.
    ExplainText->text =
        box ? TextWrap::Wrap(RulesText(num), ExplainText->fontSize, box->size.x) : RulesText(num);
}

void ExplainPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = CashUi::PopupRoot("ExplainPopup", kSize, engine::Texts::Get("cash.rulesTitle"));
        auto* popup = obj->AddComponent<ExplainPopup>();
        popup->ExplainText = CashUi::LeftLabel(obj.get(), "ExplainText", {600, 620}, {0, 20}, 26);
        UiFactory::Button(obj.get(), "Confirm", engine::Texts::Get("alert.ok"), {260, 90},
                          {0, -350}, [popup] { popup->Close(); });
        return obj;
    });
}

}  // namespace cash
