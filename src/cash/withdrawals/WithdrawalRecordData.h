#pragma once
#include <string>

namespace cash {

// The four texts of one row of the order history.
struct WithdrawalRecordData {
    std::string TypeText;
    std::string TimeText;
    std::string ResultText;
    std::string CashText;
};

}  // namespace cash
