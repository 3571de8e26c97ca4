#pragma once
#include <string>

#include "cash/shared/CashTexts.h"
#include "cash/shared/ToastPopup.h"

namespace cash {

// What the cash layer's handlers ask of a reply before they use its data: a reply with code 0
// and its "data" part. Any other reply changes nothing. The server's message reaches the player
// as the request machinery's toast for a flagged player ("af_switch" 0) only; a refusal the
// player must know about is said by the screen that was refused, through SayRefusal.
class CashReply {
  public:
    template <class Record>
    static bool Usable(const Record& record) {
        return record.code == 0 && record.data;
    }
    // Toasts why the reply refused: its message (the game's own words for a refusal when the
    // message is not in the interface's language), else `fallback` (nothing when both are
    // empty); not again when the common post-callback shows the message already.
    template <class Record>
    static void SayRefusal(const Record& record, const std::string& fallback) {
        if (record.common && record.common->af_switch == 0 && !record.message.empty())
            return;
        const std::string text = CashTexts::ServerWords(
            record.message, record.message.empty() ? fallback : CashTexts::ServerRefused());
        if (!text.empty())
            ToastPopup::Show(text);
    }
};

}  // namespace cash
