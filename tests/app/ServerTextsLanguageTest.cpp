#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/CashScreensRun.h"
#include "app/MarqueeLines.h"
#include "support/ChineseScript.h"

// Texts of a reward server that writes Chinese only, as an operator's server may: the Chinese
// set shows the server's words, the English set the game's own words for the same thing.

namespace {

struct Set {
    const char* language;
    const char* acceptLanguage;  // what every request asks for
    const char* refusalToast;    // a refused order's message "今日提现次数已达上限"
    const char* orderName;       // the history's name of the order "0.3元提现"
};

void PrintTo(const Set& set, std::ostream* out) {
    *out << set.language;
}

class ServerTextsLanguageTest : public testing::TestWithParam<Set> {};

}  // namespace

TEST_P(ServerTextsLanguageTest, AChineseOnlyServersTextsShowInTheSetsLanguage) {
    const Set set = GetParam();
    CashScreensRun cash(123456, {"--lang", set.language});
    cash.Start();
    cash.OpenWithdrawal();
    cash.Bind();  // the server names the player "王小明"

    cash.server.Queue("/game/create",
                      LocalServer::Json(R"({"code":1001,"message":"今日提现次数已达上限",)"
                                        R"("common":{"af_switch":1}})"));
    cash.Press("Withdraw");
    EXPECT_TRUE(cash.Toasted(set.refusalToast));

    cash.server.Queue("/game/create", OkReply({{"order_id", "A-1"}, {"status", 1}, {"cash", 30}}));
    cash.Press("Withdraw");
    const std::vector<std::string> lines = MarqueeLines();
    ASSERT_EQ(lines.size(), 1u) << "the player's own line";
    EXPECT_EQ(HasChineseScript(lines[0]), std::string(set.language) == "zh") << lines[0];
    cash.Press("Close");  // the success popup

    cash.server.Queue("/game/orders", OkReply({{"page", 1},
                                               {"has_more", 0},
                                               {"items",
                                                {{{"order_id", "A-1"},
                                                  {"coin", 3000},
                                                  {"status", 1},
                                                  {"created_at", "2026-12-24 12:00:00"},
                                                  {"goods_name", "0.3元提现"}}}}}));
    cash.Press("Record");
    const Json rows = cash.State()["withdrawalRecords"];
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], set.orderName);

    for (const LocalServer::Received& request : cash.server.Requests())
        EXPECT_EQ(request.acceptLanguage, set.acceptLanguage) << request.path;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ServerTextsLanguageTest,
    testing::Values(Set{"zh", "zh-CN", "今日提现次数已达上限", "0.3元提现"},
                    Set{"en", "en", "That cannot be done right now, please try again later",
                        "Withdrawal of 0.3元"}),
    [](const testing::TestParamInfo<Set>& info) { return std::string(info.param.language); });
