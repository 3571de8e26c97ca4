#include "engine/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using engine::DecimalText;

namespace {

struct Case {
    const char* text;
    std::optional<double> value;  // nullopt: not a number
};

// The texts the game reads as decimals: impression prices from the advert SDK ("price_int"),
// withdrawal fractions from the reward server, and the floats the enciphered settings store
// wrote itself with std::to_chars.
const std::vector<Case> kCases = {
    {"0", 0.0},
    {"120", 120.0},
    {"12.5", 12.5},
    {"0.0035", 0.0035},
    {"0.3", 0.3},
    {"1", 1.0},
    {"-0.5", -0.5},
    {".5", 0.5},
    {"1.", 1.0},
    {"1e-05", 1e-05},
    {"3.4028235e+38", 3.4028235e+38},
    {"2.5E3", 2500.0},
    {"", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {"+1", std::nullopt},
    {"1,5", std::nullopt},  // a decimal comma is no number, whatever the locale
    {"1.5x", std::nullopt},
    {"0x1p3", std::nullopt},
    {"1e", std::nullopt},
    {".", std::nullopt},
    {"-", std::nullopt},
    {"abc", std::nullopt},
    {"1e39", std::nullopt},  // beyond float
};

}  // namespace

TEST(DecimalText, ReadsTheNumbersTheGameStoresAndReceives) {
    for (const Case& c : kCases) {
        std::optional<float> parsed = DecimalText::ParseFloat(c.text);
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (c.value) {
            EXPECT_FLOAT_EQ(*parsed, static_cast<float>(*c.value)) << '"' << c.text << '"';
        }
    }
}

TEST(DecimalText, DoublesKeepTheirPrecisionAndRange) {
    EXPECT_EQ(DecimalText::ParseDouble("0.1"), 0.1);
    EXPECT_EQ(DecimalText::ParseDouble("1e39"), 1e39);
    EXPECT_EQ(DecimalText::ParseDouble("1e400"), std::nullopt);
    EXPECT_EQ(DecimalText::ParseDouble("12,5"), std::nullopt);
}

TEST(DecimalText, InfinityAndNanAreReadAsSpelled) {
    EXPECT_TRUE(std::isinf(*DecimalText::ParseFloat("inf")));
    EXPECT_TRUE(std::isinf(*DecimalText::ParseDouble("-inf")));
    EXPECT_TRUE(std::isnan(*DecimalText::ParseFloat("nan")));
}
