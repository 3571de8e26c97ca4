#pragma once
#include <string>

#include "cash/ToastPopup.h"

// What the cash layer's handlers ask of a reply before they use its data: a reply with code 0
// and its "data" part. Any other reply changes nothing; its message, when it has one, is shown
// in a toast (unless the common post-callback shows it already for a flagged player).
class CashReply {
  public:
    template <class Record>
    static bool Usable(const Record& record) {
        if (record.code == 0 && record.data)
            return true;
        const bool toastedByCommon = record.common && record.common->af_switch == 0;
        if (!record.message.empty() && !toastedByCommon)
            ToastPopup::Show(record.message);
        return false;
    }
};
