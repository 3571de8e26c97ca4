/*
 * Builds the wording the cash screens show, mostly by putting numbers into the texts of the
 * current language. Amounts arrive as whole coin units and are turned into yuan here or through
 * YuanText. Where the server sends its own words, the functions choose between those and the
 * game's text according to the language, so that an English interface does not show Chinese
 * sentences.
 */
#include "cash/shared/CashTexts.h"

#include <charconv>
#include <cstdio>

#include "cash/shared/YuanText.h"
#include "engine/Texts.h"
#include "engine/Utf16.h"

namespace cash {

namespace {

// Whether `text` holds a character of the Chinese script or a full-width sign, the unit 元
// aside (every set writes amounts in 元).
bool HasChineseScript(const std::string& text) {
    // The sign lies inside the first range tested below, so without this exception a plain "12元"
    // would count as Chinese.
    static const std::u16string kYuan = u"元";
    for (char16_t c : engine::Utf16::FromUtf8(text))
        if (((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) && c != kYuan[0])
            return true;
    return false;
}

// Rounds to the given number of decimals and keeps trailing zeros: 2.5 with two decimals gives
// "2.50". snprintf never writes past the buffer; a longer number would be cut.
std::string Fixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

}  // namespace

std::string CashTexts::OrderFailed() {
    return engine::Texts::Get("cash.orderFailed");
}

std::string CashTexts::OrderUnknown() {
    return engine::Texts::Get("cash.orderUnknown");
}

std::string CashTexts::BindingFailed() {
    return engine::Texts::Get("cash.bindingFailed");
}

std::string CashTexts::NoAnswer() {
    return engine::Texts::Get("cash.noAnswer");
}

std::string CashTexts::Yuan(const std::string& amount) {
    return engine::Texts::Format("cash.amountYuan", {amount});
}

// From one yuan up the amount is whole, as the integer division drops the rest: one and a half
// yuan reads as 1. Below one yuan it keeps one decimal, as in 0.3.
std::string CashTexts::OptionAmount(int coin) {
    if (coin / kUnitsPerYuan >= 1)
        return Yuan(std::to_string(coin / static_cast<int>(kUnitsPerYuan)));
    return Yuan(Fixed(coin / kUnitsPerYuan, 1));
}

std::string CashTexts::UsesLeft(int remainTimes) {
    return engine::Texts::Format("cash.usesLeft", {std::to_string(remainTimes)});
}

std::string CashTexts::BalanceYuan(int balance) {
    return engine::Texts::Format("cash.balanceYuan", {YuanText::FromTenThousandths(balance)});
}

std::string CashTexts::WithdrawnAmount(int coin) {
    return YuanText::FromTenThousandths(coin);
}

std::string CashTexts::RewardYuan(int coin) {
    return OrderAmount(coin);
}

std::string CashTexts::OrderAmount(int coin) {
    return engine::Texts::Format("cash.orderAmount", {YuanText::FromTenThousandths(coin)});
}

std::string CashTexts::MissingYuan(double yuan) {
    return engine::Texts::Format("cash.missingYuan", {Fixed(yuan, 2)});
}

// The server's sentence wins outside English, provided there is one. Otherwise the text is built
// here: with nothing missing it says that the option is ready, else it names the missing amount
// and then the option, an order the text's placeholders rely on.
std::string CashTexts::WalletProgress(const std::string& serverText, int missingCoin,
                                      int optionCoin) {
    if (engine::Texts::Language() != "en" && !serverText.empty())
        return serverText;
    const std::string option = General(optionCoin / kUnitsPerYuan);
    if (missingCoin <= 0)
        return engine::Texts::Format("cash.progressReady", {option});
    return engine::Texts::Format("cash.progressMore",
                                 {General(missingCoin / kUnitsPerYuan), option});
}

// Only the listed statuses have a text, under the key "cash.status" plus the number. Any other
// gives an empty string, not a lookup of a key that may not exist.
std::string CashTexts::OrderStatus(int status) {
    switch (status) {
        case 1:
        case 2:
        case 3:
        case 8:
        case 9:
            return engine::Texts::Get("cash.status" + std::to_string(status));
        default:
            return "";
    }
}

std::string CashTexts::Fixed2(double value) {
    return Fixed(value, 2);
}

// Writes the shortest digits that read back as the same value, without an exponent: 5.0 gives "5"
// and 0.3 gives "0.3". to_chars adds no terminating zero, so the end of the string comes from
// result.ptr.
std::string CashTexts::General(double value) {
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, result.ptr);
}

// An empty server text, or a Chinese one in an English interface, gives way to `ownText`. A
// message whose only Chinese sign is 元 passes unchanged.
std::string CashTexts::ServerWords(const std::string& serverText, const std::string& ownText) {
    if (serverText.empty())
        return ownText;
    if (engine::Texts::Language() == "en" && HasChineseScript(serverText))
        return ownText;
    return serverText;
}

std::string CashTexts::ServerRefused() {
    return engine::Texts::Get("cash.serverRefused");
}

std::string CashTexts::OrderName(int coin, bool piggyBank) {
    return engine::Texts::Format(piggyBank ? "cash.orderNamePiggy" : "cash.orderName",
                                 {OptionAmount(coin)});
}

std::string CashTexts::AsText(const std::string& serverText) {
    std::string text;
    // Each '<' becomes its full-width form, so a server text cannot open a tag. Going byte by byte
    // keeps UTF-8 whole, as the byte of '<' never occurs inside a longer character.
    for (char ch : serverText)
        text += ch == '<' ? std::string("\uFF1C") : std::string(1, ch);
    return text;
}

}  // namespace cash
