#include "cash/envelopes/EnvelopeProgress.h"

#include <algorithm>

#include "cash/shared/CashTexts.h"
#include "engine/Texts.h"

namespace cash::EnvelopeProgress {

namespace {

// The server's statuses of a wallet: short of the option, the option reached, every option used
// up for the day.
constexpr int kShort = 0;
constexpr int kReached = 1;
constexpr int kUsedUp = 2;
// The progress the server sends for a full bar.
constexpr double kFullBar = 100;

}  // namespace

Wallet AtBalance(const Wallet& before, int balance) {
    if (before.status == kUsedUp || before.next_goods_coin <= 0)
        return before;
    Wallet after = before;
    after.coin = std::max(0, balance);
    after.next_goods_diff = std::max(0, before.next_goods_coin - after.coin);
    const bool reached = after.next_goods_diff == 0;
    after.status = reached ? kReached : kShort;
    after.progress = reached ? kFullBar : static_cast<double>(after.coin) / before.next_goods_coin;
    after.btn_text.clear();
    return after;
}

std::string Line(const Wallet& wallet) {
    if (wallet.status == kUsedUp && engine::Texts::Language() == "en")
        return engine::Texts::Get("cash.noUsesLeft");
    return CashTexts::WalletProgress(CashTexts::AsText(wallet.btn_text), wallet.next_goods_diff,
                                     wallet.next_goods_coin);
}

}  // namespace cash::EnvelopeProgress
