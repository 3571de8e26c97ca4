#pragma once
#include <string>

namespace cash {

// The texts of the withdrawal screens, the piggy bank and the cash-progress screen, in the
// interface's language (amounts stay in 元). Amounts are in the cash layer's unit: 10000 stand
// for 1 元.
class CashTexts {
  public:
    static constexpr double kUnitsPerYuan = 10000;

    // A withdrawal option: "{0}元" in whole 元 (fraction dropped) from 1 元 on, "{0:F1}元" below.
    static std::string OptionAmount(int coin);
    // Uses left today: "今日{0}次".
    static std::string UsesLeft(int remainTimes);
    // A balance in 元: "≈{0:F2}元".
    static std::string BalanceYuan(int balance);
    // The amount of a withdrawal just made: "{0:F2}".
    static std::string WithdrawnAmount(int coin);
    // A reward of red-envelope coins as money won: "+{0:F2}元".
    static std::string RewardYuan(int coin);
    // The amount of an order in the history: "+{0:F2}元".
    static std::string OrderAmount(int coin);
    // What the cash progress still misses: "仅差{0:F2}元可提现".
    static std::string MissingYuan(double yuan);
    // The progress toward the next withdrawal option of `optionCoin` with `missingCoin` still to
    // earn: the server's own words in the Chinese set, the same said from the numbers in the
    // English set.
    static std::string WalletProgress(const std::string& serverText, int missingCoin,
                                      int optionCoin);
    // The status of an order in the history; empty for an unknown status.
    static std::string OrderStatus(int status);
    // "{0:F2}" of a number.
    static std::string Fixed2(double value);
    // A number in its shortest general form ("0.35", "1", "12.5").
    static std::string General(double value);

    // An order the server refused without a message of its own, or answered with status 8.
    static std::string OrderFailed();
    // An order whose outcome the server could not be asked about yet.
    static std::string OrderUnknown();
    // A wallet binding that did not go through.
    static std::string BindingFailed();
    // A screen or order that could not go on because the server did not answer.
    static std::string NoAnswer();
    // The status of an order whose payout failed.
    static constexpr int kPayoutFailedStatus = 8;

    // A text the server wrote (a refusal, an order's name, a player's name), when it is in the
    // interface's language: any text in the Chinese set, one without Chinese characters (元
    // aside) in the English set; otherwise `ownText`, the game's own words for it.
    static std::string ServerWords(const std::string& serverText, const std::string& ownText);
    // What a refusal of the server says when its own words are not in the interface's language.
    static std::string ServerRefused();
    // The name of an order in the history: "0.3元提现" of a withdrawal of red-envelope coins,
    // "存钱罐0.3元" of the piggy bank's (amounts as OptionAmount).
    static std::string OrderName(int coin, bool piggyBank);
    // A text from the server made safe to place in colour markup: its "<" cannot open a tag.
    static std::string AsText(const std::string& serverText);
    // An amount followed by the unit: "{0}元".
    static std::string Yuan(const std::string& amount);
};

}  // namespace cash
