#pragma once
#include <string>

namespace cash {

// Amounts of money as the cash layer shows them: two decimals of 元, the rest cut off (so 0.2978元
// shows as 0.29, never as the 0.30 an option of 3000 would need), worked out on whole numbers
// so that no binary fraction shows through.
class YuanText {
  public:
    // An amount in 1/10000 元 (the balances' unit), e.g. 5000 → "0.50", 2978 → "0.29".
    static std::string FromTenThousandths(long long amount);
    // An amount in 1/100 元 (the marquee's unit), e.g. 123456 → "1234.56".
    static std::string FromHundredths(long long amount);
};

}  // namespace cash
