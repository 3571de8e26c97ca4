#pragma once
#include <string>

// The four texts of one row of the order history.
struct WithdrawalRecordData {
    std::string TypeText;
    std::string TimeText;
    std::string ResultText;
    std::string CashText;
};
