#pragma once
#include <string>

// Amounts of money as the cash layer shows them: two decimals of 元, rounded half away from
// zero, worked out on whole numbers so that no binary fraction shows through.
class YuanText {
  public:
    // An amount in 1/10000 元 (the balances' unit), e.g. 5000 → "0.50".
    static std::string FromTenThousandths(long long amount);
    // An amount in 1/100 元 (the marquee's unit), e.g. 123456 → "1234.56".
    static std::string FromHundredths(long long amount);
};
