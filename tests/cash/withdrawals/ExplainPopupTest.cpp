/*
 * Checks the text that ExplainPopup puts into its Text component for a given number. One popup
 * with a bare Text child is built in a fresh App, then refreshExplainText runs through a table of
 * numbers and the shown string is compared after each call. The expected texts are joined from
 * lines by Lines.
 */
#include "cash/withdrawals/ExplainPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"

using cash::ExplainPopup;

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    // Takes the first line without a newline before it, so the list must not be empty. An empty
    // string in the list becomes a blank line.
    std::string text = lines.front();
    for (size_t i = 1; i < lines.size(); ++i)
        text += "\n" + lines[i];
    return text;
}

}  // namespace

// Texts 1 and 2 line by line; any other number leaves the shown text as it was.
TEST(ExplainPopup, ShowsEachRulesTextLineByLineAndNoneForOtherNumbers) {
    engine::App app{engine::AppOptions{"", "", true, 1}};
    engine::GameObject* obj = engine::World::Get().Create("ExplainPopup");
    auto* popup = obj->AddComponent<ExplainPopup>();
    popup->ExplainText = obj->CreateChild("ExplainText")->AddComponent<engine::Text>("", 24);
    const std::string piggyBank = Lines({"1.游戏内观看激励视频，会有一笔元宝奖励存入存钱罐。", "",
                                         "2.每日只可选择一个金额，提现一次。", "",
                                         "3.次日0点以后，即可上线领取奖励，无需再次看广告！"});
    const std::string withdrawal =
        Lines({"红包币提现说明：", "1、满足提现所需的红包币后即可以立即提现！",
               "2、提现档位和次数要求分别见提现档位上说的说明；", "3、每日提现次数在每日0点刷新；",
               "4、部分大额提现需要1-3个工作日的审核，请谅解。", "", "什么情况会导致提现失败：",
               "1、微信未实名制或绑定银行卡，请在微信中操作；", "2、单日提现次数过多；",
               "3、在被篡改的手机上、或使用特殊脚本等非法破解使用本产品。"});
    // The order of the rows matters because they share one popup: 0 expects the text left by 2,
    // and 3 and -1 expect the one left by 1.
    const struct {
        int num;
        const std::string& shown;
    } cases[] = {{2, withdrawal}, {0, withdrawal}, {1, piggyBank}, {3, piggyBank}, {-1, piggyBank}};
    for (const auto& c : cases) {
        popup->refreshExplainText(c.num);
        EXPECT_EQ(popup->ExplainText->text, c.shown) << c.num;
    }
}
