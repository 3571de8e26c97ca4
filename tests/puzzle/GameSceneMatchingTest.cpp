/*
 * Plays small text-drawn boards through the scene and checks tapping, group search, scoring, ice,
 * stones, gravity, hints and reshuffling. A test writes rows into a TestLevel, hands it to a
 * BoardHarness with Start, or Load where no tap is needed, then uses Tap and Run and reads cells,
 * scene fields, events and sounds. In the rows a digit n reads back as Block n, a trailing star
 * puts ice over the cell, and cells are numbered row by row from the top left. Layouts that allow
 * colour 6 alone make refilled cells predictable.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardHarness.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "puzzle/GamePools.h"
#include "puzzle/tiles/Block.h"

using puzzle::GameScene;

namespace {

bool Has(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Cells come back in the order GetMatches found them, numbered y * width + x, so a test can pin
// the search order and not just the membership.
std::vector<int> GroupOf(GameScene& s, int x, int y) {
    std::vector<engine::GameObject*> group;
    s.GetMatches(s.TileAt(x, y), group);
    std::vector<int> cells;
    for (auto* obj : group)
        cells.push_back(s.CellOf(obj));
    return cells;
}

bool HasTrigger(const std::vector<nlohmann::ordered_json>& events, const std::string& name,
                int cell) {
    // The contains check has to come first: popup events carry no trigger, and a const json object
    // must not be indexed with a missing key.
    return std::any_of(events.begin(), events.end(), [&](const auto& e) {
        return e.contains("trigger") && e["trigger"] == name && e["cell"] == cell;
    });
}

}  // namespace

TEST(GameSceneMatching, TwoTouchingBlocksGoAndScoreWhileALoneBlockOnlyComplains) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 1 2", "3 4 5"};
    layout.colors = {6};
    GameScene& s = h.Start(layout);
    ASSERT_TRUE(s.gameStarted);
    // Drops what start-up logged, so the checks below see the tap alone.
    h.Events();

    h.Tap(2, 0);
    auto events = h.Events();
    EXPECT_TRUE(HasTrigger(events, "NoMatches", 2));
    EXPECT_EQ(h.Cell(2, 0), "Block2");
    EXPECT_EQ(s.currentLimit, 20) << "a lone block costs no move";
    EXPECT_EQ(s.gameState.score, 0);

    h.Tap(0, 0);
    const auto sounds = h.Sounds();
    // One press sound per removed block, so a pair gives two.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "CubePress"), 2);
    EXPECT_EQ(h.Cell(0, 0), "");
    EXPECT_EQ(h.Cell(1, 0), "");
    // Two blocks at 10 points each, while the whole group costs a single move, 20 to 19.
    EXPECT_EQ(s.gameState.score, 20);
    EXPECT_EQ(s.gameState.CollectedBlocks(puzzle::BlockType::Block1), 2);
    EXPECT_EQ(s.currentLimit, 19);
    h.Run(0.7);
    // Nothing lies above the top row, so both gaps are filled by new blocks, and those can only be
    // colour 6.
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"Block6 Block6 Block2", "Block3 Block4 Block5"}));
}

TEST(GameSceneMatching, LoneBlockPlaysTheErrorSound) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    h.Start(layout);
    h.Sounds();
    h.Tap(0, 0);
    // The whole list is compared, so the tap must make this one sound and no other.
    EXPECT_EQ(h.Sounds(), std::vector<std::string>{"CubePressError"});
}

TEST(GameSceneMatching, GroupsAreEdgeConnectedInDepthFirstPreOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int x, y;
        std::vector<int> expected;
    };
    // Neighbours are followed up, down, left, then right, each branch to its end before the next.
    // From the middle cell 4 of a 3x3 board that gives 1, 7, 3, 5; in the square corner 2 (below)
    // comes before 1 (right). A lone block yields an empty list, not a list of itself.
    const std::vector<Case> cases = {
        {"square corner", {"1 1", "1 2"}, 0, 0, {0, 2, 1}},
        {"L of seven",
         {"1 2 3 4", "1 3 4 2", "1 2 3 4", "1 3 4 2", "1 1 1 3"},
         0,
         0,
         {0, 4, 8, 12, 16, 17, 18}},
        {"diagonal only", {"1 2", "2 1"}, 0, 0, {}},
        {"lone", {"1 2", "3 4"}, 1, 1, {}},
        {"iced member belongs", {"1 1*", "2 3"}, 0, 0, {0, 1}},
        {"from the middle", {"2 1 2", "1 1 1", "2 1 2"}, 1, 1, {4, 1, 7, 3, 5}},
    };
    for (const auto& c : cases) {
        BoardHarness h;
        TestLevel layout;
        layout.rows = c.rows;
        GameScene& s = h.Load(layout);
        EXPECT_EQ(GroupOf(s, c.x, c.y), c.expected) << c.name;
    }
}

TEST(GameSceneMatching, IcedMemberLosesItsIceAndScoresBothWhileATapOnIceDoesNothing) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 1*", "2 3*"};
    layout.colors = {6};
    GameScene& s = h.Start(layout);
    // Cell 1 forms a group with cell 0, yet ice on the tapped cell itself blocks the move.
    h.Tap(1, 0);
    EXPECT_EQ(h.Cell(1, 0), "Block1") << "the tapped block is iced";
    EXPECT_EQ(s.currentLimit, 20);
    h.Tap(1, 1);
    EXPECT_EQ(h.Cell(1, 1), "Block3");
    h.Sounds();

    h.Tap(0, 0);
    EXPECT_EQ(h.Cell(0, 0), "");
    EXPECT_EQ(h.Cell(1, 0), "");
    EXPECT_EQ(s.blockers[1], nullptr);
    // Cell 3 lies right below the cleared cell 1, but ice goes only with a member of the group,
    // not with a neighbour.
    EXPECT_NE(s.blockers[3], nullptr);
    // Two blocks give 10 each and the ice 20, 40 in all.
    EXPECT_EQ(s.gameState.score, 10 + 20 + 10);
    EXPECT_EQ(s.gameState.CollectedBlockers(puzzle::BlockerType::Ice), 1);
    EXPECT_TRUE(Has(h.Sounds(), "IceBreak"));
}

TEST(GameSceneMatching, StonesBesideTheGroupBreakOnceAndStonesFurtherAwayStay) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 S 2 S", "1 1 3 4", "B 2 3 4"};
    layout.colors = {6};
    GameScene& s = h.Start(layout);
    h.Sounds();
    h.Tap(0, 0);
    // The stone at (1,0) touches (0,0) and (1,1): broken once; the ball at (0,2) once.
    EXPECT_EQ(h.Cell(1, 0), "");
    EXPECT_EQ(h.Cell(0, 2), "");
    // (3,0) touches only (2,0) and (3,1), and neither is in the group.
    EXPECT_EQ(h.Cell(3, 0), "Stone");
    // Three blocks give 30, stone and ball 50 together, 80 in all; breaking the stone once per
    // touching block would give more.
    EXPECT_EQ(s.gameState.score, 3 * 10 + 30 + 20);
    EXPECT_EQ(s.gameState.CollectedBlocks(puzzle::BlockType::Stone), 1);
    EXPECT_EQ(s.gameState.CollectedBlocks(puzzle::BlockType::Ball), 1);
    const auto sounds = h.Sounds();
    EXPECT_TRUE(Has(sounds, "Stone"));
    EXPECT_TRUE(Has(sounds, "Ball"));
}

TEST(GameSceneMatching, StoneUnderIceBesideAGroupBreaksAndItsIceStays) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 1 S*", "2 3 4"};
    GameScene& s = h.Start(layout);
    h.Tap(0, 0);
    EXPECT_EQ(h.Cell(2, 0), "");
    // Unlike ice over a group member, ice over a stone broken from the side stays on its now empty
    // cell.
    EXPECT_NE(s.blockers[2], nullptr);
    EXPECT_EQ(s.gameState.CollectedBlockers(puzzle::BlockerType::Ice), 0);
}

TEST(GameSceneMatching, TilesFallPastPlaceholdersAndNotPastStones) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"2 3 4", "E S 5", "1 4 H"};
    layout.colors = {6};
    GameScene& s = h.Start(layout);
    h.Tap(2, 2);  // the bomb clears row 2; blasts leave stones outside their line alone
    h.Run(0.7);
    // Column 0: the Block2 fell through the placeholder, a new block filled the top.
    EXPECT_EQ(h.Cell(0, 2), "Block2");
    EXPECT_EQ(h.Cell(0, 1), "Empty");
    EXPECT_EQ(h.Cell(0, 0), "Block6");
    // Column 1: below the stone nothing falls in or spawns.
    EXPECT_EQ(h.Cell(1, 2), "");
    EXPECT_EQ(h.Cell(1, 1), "Stone");
    EXPECT_EQ(h.Cell(1, 0), "Block3");
    // Cell 6 is (0,2): the object must have arrived there as well, not just its entry in the tile
    // list.
    EXPECT_NEAR(s.tileEntities[6]->Position().y, s.tilePositions[6].y, 1e-4);
}

TEST(GameSceneMatching, NewBlocksOfAColumnStartAsManyRowsAboveAsCellsAreEmpty) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2", "1 3", "1 4", "2 5"};
    layout.colors = {6};
    GameScene& s = h.Start(layout);
    // The three blocks on top of column 0 go; the gravity runs at once.
    s.DestroyBlock(s.tileEntities[0]);
    s.ApplyGravity();
    // All three new blocks start the same 3 steps above their own cells, so they enter as a stack
    // with its spacing kept: the one for row 2 starts one step above row 0, the one for row 0
    // three steps above it.
    const float step = s.blockHeight + s.verticalSpacing;
    for (int y = 0; y < 3; ++y) {
        const float cellY = s.tilePositions[static_cast<size_t>(y * 2)].y;
        EXPECT_NEAR(s.tileEntities[static_cast<size_t>(y * 2)]->Position().y, cellY + 3 * step,
                    1e-4)
            << "row " << y;
    }
    // blockFallSpeed serves as a duration in seconds here: once it has passed, the blocks rest on
    // their cells.
    h.Run(s.blockFallSpeed + 0.05);
    for (int y = 0; y < 3; ++y)
        EXPECT_NEAR(s.tileEntities[static_cast<size_t>(y * 2)]->Position().y,
                    s.tilePositions[static_cast<size_t>(y * 2)].y, 1e-4);
    auto events = h.Events();
    EXPECT_TRUE(HasTrigger(events, "Falling", 0));
}

TEST(GameSceneMatching, HintAfterFiveIdleSecondsAndATapClearsIt) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 1 2", "3 4 5"};
    GameScene& s = h.Start(layout);
    h.Run(4.9);
    EXPECT_FALSE(s.suggestedMatch);
    h.Events();
    h.Run(0.2);
    ASSERT_TRUE(s.suggestedMatch);
    EXPECT_EQ(s.suggestedMatchBlocks.size(), 2u);
    auto events = h.Events();
    EXPECT_TRUE(HasTrigger(events, "SuggestedMatch", 0));
    EXPECT_TRUE(HasTrigger(events, "SuggestedMatch", 1));
    // The tap lands on the lone Block2 outside the hinted pair, so even a tap that removes nothing
    // ends the hint.
    h.Tap(2, 0);
    EXPECT_FALSE(s.suggestedMatch);
    events = h.Events();
    EXPECT_TRUE(HasTrigger(events, "Reset", 0));
    EXPECT_TRUE(HasTrigger(events, "Reset", 1));
}

TEST(GameSceneMatching, BoardWhoseOnlyGroupIsIcedIsReshuffled) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1* 1* 2", "3 4 5"};
    layout.colors = {6};
    GameScene& s = h.Start(layout);
    h.Events();
    // Both Block1 cells are iced and cannot be tapped, so after five idle seconds there is no move
    // to suggest and the reshuffle starts instead.
    h.Run(5.05);
    EXPECT_FALSE(s.suggestedMatch);
    h.Run(0.05);
    EXPECT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/RegenLevelPopup"});
    h.Run(2.0);
    // Merely moving the old blocks around would leave 1 to 5 on the board; the reshuffle draws new
    // colours, and 6 is the only one allowed.
    EXPECT_EQ(h.Rows(), (std::vector<std::string>{"Block6 Block6 Block6", "Block6 Block6 Block6"}));
    EXPECT_NE(s.blockers[0], nullptr) << "ice stays";
    h.Run(1.1);
    EXPECT_TRUE(s.OpenPopupPaths().empty());
    auto events = h.Events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) {
        return e.contains("popup") && e["popup"] == "Popups/RegenLevelPopup" && e["open"] == false;
    }));
}

TEST(GameSceneMatching, RegenPopupCyclesItsThreeTexts) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    GameScene& s = h.Start(layout);
    // Called directly on a board without a pair, which skips the five idle seconds and leads
    // straight to the popup.
    s.HighlightRandomMatch();
    h.Run(0.05);
    ASSERT_FALSE(s.currentPopups.empty());
    engine::GameObject* popup = s.TopPopup();
    auto text = [&] { return popup->Find("Text")->GetComponent<engine::Text>()->text; };
    const std::string base = engine::Texts::Get("regen.text");
    EXPECT_EQ(text(), base + ".");
    // Every 0.4 seconds adds a dot, and after three it starts again with one.
    h.Run(0.4);
    EXPECT_EQ(text(), base + "..");
    h.Run(0.4);
    EXPECT_EQ(text(), base + "...");
    h.Run(0.4);
    EXPECT_EQ(text(), base + ".");
}
