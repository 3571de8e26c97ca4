/*
 * Pins the names and numbers of the level enums, which are converted both ways between value and
 * text. A shared helper compares a full table with the enum in both directions, and the other
 * tests cover fixed numbers, input that matches no value, and the step from a colour to its block
 * type.
 */
#include "puzzle/level/EnumInfo.h"

#include <gtest/gtest.h>

#include "puzzle/level/BlockType.h"
#include "puzzle/level/BlockerType.h"
#include "puzzle/level/BoosterType.h"
#include "puzzle/level/CoinIcon.h"
#include "puzzle/level/ColorBlockType.h"
#include "puzzle/level/LimitType.h"

using namespace puzzle;

namespace {

// The enum type has to be named at the call, because it cannot be deduced from nested braces.
template <typename E>
void ExpectRoundTrip(std::initializer_list<std::pair<E, std::string_view>> table) {
    // Comparing the counts makes the table complete: a value added to the enum but not to the
    // table fails here instead of going unnoticed.
    ASSERT_EQ(EnumCount<E>(), table.size()) << EnumInfo<E>::typeName;
    for (const auto& [value, name] : table) {
        EXPECT_EQ(EnumName(value), name);
        // Must be an ASSERT, since the next line dereferences the optional. The first unknown name
        // therefore ends the check of that table.
        ASSERT_TRUE(EnumFromName<E>(name).has_value()) << name;
        EXPECT_EQ(*EnumFromName<E>(name), value) << name;
    }
}

}  // namespace

TEST(EnumInfoTest, EveryValueHasItsNameAndNumber) {
    ExpectRoundTrip<BlockType>({{BlockType::Block1, "Block1"},
                                {BlockType::Block2, "Block2"},
                                {BlockType::Block3, "Block3"},
                                {BlockType::Block4, "Block4"},
                                {BlockType::Block5, "Block5"},
                                {BlockType::Block6, "Block6"},
                                {BlockType::RandomBlock, "RandomBlock"},
                                {BlockType::Empty, "Empty"},
                                {BlockType::Ball, "Ball"},
                                {BlockType::Stone, "Stone"},
                                {BlockType::Collectable, "Collectable"}});
    ExpectRoundTrip<ColorBlockType>({{ColorBlockType::ColorBlock1, "ColorBlock1"},
                                     {ColorBlockType::ColorBlock2, "ColorBlock2"},
                                     {ColorBlockType::ColorBlock3, "ColorBlock3"},
                                     {ColorBlockType::ColorBlock4, "ColorBlock4"},
                                     {ColorBlockType::ColorBlock5, "ColorBlock5"},
                                     {ColorBlockType::ColorBlock6, "ColorBlock6"}});
    ExpectRoundTrip<BlockerType>({{BlockerType::None, "None"}, {BlockerType::Ice, "Ice"}});
    ExpectRoundTrip<BoosterType>({{BoosterType::HorizontalBomb, "HorizontalBomb"},
                                  {BoosterType::VerticalBomb, "VerticalBomb"},
                                  {BoosterType::Dynamite, "Dynamite"},
                                  {BoosterType::ColorBomb, "ColorBomb"}});
    ExpectRoundTrip<LimitType>({{LimitType::Moves, "Moves"}, {LimitType::Time, "Time"}});
    ExpectRoundTrip<CoinIcon>({{CoinIcon::VerySmall, "VerySmall"},
                               {CoinIcon::Small, "Small"},
                               {CoinIcon::MediumSmall, "MediumSmall"},
                               {CoinIcon::MediumLarge, "MediumLarge"},
                               {CoinIcon::Large, "Large"},
                               {CoinIcon::VeryLarge, "VeryLarge"}});
}

// The round trip above never looks at the numbers, so reordering an enum would pass there. Values
// count from 0: Empty is the eighth block type and has 7, Collectable is the eleventh and has 10.
TEST(EnumInfoTest, NumbersAreTheStoredValues) {
    EXPECT_EQ(static_cast<int32_t>(BlockType::Collectable), 10);
    EXPECT_EQ(static_cast<int32_t>(BlockType::Empty), 7);
    EXPECT_EQ(static_cast<int32_t>(BoosterType::ColorBomb), 3);
    EXPECT_EQ(static_cast<int32_t>(LimitType::Time), 1);
    EXPECT_EQ(static_cast<int32_t>(CoinIcon::VeryLarge), 5);
}

// Neither case nor surrounding spaces are forgiven, and an unknown name gives an empty optional,
// not a default value.
TEST(EnumInfoTest, NamesMatchExactlyOrNotAtAll) {
    EXPECT_FALSE(EnumFromName<BlockType>("block1").has_value());
    EXPECT_FALSE(EnumFromName<BlockType>("Block9").has_value());
    EXPECT_FALSE(EnumFromName<BlockType>("").has_value());
    EXPECT_FALSE(EnumFromName<BlockerType>("Ice ").has_value());
    // 11 is one past Collectable, the last block type, and -1 lies below the first booster. Both
    // give an empty name.
    EXPECT_EQ(EnumName(static_cast<BlockType>(11)), "");
    EXPECT_EQ(EnumName(static_cast<BoosterType>(-1)), "");
}

// Colours and block types share their numbers, which holds only while the six coloured blocks stay
// first in BlockType and in the same order.
TEST(EnumInfoTest, ColourNNamesBlockTypeN) {
    for (ColorBlockType color : EnumValues<ColorBlockType>())
        EXPECT_EQ(static_cast<int32_t>(ToBlockType(color)), static_cast<int32_t>(color));
    EXPECT_EQ(ToBlockType(ColorBlockType::ColorBlock6), BlockType::Block6);
}
