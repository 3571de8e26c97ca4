/*
 * Checks how BoardModel makes, sets off, places and awards boosters. A test writes its board as
 * tokens, scripts the random draws where they matter, calls the model and compares the returned
 * events, the board read back and the score. Draws are scripted after the board is built, so
 * building it cannot use them up. One ChainStep event is expected for each booster that goes off,
 * which is how the chain lengths are counted.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "ModelBoard.h"

using namespace puzzle;
using Type = BoardEvent::Type;
using Rows = std::vector<std::string>;

TEST(BoardModelBoosters, AGroupLeavesTheBoosterOfTheLargestThresholdItReaches) {
    struct Case {
        int size;
        int draw;
        std::map<BoosterType, int32_t> needed;
        std::optional<BoosterType> made;
        int choices;
    };
    const std::map<BoosterType, int32_t> builtIn = {{BoosterType::HorizontalBomb, 5},
                                                    {BoosterType::VerticalBomb, 5},
                                                    {BoosterType::Dynamite, 6},
                                                    {BoosterType::ColorBomb, 7}};
    const std::map<BoosterType, int32_t> low = {{BoosterType::HorizontalBomb, 4},
                                                {BoosterType::VerticalBomb, 4},
                                                {BoosterType::Dynamite, 4},
                                                {BoosterType::ColorBomb, 9}};
    // The largest threshold not above the group's size wins, and a tie is settled by a draw. With
    // the built-in numbers a group of 5 reaches both bombs, so draw 0 gives the horizontal and
    // draw 1 the vertical one; 6 reaches dynamite alone; 20 passes them all and gets the colour
    // bomb for its 7. With the low numbers a group of 4 ties three boosters at 4, draw 2 takes the
    // third, and the colour bomb's 9 stays out of reach.
    const Case cases[] = {
        {4, 0, builtIn, std::nullopt, 0},
        {5, 0, builtIn, BoosterType::HorizontalBomb, 2},
        {5, 1, builtIn, BoosterType::VerticalBomb, 2},
        {6, 0, builtIn, BoosterType::Dynamite, 1},
        {20, 0, builtIn, BoosterType::ColorBomb, 1},
        {4, 2, low, BoosterType::Dynamite, 3},
    };
    for (const auto& c : cases) {
        ModelBoard b(
            {"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "2 3 2 3 2 3 2 3 2 3 2 3 2 3 2 3 2 3 2 3"});
        b.config.boosterNeededMatches = c.needed;
        // Cut the row down to the group's size with a lone block.
        for (int x = c.size; x < 20; ++x)
            b.model.PlaceBooster(BoosterType::ColorBomb, x);
        b.random.next = {c.draw};
        // Forgets the ranges asked while the board was set up, so that the count below holds only
        // what DestroyBlock asks.
        b.random.ranges.clear();
        const auto& events = b.model.DestroyBlock(0);
        // A single candidate is still drawn for, from a range of 1, so a booster costs exactly one
        // draw whatever the number of choices; a group too small for one costs none.
        const int expectedDraws = c.made ? 1 : 0;
        EXPECT_EQ(static_cast<int>(b.random.ranges.size()), expectedDraws) << c.size;
        if (c.made) {
            EXPECT_EQ(b.random.ranges[0], c.choices) << c.size;
            EXPECT_EQ(events.back().type, Type::BoosterMade);
            EXPECT_FALSE(events.back().spawned) << "a group's booster plays no spawn";
            EXPECT_TRUE(b.model.At(0).IsBooster(*c.made)) << c.size;
        } else {
            EXPECT_TRUE(b.model.At(0).IsNone());
        }
    }
}

TEST(BoardModelBoosters, PatternsCombosAndChains) {
    struct Case {
        const char* name;
        Rows rows;
        int x, y;
        std::vector<int> draws;
        Rows after;
        int steps;
    };
    // In the two-bomb cases the first step is the widened pattern around the tapped cell and the
    // second is the partner going off. With H at (1,1) and V at (2,1), the combo clears row 1 and
    // column 1, then V clears column 2. For the two dynamites, a square of five around tapped
    // column 1 ends at column 3, and one around the partner's column 2 ends at column 4, hence
    // five cleared columns. The lone colour bomb's draw indexes the default colours 1, 2, 3: draw
    // 1 means colour 2.
    const Case cases[] = {
        {"horizontal bomb clears its row",
         {"1 2 3", "2 H 3", "3 1 2"},
         1,
         1,
         {},
         {"1 2 3", ". . .", "3 1 2"},
         1},
        {"vertical bomb clears its column",
         {"1 2 3", "2 V 3", "3 1 2"},
         1,
         1,
         {},
         {"1 . 3", "2 . 3", "3 . 2"},
         1},
        {"two horizontal bombs clear three rows",
         {"1 H 3", "2 H 3", "3 1 2", "1 1 1"},
         1,
         1,
         {},
         {". . .", ". . .", ". . .", "1 1 1"},
         2},
        {"a vertical bomb beside clears row and column and goes off too",
         {"1 2 3 1", "2 H V 3", "3 1 2 2", "1 2 3 1"},
         1,
         1,
         {},
         {"1 . . 1", ". . . .", "3 . . 2", "1 . . 1"},
         2},
        {"a bomb sets off the dynamite in its row",
         {"1 2 3 1", "2 3 1 2", "H 1 D 3", "3 1 2 1", "1 2 3 2"},
         0,
         2,
         {},
         {"1 2 3 1", "2 . . .", ". . . .", "3 . . .", "1 2 3 2"},
         2},
        {"two colour bombs clear every colour block",
         {"1 2 S", "X X 3", "B C 1"},
         0,
         1,
         {},
         {". . S", ". . .", "B C ."},
         2},
        {"a lone colour bomb clears the colour drawn",
         {"1 2 1", "3 X 2", "1 2 1"},
         1,
         1,
         {1},
         {"1 . 1", "3 . .", "1 . 1"},
         1},
        {"a colour drawn that is not on the board clears only the bomb",
         {"1 1 1", "1 X 1", "1 1 1"},
         1,
         1,
         {2},
         {"1 1 1", "1 . 1", "1 1 1"},
         1},
        {"dynamite in a corner clears the board's part of its square",
         {"D 1 2 3", "1 2 3 1", "2 3 1 2"},
         0,
         0,
         {},
         {". . 2 3", ". . 3 1", "2 3 1 2"},
         1},
        {"two dynamites clear five by five",
         {"1 2 3 1 2 3 1", "2 3 1 2 3 1 2", "3 D D 3 1 2 3", "1 2 3 1 2 3 1", "2 3 1 2 3 1 2"},
         1,
         2,
         {},
         {". . . . . 3 1", ". . . . . 1 2", ". . . . . 2 3", ". . . . . 3 1", ". . . . . 1 2"},
         2},
        {"collectables and placeholders survive a blast",
         {"1 2 3", "C H E", "3 1 2"},
         1,
         1,
         {},
         {"1 2 3", "C . E", "3 1 2"},
         1},
        {"a blast takes blocks, stones and boosters, never placeholders or collectables",
         {"1 E C", "S D H"},
         1,
         1,
         {},
         {". E C", ". . ."},
         2},
    };
    for (const auto& c : cases) {
        ModelBoard b(c.rows);
        b.random.next.assign(c.draws.begin(), c.draws.end());
        // The last argument lets boosters caught in the blast go off as well; passing false is
        // covered by WithoutAChainOnlyTheTappedBoosterGoesOff.
        const auto& events = b.model.DestroyBooster(b.Cell(c.x, c.y), true);
        EXPECT_EQ(b.Rows(), c.after) << c.name;
        EXPECT_EQ(ModelBoard::Count(events, Type::ChainStep), c.steps) << c.name;
    }
}

TEST(BoardModelBoosters, EachCellOfAChainIsScoredOnceAndIceUnderABlastBreaks) {
    // The bomb's row and the dynamite's square overlap in three cells.
    ModelBoard b({"1 2 3 1", "2 3 1* 2", "H 1 D 3", "3 1 2 1"});
    const auto& events = b.model.DestroyBooster(b.Cell(0, 2), true);
    // The bomb takes the four cells of row 2. The dynamite's square has nine cells, three of them
    // already gone with that row, so it adds six.
    EXPECT_EQ(ModelBoard::Count(events, Type::Destroyed), 4 + 6);
    EXPECT_EQ(ModelBoard::Count(events, Type::IceBroken), 1);
    // Ten tiles at the default 10, the bomb and the dynamite among them, plus 20 for the ice at
    // (2,1).
    EXPECT_EQ(b.state.score, 10 * 10 + 20);
    for (const auto& e : events) {
        if (e.type == Type::Destroyed) {
            EXPECT_FALSE(e.sound) << "a blast makes no block sounds";
        }
    }
    // The blocks at (1,2), (2,1), (1,3) and (3,3); the two in the top row lie outside both
    // patterns.
    EXPECT_EQ(b.state.CollectedBlocks(BlockType::Block1), 4);
}

TEST(BoardModelBoosters, WithoutAChainOnlyTheTappedBoosterGoesOff) {
    ModelBoard b({"1 2 3", "H H 3", "3 1 2"});
    const auto& events = b.model.DestroyBooster(b.Cell(0, 1), false);
    EXPECT_EQ(ModelBoard::Count(events, Type::ChainStep), 1);
    // The matching combo still widens the pattern; the other bomb is destroyed unset.
    EXPECT_EQ(events[0].combo, BoosterCombo::Matching);
    // Three rows around the tapped row 1 are the whole of this board.
    EXPECT_EQ(b.Rows(), (Rows{". . .", ". . .", ". . ."}));
}

TEST(BoardModelBoosters, PlacingAndAwardingReplaceACellWithoutScore) {
    ModelBoard b({"1 S", "X 2"});
    const auto& placed = b.model.PlaceBooster(BoosterType::Dynamite, 1);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].type, Type::Removed);
    EXPECT_TRUE(placed[1].spawned);
    // The stone replaced here would have scored 30 had it been destroyed.
    EXPECT_EQ(b.state.score, 0);

    // The award draws until it hits an empty or colour cell: 1 (dynamite) and 2 (colour
    // bomb) are passed over.
    b.random.next = {1, 2, 3};
    const auto& awarded = b.model.AwardBooster(BoosterType::VerticalBomb);
    EXPECT_EQ(awarded.back().cell, 3);
    EXPECT_EQ(b.Rows(), (Rows{"1 D", "X V"}));
    // The script has run out, so this award draws 0 and turns the colour block in cell 0 into a
    // bomb. All four cells then hold boosters, and since the script goes on giving 0, the next
    // award has to end without ever drawing a fitting cell.
    b.model.AwardBooster(BoosterType::VerticalBomb);
    EXPECT_TRUE(b.model.AwardBooster(BoosterType::VerticalBomb).empty())
        << "no empty or colour cell is left";
    // The search goes by cell index: the bomb just awarded to cell 0 comes before the dynamite in
    // cell 1.
    EXPECT_EQ(b.model.FirstBooster(), 0);
}
