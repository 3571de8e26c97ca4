#pragma once
#include <string>

#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"

// The level envelope's progress toward the next withdrawal option. The cornucopia reply says it
// for the balance the server held when it answered; once a reward has raised the balance, the
// same option is so much nearer, and what the envelope shows is said again from the new balance.
namespace cash::EnvelopeProgress {

using Wallet = earning::UserCornucopiaRecord::Data::Wallet;

// The wallet of `before` at the balance `balance` (in the cash layer's units): the option and its
// uses stay, the amount still missing, the bar and the status follow the balance. The server's
// words no longer fit and are left out (the text is then said from the numbers). A wallet whose
// options are used up for the day stays as it was.
Wallet AtBalance(const Wallet& before, int balance);

// The line over the bar: the server's words in the Chinese set while they are still true, else
// the same said from the numbers.
std::string Line(const Wallet& wallet);

}  // namespace cash::EnvelopeProgress
