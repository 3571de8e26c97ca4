/*
 * Loads boards of different shapes and checks what scene setup produces: camera framing, screen
 * bands, tile colours, backgrounds, HUD texts and the moment from which taps count. A test fills a
 * TestLevel, sets the globals it needs, such as the screen size or a PuzzleServices hook, and only
 * then calls Load or Start, so that they hold while the scene is built. Load leaves the goals
 * popup still to come and Run carries the scene past it, while Start returns with the game under
 * way. Band checks compare in canvas units, so world lengths are first multiplied by a factor k
 * taken from the camera size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BoardHarness.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "puzzle/PuzzleServices.h"
#include "puzzle/hud/BuyBoosterButton.h"
#include "puzzle/hud/GameUi.h"
#include "puzzle/tiles/Block.h"

using puzzle::GameScene;

namespace {

// Repeats one token over the whole board with single spaces between: a width of 3 and a height of
// 2 with "R" give "R R R" twice.
std::vector<std::string> Rows(int width, int height, const std::string& token) {
    std::string row;
    for (int x = 0; x < width; ++x)
        row += (x ? " " : "") + token;
    return std::vector<std::string>(static_cast<size_t>(height), row);
}

}  // namespace

TEST(GameSceneSetup, BoardsAreCentredInTheirBandAndTheCameraFramesThem) {
    // A wide board is framed by its width at the configured zoom (1.2), a square or narrow one
    // by the height of the layout's board band.
    struct Case {
        int width, height;
        bool framedByWidth;
    };
    for (const Case c : {Case{9, 4, true}, Case{9, 9, false}, Case{5, 9, false}}) {
        BoardHarness h;
        TestLevel layout;
        layout.rows = Rows(c.width, c.height, "R");
        GameScene& s = h.Load(layout);
        ASSERT_EQ(s.tilePositions.size(), static_cast<size_t>(c.width * c.height));
        // Tiles are stored row by row from the top left, so the first and last are opposite
        // corners and their midpoint is the centre of the board.
        const auto first = s.tilePositions.front();
        const auto last = s.tilePositions.back();
        EXPECT_NEAR(first.x + last.x, 0, 1e-4) << c.width;
        EXPECT_NEAR((first.y + last.y) / 2, s.levelLocation->Position().y, 1e-4) << c.width;
        EXPECT_LT(last.y, first.y) << "row 0 is at the top";
        // Canvas units per world unit, and the board's top and bottom with their frame.
        const float k = s.layout.height / (2 * s.mainCamera->orthographicSize);
        // The frame is a share of the block width, also above and below the board.
        const float frame = s.blockWidth * GameScene::kBoardFrameMargin;
        const float top = (first.y + s.blockHeight / 2 + frame) * k;
        const float bottom = (last.y - s.blockHeight / 2 - frame) * k;
        EXPECT_NEAR((top + bottom) / 2, s.layout.board.centre, 1e-2) << c.width;
        EXPECT_LE(top - bottom, s.layout.board.height + 1e-2f) << c.width;
        // Distance between the centres of the outer columns, so nine columns count eight steps.
        const float w = (s.blockWidth + s.horizontalSpacing) * static_cast<float>(c.width - 1);
        const auto& d = engine::Device::Get();
        // orthographicSize is half the visible height in world units, and the visible width is 2 *
        // size * screenWidth / screenHeight. The expected size therefore makes the visible width
        // 1.2 times the distance between the outer columns.
        if (c.framedByWidth)
            EXPECT_NEAR(s.mainCamera->orthographicSize,
                        w * 1.2f * static_cast<float>(d.screenHeight) /
                            static_cast<float>(d.screenWidth) * 0.5f,
                        1e-4);
        else
            EXPECT_NEAR(top - bottom, s.layout.board.height, 1e-2) << c.width;
        EXPECT_FLOAT_EQ(s.canvas->GetComponent<engine::Canvas>()->match, 0.25f);
        for (size_t i = 0; i < s.tileEntities.size(); ++i) {
            const int y = static_cast<int>(i) / c.width;
            // Upper rows are drawn over lower ones: with nine rows, row 0 gets order 9 and row 8
            // gets order 1.
            EXPECT_EQ(s.tileEntities[i]->GetComponent<engine::SpriteRenderer>()->sortingOrder,
                      c.height - y);
        }
    }
}

// On the reference screen and a tall phone, with the cash layer on and off, with and without
// boosters: the HUD keeps to the top below the notch, the booster bar (when the level offers
// boosters) to the bottom, and the board fills the band between them: what its width leaves of
// the band's height is shared equally above and below it, so no band stays empty.
TEST(GameSceneSetup, TheHudBoostersAndBoardStandInTheirBandsOnEveryScreen) {
    // The screen size is global, so the old device is kept and put back at the end; returning
    // early in between would leave later tests on the wrong screen.
    const engine::DeviceInfo saved = engine::Device::Get();
    for (auto [sw, sh] : {std::pair{720, 1280}, std::pair{1080, 2340}})
        for (bool cashOn : {true, false})
            for (bool boosters : {true, false}) {
                const std::string at = std::to_string(sh) + (cashOn ? " cash" : " plain") +
                                       (boosters ? " boosters" : " no boosters");
                // Has to come before Load, because the bands checked below depend on the screen
                // size.
                engine::Device::SetScreenSize(sw, sh);
                BoardHarness h;
                puzzle::PuzzleServices::Get().cashRewardsOn = [cashOn] { return cashOn; };
                TestLevel layout;
                layout.rows = Rows(9, 9, "R");
                layout.boostersAvailable = boosters;
                GameScene& s = h.Load(layout);
                const puzzle::GameLayout& l = s.layout;
                // A band that is switched off has height zero.
                EXPECT_EQ(l.balance.height > 0, cashOn) << at;
                EXPECT_EQ(l.boosters.height > 0, boosters) << at;
                EXPECT_EQ(s.buyBooster1Button->gameObject->ActiveSelf(), boosters) << at;
                // Canvas y runs from -height / 2 at the bottom to height / 2 at the top, so the
                // HUD starts 36 units below the top edge.
                EXPECT_FLOAT_EQ(l.hud.Top(), l.height / 2 - 36) << at;
                EXPECT_FLOAT_EQ(s.gameUi->gameObject->localPosition.y, l.hudCentreY) << at;
                if (boosters) {
                    EXPECT_FLOAT_EQ(s.buyBooster1Button->gameObject->localPosition.y,
                                    l.boosters.centre)
                        << at;
                    EXPECT_FLOAT_EQ(l.boosters.Bottom(), -l.height / 2) << at;
                }
                const float k = l.height / (2 * s.mainCamera->orthographicSize);
                // Leads from the centre of an outer tile to the outer edge of the board's frame.
                const float half = s.blockHeight / 2 + s.blockWidth * GameScene::kBoardFrameMargin;
                const float top = (s.tilePositions.front().y + half) * k;
                const float bottom = (s.tilePositions.back().y - half) * k;
                EXPECT_NEAR(top, l.board.Top(), 1e-2) << at << ": the board fills its band";
                EXPECT_NEAR(bottom, l.board.Bottom(), 1e-2) << at;
                EXPECT_LE((s.tilePositions.back().x + half) * k, l.width / 2) << at;
                // Gaps are measured to the neighbouring bands: balance and cash buttons with the
                // cash layer on, otherwise the HUD and the booster band, which may have no height.
                const float above = (cashOn ? l.balance.Bottom() : l.hud.Bottom()) - top;
                const float below = bottom - (cashOn ? l.cashButtons.Top() : l.boosters.Top());
                if (cashOn) {
                    EXPECT_NEAR(above, below, 1e-2) << at << ": the gaps share what is left";
                }
                // At least 6 canvas units stay free on either side; the 0.01 only absorbs
                // rounding.
                EXPECT_GE(above, 6 - 1e-2f) << at;
                EXPECT_GE(below, 6 - 1e-2f) << at;
            }
    engine::Device::Set(saved);
}

TEST(GameSceneSetup, RandomBlocksOnlyTakeTheLevelsColours) {
    BoardHarness h(7);
    TestLevel layout;
    layout.rows = Rows(9, 9, "R");
    layout.colors = {2, 5};
    GameScene& s = h.Load(layout);
    // Indexed by the value of the block type, which is one less than the colour number: colours 2
    // and 5 are counted in seen[1] and seen[4]. The six slots cover values 0 to 5, so the board
    // must hold nothing but coloured blocks.
    int seen[6] = {};
    for (auto* obj : s.tileEntities)
        ++seen[static_cast<int>(obj->GetComponent<puzzle::Block>()->type)];
    // 81 is the whole 9 by 9 board, so nothing is left for another colour.
    EXPECT_EQ(seen[1] + seen[4], 81);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[4], 0);
}

TEST(GameSceneSetup, PlaceholderCellsGetNoBackgroundAndIceSitsOverItsCell) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"E 1* H", "2 C E"};
    GameScene& s = h.Load(layout);
    engine::GameObject* backgrounds = engine::World::Get().FindByName("BackgroundTiles");
    ASSERT_NE(backgrounds, nullptr);
    // Six cells less the two E placeholders leave four, with two objects for each.
    EXPECT_EQ(backgrounds->Children().size(), 2u * 4u);
    for (const auto& child : backgrounds->Children()) {
        const auto* sprite = child->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(sprite->sortingLayer, "Game");
        EXPECT_EQ(sprite->sortingOrder, child->name == "Background" ? -2 : 0);
    }
    ASSERT_NE(s.blockers[1], nullptr);
    EXPECT_EQ(s.blockers[0], nullptr);
    EXPECT_NEAR(s.blockers[1]->Position().x, s.tilePositions[1].x, 1e-5);
    // Tile orders go up to the number of rows, so 10 keeps the ice above them on boards of up to
    // nine rows.
    EXPECT_EQ(s.blockers[1]->GetComponent<engine::SpriteRenderer>()->sortingOrder, 10);
    // The C in the second row already counts as a generated collectable after loading.
    EXPECT_EQ(s.Model().generatedCollectables, 1);
}

TEST(GameSceneSetup, TapsWaitForTheGoalsPopupAndStopWhenPopupsOpenOrTheLevelEnds) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 1 2", "1 1 2"};
    GameScene& s = h.Load(layout);
    h.Run(0.1);
    EXPECT_EQ(s.OpenPopupPaths(), std::vector<std::string>{"Popups/LevelGoalsPopup"});
    h.Tap(0, 0);
    EXPECT_EQ(h.Cell(0, 0), "Block1") << "the goals popup is still open";
    // Nobody closes the goals popup: it goes by itself, and 2.5 seconds after loading the game has
    // started. The early tap has cost no move.
    h.Run(2.4);
    EXPECT_TRUE(s.gameStarted);
    EXPECT_TRUE(s.OpenPopupPaths().empty());
    EXPECT_EQ(s.currentLimit, 20);

    s.OpenPopup("Popups/BoosterAwardPopup");
    h.Run(0.1);
    h.Tap(0, 0);
    EXPECT_EQ(h.Cell(0, 0), "Block1") << "a popup is open";
    // Gives the award popup time to close by itself; otherwise the next tap would be refused
    // because of the popup and not because of gameFinished.
    h.Run(1.5);
    s.gameFinished = true;
    h.Tap(0, 0);
    EXPECT_EQ(h.Cell(0, 0), "Block1") << "the level is over";
    // The same tap with just this flag changed now works, which shows that the flag alone was
    // holding it back.
    s.gameFinished = false;
    h.Tap(0, 0);
    EXPECT_EQ(h.Cell(0, 0), "");
}

TEST(GameSceneSetup, StartGameShowsTheLimitAndItsTitle) {
    struct Case {
        const char* type;
        int limit;
        const char* title;
        const char* shown;
    };
    // The Chinese set's titles; the English set says "Moves" and "Time".
    for (const Case& c : {Case{"Moves", 25, "步数", "25"}, Case{"Time", 60, "时间", "00:59"},
                          Case{"Time", 3725, "时间", "02:04"}}) {
        BoardHarness h;
        TestLevel layout;
        layout.rows = {"1 2", "3 4"};
        layout.limitType = c.type;
        layout.limit = c.limit;
        GameScene& s = h.Start(layout);
        EXPECT_EQ(s.gameUi->limitTitleText->text, c.title);
        // Moves are shown as a plain number, time as minutes and seconds with one second already
        // gone. 3725 seconds are 1 hour, 2 minutes and 5 seconds; one second less, with the hour
        // dropped, reads 02:04.
        EXPECT_EQ(s.gameUi->limitText->text, c.shown) << c.limit;
    }
}

// While the goals popup still covers the board, the HUD already says the level's limit and goal.
TEST(GameSceneSetup, TheHudShowsTheLimitAndGoalWhileTheGoalsPopupIsOpen) {
    BoardHarness h;
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    layout.limit = 25;
    GameScene& s = h.Load(layout);
    h.Run(0.5);
    ASSERT_FALSE(s.gameStarted);
    ASSERT_FALSE(s.OpenPopupPaths().empty());
    EXPECT_EQ(s.gameUi->limitTitleText->text, "步数");
    EXPECT_EQ(s.gameUi->limitText->text, "25");
    // This test sets no goal of its own, so the amount comes with the harness's level.
    EXPECT_EQ(s.gameUi->scoreGoalAmountText->text, "100000");
}

TEST(GameSceneSetup, TheDailyCheckRunsWhenTheGoalsPopupCloses) {
    BoardHarness h;
    int runs = 0;
    puzzle::PuzzleServices::Get().goalsPopupClosed = [&runs](GameScene&) { ++runs; };
    TestLevel layout;
    layout.rows = {"1 2", "3 4"};
    h.Load(layout);
    // Together with the next run this brackets the closing of the popup between 2.3 and 2.5
    // seconds, and the count of 1 shows that the hook is called once.
    h.Run(2.3);
    EXPECT_EQ(runs, 0);
    h.Run(0.2);
    EXPECT_EQ(runs, 1);
}

// The game scene writes no key of the cash layer itself: with the switch on and a later level
// but no cash layer hooked in, the guide's key stays unwritten (the cash layer's start writes
// it).
TEST(GameSceneSetup, TheSceneWritesNoCashKeyOfItsOwn) {
    BoardHarness h;
    puzzle::PuzzleServices::Get().cashRewardsOn = [] { return true; };
    TestLevel layout;
    layout.rows = Rows(3, 3, "R");
    h.Load(layout, 2);
    // The level is only loaded and no time is run, so this covers what is written while the scene
    // is being set up.
    EXPECT_FALSE(engine::Prefs::HasKey("isHongbaoGuideFinish"));
}
