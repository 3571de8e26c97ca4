#pragma once
#include <string>

namespace ui {

// A coin count as every screen shows it: a whole number with thousands separators, 1234567 is
// "1,234,567" and -1234 is "-1,234".
std::string FormatCoins(int coins);

}  // namespace ui
