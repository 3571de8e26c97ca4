#include "ui/FormatCoins.h"

namespace ui {

std::string FormatCoins(int coins) {
    // Widened first: the smallest int has no positive counterpart.
    const long long value = coins;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

}  // namespace ui
