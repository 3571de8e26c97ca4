#include "ui/FormatCoins.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

using ui::FormatCoins;

// The coin bar of the shell and the out-of-moves popup of the puzzle show coins alike.
TEST(FormatCoins, WholeNumbersWithThousandsSeparators) {
    for (const auto& [coins, text] : {std::pair<int, std::string>{0, "0"},
                                      {999, "999"},
                                      {1000, "1,000"},
                                      {123456, "123,456"},
                                      {1234567, "1,234,567"},
                                      {INT_MAX, "2,147,483,647"},
                                      {-1234, "-1,234"},
                                      {INT_MIN, "-2,147,483,648"}})
        EXPECT_EQ(FormatCoins(coins), text);
}
