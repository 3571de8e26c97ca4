/*
 * Maps a rules number to a fixed text and puts it into a popup built by the registered template.
 * The template leaves the text blank, so the opener has to call refreshExplainText after the popup
 * exists.
 */
#include "cash/ExplainPopup.h"

#include "cash/CashUi.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "ui/UiFactory.h"

namespace {

// RulesText returns a reference, so its fallback must be an object that outlives the call.
const std::string kNoRules;

const std::string kPiggyBankText =
    "1.游戏内观看激励视频，会有一笔元宝奖励存入存钱罐。\n"
    "\n"
    "2.每日只可选择一个金额，提现一次。\n"
    "\n"
    "3.次日0点以后，即可上线领取奖励，无需再次看广告！";

const std::string kWithdrawalText =
    "红包币提现说明：\n"
    "1、满足提现所需的红包币后即可以立即提现！\n"
    "2、提现档位和次数要求分别见提现档位上说的说明；\n"
    "3、每日提现次数在每日0点刷新；\n"
    "4、部分大额提现需要1-3个工作日的审核，请谅解。\n"
    "\n"
    "什么情况会导致提现失败：\n"
    "1、微信未实名制或绑定银行卡，请在微信中操作；\n"
    "2、单日提现次数过多；\n"
    "3、在被篡改的手机上、或使用特殊脚本等非法破解使用本产品。";

const engine::Vec2 kSize{660, 860};

}  // namespace

const std::string& ExplainPopup::RulesText(int num) {
    switch (num) {
        case kPiggyBankRules:
            return kPiggyBankText;
        case kWithdrawalRules:
            return kWithdrawalText;
        default:
            return kNoRules;
    }
}

void ExplainPopup::refreshExplainText(int num) {
    // RulesText answers unknown numbers too; without this check its fallback would overwrite the
    // text already shown.
    if (num != kPiggyBankRules && num != kWithdrawalRules)
        return;
    if (ExplainText)
        ExplainText->text = RulesText(num);
}

void ExplainPopup::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = CashUi::PopupRoot("ExplainPopup", kSize, "规则说明");
        auto* popup = obj->AddComponent<ExplainPopup>();
        popup->ExplainText = CashUi::LeftLabel(obj.get(), "ExplainText", {580, 600}, {0, 20}, 24);
        // The button is a child of the object that carries the popup, which is why the handler can
        // hold a plain pointer.
        UiFactory::Button(obj.get(), "Confirm", "确定", {260, 90}, {0, -350},
                          [popup] { popup->Close(); });
        return obj;
    });
}
