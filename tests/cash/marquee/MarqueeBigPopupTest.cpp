/*
 * Checks the marquee's withdrawal lines, built from a nickname and an amount, and the completion
 * of page addresses.
 */
#include <gtest/gtest.h>

#include <string>

#include "cash/marquee/MarqueeBigPopup.h"

using cash::MarqueeBigPopup;

TEST(CashMarquee, LinesMaskTheNameAfterItsFirstCharacterAndShowTheAmountInYuan) {
    struct Case {
        const char* nickname;
        int cash;
        const char* name;
        const char* amount;
    };
    // The amount counts hundredths of a yuan, so 5 reads 0.05. The first character is a whole
    // UTF-8 one: the emoji keeps its four bytes, while an empty name, invalid bytes or a character
    // cut short give "*".
    const Case cases[] = {{"王五", 123456, "王", "1234.56"}, {"", 5, "*", "0.05"},
                          {"Ann", 100000, "A", "1000.00"},   {"\xff\xfe", 1, "*", "0.01"},
                          {"\xe7\x8e", 1, "*", "0.01"},      {"😀x", 250, "😀", "2.50"}};
    for (const Case& c : cases)
        EXPECT_EQ(MarqueeBigPopup::ServerLine(c.nickname, c.cash),
                  std::string("恭喜玩家<color=#5c69b5>") + c.name +
                      "***</color>成功提现<color=#d93d34>" + c.amount + "元</color>");
    EXPECT_EQ(MarqueeBigPopup::OwnLine("李雷", "0.30"),
              "恭喜玩家<color=#5c69b5>李***</color>成功提现<color=#d93d34>0.30元</color>");
    EXPECT_EQ(MarqueeBigPopup::PageUrl("img.example/a.png"), "http://img.example/a.png");
    EXPECT_EQ(MarqueeBigPopup::PageUrl("https://img.example/a.png"), "https://img.example/a.png");
}
