#include "cash/CashContent.h"

#include "cash/ToastPopup.h"

void RegisterCashContent() {
    ToastPopup::Register();
}
