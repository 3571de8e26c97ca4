#include "puzzle/GameLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using puzzle::Band;
using puzzle::GameLayout;

namespace {

struct Screen {
    const char* name;
    engine::Vec2 canvas;
};

// 360×640 and 720×1280 give the reference canvas; a 1080×2340 phone fits its width.
const Screen kScreens[] = {{"9:16", {720, 1280}}, {"1080x2340", {720, 1560}}};

std::vector<std::pair<std::string, Band>> TopToBottom(const GameLayout& l) {
    return {{"hud", l.hud},
            {"balance", l.balance},
            {"board", l.board},
            {"cashButtons", l.cashButtons},
            {"boosters", l.boosters}};
}

}  // namespace

// With the cash layer on and off, with and without the booster bar: each piece in a band of its
// own inside the canvas, the marquee's line over the balance strip.
TEST(GameLayout, EveryPieceHasABandOfItsOwnInsideTheCanvas) {
    for (const Screen& screen : kScreens)
        for (bool cashOn : {true, false})
            for (bool boosters : {true, false}) {
                const GameLayout l = GameLayout::For(screen.canvas, cashOn, boosters);
                const std::string at = std::string(screen.name) + (cashOn ? " cash" : " plain") +
                                       (boosters ? " boosters" : " no boosters");
                const auto bands = TopToBottom(l);
                EXPECT_LE(l.hud.Top(), screen.canvas.y / 2 - 36) << at << ": below the notch";
                EXPECT_GE(l.boosters.Bottom(), -screen.canvas.y / 2) << at;
                EXPECT_GT(l.hudCentreY, l.hud.Bottom()) << at;
                EXPECT_LT(l.settingsY, l.hud.Top()) << at;
                EXPECT_FLOAT_EQ(l.marquee.centre, l.balance.centre) << at;
                EXPECT_FLOAT_EQ(l.marquee.height, l.balance.height) << at;
                for (size_t i = 1; i < bands.size(); ++i)
                    EXPECT_LE(bands[i].second.Top(), bands[i - 1].second.Bottom())
                        << at << ": " << bands[i].first << " overlaps " << bands[i - 1].first;
                for (const auto& [name, band] : bands) {
                    const bool absent = ((name == "balance" || name == "cashButtons") && !cashOn) ||
                                        (name == "boosters" && !boosters);
                    EXPECT_TRUE(absent ? band.height == 0 : band.height > 40) << at << ": " << name;
                }
                if (!boosters) {
                    EXPECT_NEAR(l.cashButtons.Bottom(), -screen.canvas.y / 2 + 36, 1e-3)
                        << at << ": the foot keeps a margin";
                }
            }
}

TEST(GameLayout, TheBoardTakesTheCashBandsTheBoosterBarAndATallScreensExtraHeightBack) {
    const GameLayout cash = GameLayout::For({720, 1280}, true);
    const GameLayout plain = GameLayout::For({720, 1280}, false);
    const GameLayout tall = GameLayout::For({720, 1560}, true);
    const GameLayout noBoosters = GameLayout::For({720, 1280}, true, false);
    // With the cash bands goes the gap above the balance strip.
    EXPECT_NEAR(plain.board.height - cash.board.height,
                cash.balance.height + cash.cashButtons.height + 6, 1e-3);
    // Without boosters the bar's band is the board's, but for the margin at the foot.
    EXPECT_NEAR(noBoosters.board.height - cash.board.height, 160 - 36, 1e-3);
    EXPECT_NEAR(tall.board.height - cash.board.height, 280, 1e-3);
    EXPECT_NEAR(tall.hud.Top(), 780 - 36, 1e-3) << "the HUD keeps to the top edge";
    EXPECT_NEAR(tall.boosters.Bottom(), -780, 1e-3) << "the boosters keep to the bottom edge";
}

// A board that its width keeps smaller than its band gives the rest back in equal shares to the
// gaps above the board, below it and below the cash row; the HUD, the balance strip and the
// booster bar stay where they were; a board that fills its band changes nothing.
TEST(GameLayout, ABoardShorterThanItsBandSharesTheRestAmongTheGaps) {
    for (bool cashOn : {true, false})
        for (bool boosters : {true, false}) {
            const std::string at =
                std::string(cashOn ? "cash" : "plain") + (boosters ? " boosters" : " no boosters");
            const GameLayout before = GameLayout::For({720, 1280}, cashOn, boosters);
            GameLayout l = before;
            l.FitBoard(before.board.height + 50);
            EXPECT_FLOAT_EQ(l.board.centre, before.board.centre) << at << ": a board that fills";
            EXPECT_FLOAT_EQ(l.board.height, before.board.height) << at;
            const float spare = 120;
            l.FitBoard(before.board.height - spare);
            EXPECT_NEAR(l.board.height, before.board.height - spare, 1e-3) << at;
            EXPECT_FLOAT_EQ(l.hud.centre, before.hud.centre) << at;
            EXPECT_FLOAT_EQ(l.balance.centre, before.balance.centre) << at;
            EXPECT_FLOAT_EQ(l.boosters.centre, before.boosters.centre) << at;
            const float share = spare / (cashOn ? 3 : 2);
            EXPECT_NEAR(before.board.Top() - l.board.Top(), share, 1e-3) << at << ": above";
            if (cashOn) {
                EXPECT_NEAR(l.board.Bottom() - l.cashButtons.Top(), 6 + share, 1e-3) << at;
                EXPECT_NEAR(l.cashButtons.Bottom() - before.cashButtons.Bottom(), share, 1e-3)
                    << at << ": below the cash row";
            } else {
                EXPECT_NEAR(l.board.Bottom() - before.board.Bottom(), share, 1e-3) << at;
            }
        }
}

TEST(GameLayout, BoardsOfEveryShapeFillTheBoardBandUpToTheZoomsCap) {
    struct Case {
        engine::Vec2 board;  // world units
        float widthCap;      // 0: none
    };
    // A cap of 50 makes the 9.6 board 480 wide, and a cap of 100 makes the 1.2 board 120, both
    // well inside a canvas 720 wide.
    const Case cases[] = {{{9.6f, 9.6f}, 0}, {{9.6f, 4.4f}, 0},   {{5.4f, 9.6f}, 0},
                          {{12.f, 3.f}, 0},  {{1.2f, 1.2f}, 100}, {{9.6f, 9.6f}, 50}};
    for (const Screen& screen : kScreens)
        for (bool cashOn : {true, false}) {
            const GameLayout l = GameLayout::For(screen.canvas, cashOn);
            for (const Case& c : cases) {
                const float k = l.BoardScale(c.board, c.widthCap);
                const std::string at = std::string(screen.name) + (cashOn ? " cash " : " plain ") +
                                       std::to_string(c.board.x) + "x" + std::to_string(c.board.y);
                // A board may take 96% of the layout's width but the full height of its band. At a
                // width of 720 that is 691.2, so a 12 by 3 board gets at most 57.6 per world unit.
                const float widthUse = c.board.x * k / (l.width * 0.96f);
                const float heightUse = c.board.y * k / l.board.height;
                EXPECT_LE(widthUse, 1 + 1e-5f) << at;
                EXPECT_LE(heightUse, 1 + 1e-5f) << at;
                if (c.widthCap > 0) {  // these caps are below the fit: the board stands smaller
                    EXPECT_FLOAT_EQ(k, c.widthCap) << at;
                    continue;
                }
                // The tighter direction must be used up and the other may have room left; the
                // larger of the two shares is therefore 1.
                EXPECT_NEAR(std::max(widthUse, heightUse), 1, 1e-5f) << at << ": fills the band";
            }
        }
}
