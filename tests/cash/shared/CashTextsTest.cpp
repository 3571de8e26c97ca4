/*
 * Checks the texts made from coin amounts, order statuses and server messages, in Chinese and in
 * English. 10000 coins make one yuan, and the formatters differ in decimals, sign and rounding.
 * The run language is shared by the whole process, so tests that change it set it back at their
 * end.
 */
#include "cash/shared/CashTexts.h"

#include <gtest/gtest.h>

#include "engine/Texts.h"

using cash::CashTexts;

// From 10000 coins on the fraction is cut, so 19999 still reads 1元. Below that the one decimal is
// rounded: 9999 becomes 1.0元 and 500, which is 0.05 yuan, becomes 0.1元.
TEST(CashTexts, OptionAmountsShowWholeYuanFromOneYuanOnAndOneDecimalBelow) {
    const struct {
        int coin;
        const char* text;
    } cases[] = {{3000, "0.3元"},  {9999, "1.0元"},    {10000, "1元"},
                 {15000, "1元"},   {500, "0.1元"},     {0, "0.0元"},
                 {300000, "30元"}, {2000000, "200元"}, {19999, "1元"}};
    for (const auto& c : cases)
        EXPECT_EQ(CashTexts::OptionAmount(c.coin), c.text) << c.coin;
}

TEST(CashTexts, AmountsInYuanHaveTwoDecimals) {
    // Cut, never rounded up: 0.2978元 would read as the 0.30元 an option needs.
    EXPECT_EQ(CashTexts::BalanceYuan(123456), "≈12.34元");
    EXPECT_EQ(CashTexts::BalanceYuan(2978), "≈0.29元");
    EXPECT_EQ(CashTexts::RewardYuan(1500), "+0.15元");
    EXPECT_EQ(CashTexts::BalanceYuan(0), "≈0.00元");
    EXPECT_EQ(CashTexts::WithdrawnAmount(3000), "0.30");
    EXPECT_EQ(CashTexts::WithdrawnAmount(300000), "30.00");
    EXPECT_EQ(CashTexts::OrderAmount(3000), "+0.30元");
    // This one takes yuan, not coins: 150 stays 150.00.
    EXPECT_EQ(CashTexts::MissingYuan(150), "仅差150.00元可提现");
    EXPECT_EQ(CashTexts::MissingYuan(0), "仅差0.00元可提现");
    EXPECT_EQ(CashTexts::UsesLeft(2), "今日2次");
    // Trailing zeros are dropped here, unlike in the two-decimal texts above.
    EXPECT_EQ(CashTexts::General(0.35), "0.35");
    EXPECT_EQ(CashTexts::General(1), "1");
}

// A status without a text gives an empty string, whether it lies between known ones like 5 or is
// negative.
TEST(CashTexts, OrderStatusesHaveTheirTextsAndOthersNone) {
    const struct {
        int status;
        const char* text;
    } cases[] = {{1, "待打款"},   {2, "打款中"}, {3, "审核中"}, {8, "打款失败"},
                 {9, "打款成功"}, {5, ""},       {0, ""},       {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CashTexts::OrderStatus(c.status), c.text) << c.status;
}

// The English set says the same in English; the amounts stay in 元.
TEST(CashTexts, TheEnglishSetSpeaksEnglishWithAmountsInYuan) {
    engine::Texts::SetRunLanguage("en");
    EXPECT_EQ(CashTexts::UsesLeft(2), "2 left today");
    EXPECT_EQ(CashTexts::MissingYuan(150), "150.00元 more to withdraw");
    EXPECT_EQ(CashTexts::OptionAmount(3000), "0.3元");
    EXPECT_EQ(CashTexts::OrderStatus(3), "Under review");
    // Without this, later tests expecting Chinese texts would get English ones.
    engine::Texts::SetRunLanguage("");
}

// A server's words show when they are in the set's language, else the game's own words.
TEST(CashTexts, ServerWordsShowOnlyInTheirOwnSet) {
    struct Case {
        const char* language;
        const char* server;
        const char* shown;
    };
    // The English set turns down Chinese characters and even one full-width exclamation mark, but
    // lets 元 through as part of an amount. The Chinese set takes English words too. Empty words
    // give way to the game's own in both.
    const Case cases[] = {{"zh", "金额不足", "金额不足"},
                          {"zh", "Not enough", "Not enough"},
                          {"zh", "", "own"},
                          {"en", "金额不足", "own"},
                          {"en", "Bind WeChat first！", "own"},
                          {"en", "0.3元 more to withdraw", "0.3元 more to withdraw"},
                          {"en", "", "own"}};
    for (const Case& c : cases) {
        engine::Texts::SetRunLanguage(c.language);
        EXPECT_EQ(CashTexts::ServerWords(c.server, "own"), c.shown)
            << c.language << " " << c.server;
    }
    // The flag picks the piggy bank's wording; the amount follows the option format, so 10000
    // reads 1元.
    engine::Texts::SetRunLanguage("en");
    EXPECT_EQ(CashTexts::OrderName(3000, false), "Withdrawal of 0.3元");
    EXPECT_EQ(CashTexts::OrderName(10000, true), "Piggy bank 1元");
    engine::Texts::SetRunLanguage("");
    EXPECT_EQ(CashTexts::OrderName(3000, false), "0.3元提现");
    EXPECT_EQ(CashTexts::OrderName(10000, true), "存钱罐1元");
}
