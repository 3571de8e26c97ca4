/*
 * Turns amounts, counts and status codes into the strings of the cash screens. Balances in whole
 * units go through YuanText's integer arithmetic, while values held as double go through Fixed or
 * General, which differ in how they choose the decimals.
 */
#include "cash/CashTexts.h"

#include <charconv>
#include <cstdio>

#include "cash/YuanText.h"

namespace {

std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

}  // namespace

// From one 元 up, integer division drops the fraction; below that one decimal is kept. So 15000
// gives "1元" and 3000 gives "0.3元".
std::string CashTexts::OptionAmount(int coin) {
    if (coin / kUnitsPerYuan >= 1)
        return std::to_string(coin / static_cast<int>(kUnitsPerYuan)) + "元";
    return Fixed(coin / kUnitsPerYuan, 1) + "元";
}

std::string CashTexts::UsesLeft(int remainTimes) {
    return "今日" + std::to_string(remainTimes) + "次";
}

std::string CashTexts::BalanceYuan(int balance) {
    return "≈" + YuanText::FromTenThousandths(balance) + "元";
}

std::string CashTexts::WithdrawnAmount(int coin) {
    return YuanText::FromTenThousandths(coin);
}

std::string CashTexts::OrderAmount(int coin) {
    return "+" + YuanText::FromTenThousandths(coin) + "元";
}

std::string CashTexts::MissingYuan(double yuan) {
    return "仅差" + Fixed(yuan, 2) + "元可提现";
}

std::string CashTexts::OrderStatus(int status) {
    switch (status) {
        case 1:
            return "待打款";
        case 2:
            return "打款中";
        case 3:
            return "审核中";
        case 8:
            return "打款失败";
        case 9:
            return "打款成功";
        default:
            return "";
    }
}

std::string CashTexts::Fixed2(double value) {
    return Fixed(value, 2);
}

// With no precision given, to_chars writes the shortest digits that read back as the same double,
// so 0.5 stays "0.5" without padding zeros.
std::string CashTexts::General(double value) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, result.ptr);
}

// Swaps "<" for its full-width form, so that no ASCII "<" is left to begin a markup tag.
std::string CashTexts::AsText(const std::string& serverText) {
    std::string text;
    for (char ch : serverText)
        text += ch == '<' ? std::string("\uFF1C") : std::string(1, ch);
    return text;
}
