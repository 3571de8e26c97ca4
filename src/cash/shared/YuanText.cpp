/*
 * Formats money with integer arithmetic only: ten-thousandths are cut down to hundredths, which
 * the second method prints.
 */
#include "cash/shared/YuanText.h"

#include <cstdio>

namespace cash {

std::string YuanText::FromTenThousandths(long long amount) {
    const bool negative = amount < 0;
    // Negating as unsigned also works for the lowest long long, whose positive counterpart does
    // not fit the signed type.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(amount)
                                                  : static_cast<unsigned long long>(amount);
    // Cut, never rounded up: a balance never shows more than it holds.
    const unsigned long long cents = magnitude / 100;
    // The sign returns after the cut, so -2978 becomes -29 and shows as "-0.29".
    const long long signedCents =
        negative ? -static_cast<long long>(cents) : static_cast<long long>(cents);
    return FromHundredths(signedCents);
}

std::string YuanText::FromHundredths(long long amount) {
    const bool negative = amount < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(amount)
                                                  : static_cast<unsigned long long>(amount);
    // The longest result, sign and terminator included, takes 22 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu.%02llu", negative && magnitude ? "-" : "",
                  magnitude / 100, magnitude % 100);
    return text;
}

}  // namespace cash
