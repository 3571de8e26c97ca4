/*
 * Plays small boards written as rows of cell codes and checks which boosters a tap makes, which
 * cells they clear, and how owned boosters are stocked, placed and won. A test fills a TestLevel,
 * passes it to BoardHarness::Start, taps a cell by column and row (row 0 on top) and reads the
 * board back through Rows or Cell, beside the score and the move limit. The stock lives in
 * engine::Prefs under num_boosters_0 to num_boosters_3, shared by scene and tests, so a count must
 * be stored before a press can start booster mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "BoardHarness.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "puzzle/hud/BuyBoosterButton.h"
#include "puzzle/tiles/Bomb.h"

using puzzle::GameScene;

namespace {

int Count(const std::vector<std::string>& list, const std::string& s) {
    return static_cast<int>(std::count(list.begin(), list.end(), s));
}

// A cell without a tile is a null pointer in tileEntities, so counting nulls counts the holes left
// by a blast before the board refills.
int EmptyCells(const GameScene& s) {
    return static_cast<int>(std::count(s.tileEntities.begin(), s.tileEntities.end(), nullptr));
}

}  // namespace

// The booster appears in the tapped cell, which is why the tap and the check use the same
// coordinates. Groups of 4, 5, 6 and 20 blocks are tried: 4 make no booster, 5 a row or column
// bomb, 6 a dynamite, 20 a colour bomb.
TEST(GameSceneBoosters, GroupSizeDecidesTheBooster) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<std::string> allowed;
    };
    const std::vector<Case> cases = {
        {{"1 1 1 1 2", "3 4 3 4 3"}, {""}},
        {{"1 1 1 1 1", "3 4 3 4 3"}, {"HorizontalBomb", "VerticalBomb"}},
        {{"1 1 1 1 1", "1 4 3 4 3"}, {"Dynamite"}},
        {{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"}, {"ColorBomb"}},
    };
    for (const auto& c : cases) {
        BoardHarness h;
        TestLevel layout;
        layout.rows = c.rows;
        // New blocks take colour 6, which no row here uses, so a refill cannot be mistaken for
        // part of the tapped group.
        layout.colors = {6};
        h.Start(layout);
        h.Tap(0, 0);
        const std::string made = h.Cell(0, 0);
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), made), c.allowed.end())
            << c.rows[0] << " made " << made;
    }
}

TEST(GameSceneBoosters, AGroupOfFiveGivesEitherBombWithEqualChance) {
    std::map<std::string, int> seen;
    // The seeds are fixed, so a run repeats exactly and the counts below do not vary from one run
    // to the next.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        BoardHarness h(seed);
        TestLevel layout;
        layout.rows = {"1 1 1 1 1", "3 4 3 4 3"};
        layout.colors = {6};
        h.Start(layout);
        h.Tap(2, 0);
        ++seen[h.Cell(2, 0)];
    }
    // Indexing the map with a kind that was not made inserts 0, so a missing kind fails the
    // comparison instead of throwing. The sum of 24 also shows that no seed made anything other
    // than these two bombs.
    EXPECT_EQ(seen["HorizontalBomb"] + seen["VerticalBomb"], 24);
    // An even split would be 12 and 12; at least 5 of each kind are required, so splits from 5 and
    // 19 to 19 and 5 pass.
    EXPECT_GT(seen["HorizontalBomb"], 4);
    EXPECT_GT(seen["VerticalBomb"], 4);
}

// The score proves that overlapping blasts count a cell once. Two dynamites side by side at
// columns 2 and 3 reach columns 0-4 and 1-5 over five rows: 25 + 25 cells with 20 shared, so 30
// cells and 300 points. The booster's own cell scores too: a row bomb on a row of three gives 30.
TEST(GameSceneBoosters, PatternsClearTheirCellsEachScoredOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y;
        std::vector<std::string> after;  // "-" empty, "k" kept
        int score;
    };
    // Every tile scores 10; the board does not refill in the checked frame.
    const std::vector<Case> cases = {
        {"row bomb", {"1 2 3", "4 H 5", "6 1 2"}, 1, 1, {"k k k", "- - -", "k k k"}, 30},
        {"column bomb", {"1 V 3", "4 5 6", "6 1 2"}, 1, 0, {"k - k", "k - k", "k - k"}, 30},
        {"two row bombs clear three rows",
         {"1 H 3", "4 H 5", "6 1 2", "3 4 5"},
         1,
         1,
         {"- - -", "- - -", "- - -", "k k k"},
         90},
        {"row bomb with a column bomb clears row and column",
         {"1 2 3", "4 H V", "6 1 2"},
         1,
         1,
         {"k - -", "- - -", "k - -"},
         // H clears its row and column; V (chained) its column and, with H beside it, its row.
         70},
        {"dynamite in a corner",
         {"D 2 3", "4 5 6", "1 2 3"},
         0,
         0,
         {"- - k", "- - k", "k k k"},
         40},
        {"two dynamites clear five by five",
         {"1 2 3 4 5 6", "2 3 4 5 6 1", "3 4 D D 1 2", "4 5 6 1 2 3", "5 6 1 2 3 4"},
         2,
         2,
         {"- - - - - -", "- - - - - -", "- - - - - -", "- - - - - -", "- - - - - -"},
         300},
        {"two colour bombs clear every colour block",
         {"1 2 S", "X X 3", "C E 4"},
         0,
         1,
         {"- - k", "- - -", "k k -"},
         60},
        {"placeholders and collectables survive a blast",
         {"1 2 3", "E H C", "4 5 6"},
         1,
         1,
         {"k k k", "k - k", "k k k"},
         10},
    };
    for (const auto& c : cases) {
        BoardHarness h;
        TestLevel layout;
        layout.rows = c.rows;
        GameScene& s = h.Start(layout);
        // Taken after the start and before the tap, because a kept cell is compared with what it
        // held then and not with a fixed block name.
        const auto before = h.Rows();
        h.Tap(c.x, c.y);
        const auto after = h.Rows();
        for (size_t y = 0; y < c.after.size(); ++y) {
            std::istringstream want(c.after[y]), was(before[y]), now(after[y]);
            std::string w, b, n;
            int x = 0;
            // The three rows are read in step and the loop ends with the shortest, so an expected
            // row must be as wide as the board or its last cells go unchecked.
            while (want >> w && was >> b && now >> n) {
                EXPECT_EQ(n, w == "-" ? "-" : b) << c.name << " cell " << x << "," << y;
                ++x;
            }
        }
        EXPECT_EQ(s.gameState.score, c.score) << c.name;
        // The level starts with 20 moves; a tap costs one, however many boosters it sets off.
        EXPECT_EQ(s.currentLimit, 19) << c.name << ": one move";
    }
}

// The row holds 4 cells and the dynamite's square 9, with 3 in common: 4 + 9 - 3 = 10 cells.
TEST(GameSceneBoosters, ABombSetsOffADynamiteInItsRowAndEveryCellScoresOnce) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2 3 4", "H 5 D 6", "2 3 4 5"};
    GameScene& s = h.Start(layout);
    // Takes the sounds recorded while the level started, so the counts below belong to the tap.
    h.Sounds();
    h.Tap(0, 1);
    // Row 1 (4 cells) and the dynamite's square (columns 1-3, rows 0-2) without repeats.
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"Block1 - - -", "- - - -", "Block2 - - -"}));
    EXPECT_EQ(s.gameState.score, 10 * 10);
    const auto sounds = h.Sounds();
    EXPECT_EQ(Count(sounds, "Bomb"), 1);
    EXPECT_EQ(Count(sounds, "Dynamite"), 1);
    EXPECT_EQ(Count(sounds, "CubePress"), 0) << "blasts make no block sound";
}

// Colour 1 fills the corners and colour 2 the edges, so the remaining blocks tell which colour was
// drawn. Either result passes for any seed; the bomb's own cell is cleared in both.
TEST(GameSceneBoosters, ColourBombWithoutComboTakesOneDrawnColour) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        BoardHarness h(seed);
        TestLevel layout;
        layout.rows = {"1 2 1", "2 X 2", "1 2 1"};
        layout.colors = {1, 2};
        h.Start(layout);
        h.Tap(1, 1);
        const auto rows = h.Rows();
        // Named after the cells that were cleared: the corners are gone and the Block2 edges
        // remain.
        const bool corners =
            rows == std::vector<std::string>{"- Block2 -", "Block2 - Block2", "- Block2 -"};
        const bool edges =
            rows == std::vector<std::string>{"Block1 - Block1", "- - -", "Block1 - Block1"};
        EXPECT_TRUE(corners || edges) << rows[0] << " / " << rows[1] << " / " << rows[2];
    }
}

// The colour is drawn from the level's colour list and not from the blocks present. With 4 as the
// sole entry and a board of 1s, the bomb removes nothing but itself, leaving one hole.
TEST(GameSceneBoosters, ColourBombMayDrawAColourThatIsNotOnTheBoard) {
    BoardHarness h(2);
    TestLevel layout;
    layout.rows = {"1 1 1", "1 X 1", "1 1 1"};
    layout.colors = {4};
    GameScene& s = h.Start(layout);
    h.Tap(1, 1);
    EXPECT_EQ(EmptyCells(s), 1);
    EXPECT_EQ(h.Cell(1, 1), "");
}

// Follows one mode through its three kinds of tap: on a cell that cannot take the booster (the
// mode stays on), on a plain block (placed and paid for from the stock), and beside the board
// (cancelled without cost). Button N uses the key num_boosters_(N-1), so the third button spends
// num_boosters_2.
TEST(GameSceneBoosters, BoosterModePlacesOnAFreeCellAndEndsOnEmptySpace) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2 3", "4 5* H"};
    GameScene& s = h.Start(layout);
    engine::Prefs::SetInt("num_boosters_2", 1);
    // The count was stored after the level had started, so the buttons have to be set up again to
    // show it.
    s.SetPurchasableBoostersData();
    s.OnBooster3ButtonPressed();
    ASSERT_TRUE(s.boosterMode);
    h.Tap(1, 1);
    EXPECT_TRUE(s.boosterMode) << "an iced cell keeps booster mode";
    h.Tap(2, 1);
    EXPECT_TRUE(s.boosterMode) << "a booster keeps booster mode";
    h.Tap(0, 0);
    EXPECT_FALSE(s.boosterMode);
    EXPECT_EQ(h.Cell(0, 0), "Dynamite");
    EXPECT_EQ(engine::Prefs::GetInt("num_boosters_2"), 1 - 1);
    EXPECT_EQ(s.currentLimit, 20) << "placing costs no move";
    EXPECT_EQ(s.gameState.score, 0);
    EXPECT_FALSE(s.buyBooster3Button->amountGroup->ActiveSelf());

    auto hintAlpha = [&s] {
        return s.boosterEmptyHint->GetComponent<engine::CanvasGroup>()->alpha;
    };
    EXPECT_EQ(hintAlpha(), 0);
    s.OnBooster3ButtonPressed();
    EXPECT_FALSE(s.boosterMode) << "no booster left";
    h.Run(0.5);
    EXPECT_EQ(hintAlpha(), 1) << "the press says that none is left";
    EXPECT_EQ(s.boosterEmptyHint->Find("Text")->GetComponent<engine::Text>()->text,
              "这个道具用完了，过关可以赢得更多");
    h.Run(2);
    EXPECT_EQ(hintAlpha(), 0) << "for a moment";
    engine::Prefs::SetInt("num_boosters_0", 2);
    // The buttons were not set up again after the count was stored, so the press goes by the
    // stored number and not by the one on display.
    s.OnBooster1ButtonPressed();
    ASSERT_TRUE(s.boosterMode);
    h.TapScreen({2, 2});  // a corner of the screen: no tile there
    EXPECT_FALSE(s.boosterMode);
    EXPECT_EQ(engine::Prefs::GetInt("num_boosters_0"), 2) << "cancelled, nothing spent";
}

TEST(GameSceneBoosters, ButtonsShowOwnedCountsAndHideUnavailableTypes) {
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    {
        BoardHarness h;
        // Stored before Start, so the buttons already show the count when the level opens and need
        // no further call.
        engine::Prefs::SetInt("num_boosters_1", 4);
        GameScene& s = h.Start(layout);
        EXPECT_TRUE(s.buyBooster2Button->gameObject->ActiveSelf());
        EXPECT_TRUE(s.buyBooster2Button->amountGroup->ActiveSelf());
        EXPECT_EQ(s.buyBooster2Button->amountText->text, "4");
        EXPECT_FALSE(s.buyBooster2Button->moreGroup->ActiveSelf());
        EXPECT_FLOAT_EQ(s.buyBooster2Button->icon->color.a, 1);
        // None in stock: no count, a "+" badge, and a dimmed icon.
        EXPECT_FALSE(s.buyBooster1Button->amountGroup->ActiveSelf());
        EXPECT_TRUE(s.buyBooster1Button->moreGroup->ActiveSelf());
        EXPECT_LT(s.buyBooster1Button->icon->color.a, 1);
        // Changes the button's display directly, without touching the stored count, to show that
        // badge and dimming go away again.
        s.buyBooster1Button->UpdateAmount(1);
        EXPECT_FALSE(s.buyBooster1Button->moreGroup->ActiveSelf());
        EXPECT_FLOAT_EQ(s.buyBooster1Button->icon->color.a, 1);
    }
    BoardHarness h2;
    layout.boostersAvailable = false;
    GameScene& s2 = h2.Start(layout);
    EXPECT_FALSE(s2.buyBooster1Button->gameObject->ActiveSelf());
    EXPECT_FALSE(s2.buyBooster4Button->gameObject->ActiveSelf());
}

// The running count of wins is kept in Prefs and a booster is given when it reaches a multiple of
// three: the total after wins 1 to 9 is 0, 0, 1, 1, 1, 2, 2, 2, 3. The total runs over all four
// types because the type is drawn.
TEST(GameSceneBoosters, EveryThirdWinGivesABoosterOfAnAvailableType) {
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    {
        BoardHarness h(4);
        GameScene& s = h.Start(layout);
        int total = 0;
        for (int win = 1; win <= 9; ++win) {
            s.RerawdItem();
            total = 0;
            for (int n = 0; n < 4; ++n)
                total += engine::Prefs::GetInt("num_boosters_" + std::to_string(n));
            EXPECT_EQ(total, win / 3) << win;
        }
        EXPECT_EQ(engine::Prefs::GetInt("vantro_successNumber"), 9);
        EXPECT_TRUE(s.lastAwardedBooster.has_value()) << "the ninth win gave one";
        s.RerawdItem();
        EXPECT_FALSE(s.lastAwardedBooster.has_value()) << "the tenth gave none";
        auto events = h.Events();
        // The key is tested first because nlohmann's operator[] on a const object requires the key
        // to exist.
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) {
            return e.contains("log") && e["log"] == "次数为:3  可以给奖励 ";
        }));
    }

    BoardHarness none;
    layout.boostersAvailable = false;
    GameScene& s2 = none.Start(layout);
    // Two stored wins make the next call the third, the one that gives a booster.
    engine::Prefs::SetInt("vantro_successNumber", 2);
    s2.RerawdItem();
    EXPECT_EQ(engine::Prefs::GetInt("num_boosters_0"), 1)
        << "no type available: the horizontal bomb";
}

TEST(GameSceneBoosters, TheOverlayFadesInOverBoosterModeAndOutAfterIt) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    GameScene& s = h.Start(layout);
    auto* panel = s.ingameBoosterPanel->GetComponent<engine::CanvasGroup>();
    auto* text = s.ingameBoosterText->GetComponent<engine::CanvasGroup>();
    engine::Prefs::SetInt("num_boosters_3", 1);
    s.OnBooster4ButtonPressed();
    h.Run(0.2);
    // Half visible after 0.2 s fits a fade-in of about 0.4 s; by 0.45 s it is complete and the
    // panel has begun to block raycasts.
    EXPECT_NEAR(panel->alpha, 0.5f, 0.05f);
    EXPECT_FALSE(panel->blocksRaycasts);
    h.Run(0.25);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
    EXPECT_FLOAT_EQ(text->alpha, 1);
    EXPECT_TRUE(panel->blocksRaycasts);
    h.Tap(0, 0);
    EXPECT_EQ(h.Cell(0, 0), "ColorBomb");
    // The fade-out has to be over within 0.25 s, sooner than the fade-in.
    h.Run(0.25);
    EXPECT_FLOAT_EQ(panel->alpha, 0);
    EXPECT_FALSE(panel->blocksRaycasts);
}
