/*
 * Checks how GameLayout::For divides a canvas into horizontal bands, and how BoardScale fits a
 * board into its band. The origin is the middle of the canvas with y upwards, so a canvas 1280
 * high runs from 640 down to -640. The tests run over two screen shapes, with the cash bands on
 * and off, and compare bands with each other rather than with fixed positions, apart from the two
 * outer edges.
 */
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

// The order is what the overlap check relies on, since it compares neighbours only. The names also
// pick out the cash bands there, so a renamed entry must be renamed in both places.
std::vector<std::pair<std::string, Band>> TopToBottom(const GameLayout& l) {
    return {{"hud", l.hud},     {"balance", l.balance},         {"marquee", l.marquee},
            {"board", l.board}, {"cashButtons", l.cashButtons}, {"boosters", l.boosters}};
}

}  // namespace

TEST(GameLayout, EveryPieceHasABandOfItsOwnInsideTheCanvas) {
    for (const Screen& screen : kScreens)
        for (bool cashOn : {true, false}) {
            const GameLayout l = GameLayout::For(screen.canvas, cashOn);
            const std::string at = std::string(screen.name) + (cashOn ? " cash" : " plain");
            const auto bands = TopToBottom(l);
            // On the 1280 canvas the HUD may reach 640 - 36 = 604 at most.
            EXPECT_LE(l.hud.Top(), screen.canvas.y / 2 - 36) << at << ": below the notch";
            EXPECT_GE(l.boosters.Bottom(), -screen.canvas.y / 2) << at;
            EXPECT_GT(l.hudCentreY, l.hud.Bottom()) << at;
            EXPECT_LT(l.settingsY, l.hud.Top()) << at;
            // Starts at the second band and compares it with the one above. Bands of height 0 are
            // checked too, so with cash off they must still lie in order.
            for (size_t i = 1; i < bands.size(); ++i)
                EXPECT_LE(bands[i].second.Top(), bands[i - 1].second.Bottom())
                    << at << ": " << bands[i].first << " overlaps " << bands[i - 1].first;
            for (const auto& [name, band] : bands) {
                // With cash off these three must have a height of exactly 0, not just a small one;
                // the other bands must stay over 40 units high in both modes.
                const bool cashBand =
                    name == "balance" || name == "marquee" || name == "cashButtons";
                if (cashBand && !cashOn)
                    EXPECT_EQ(band.height, 0) << at << ": " << name;
                else
                    EXPECT_GT(band.height, 40) << at << ": " << name;
            }
        }
}

TEST(GameLayout, TheBoardTakesTheCashBandsBackAndATallScreensExtraHeight) {
    const GameLayout cash = GameLayout::For({720, 1280}, true);
    const GameLayout plain = GameLayout::For({720, 1280}, false);
    const GameLayout tall = GameLayout::For({720, 1560}, true);
    // With the cash bands go the gaps above the balance strip and the marquee line.
    EXPECT_NEAR(plain.board.height - cash.board.height,
                cash.balance.height + cash.marquee.height + cash.cashButtons.height + 2 * 6, 1e-3);
    // 1560 - 1280 = 280: the whole extra height goes to the board and none to the other bands or
    // the gaps.
    EXPECT_NEAR(tall.board.height - cash.board.height, 280, 1e-3);
    EXPECT_NEAR(tall.hud.Top(), 780 - 36, 1e-3) << "the HUD keeps to the top edge";
    EXPECT_NEAR(tall.boosters.Bottom(), -780, 1e-3) << "the boosters keep to the bottom edge";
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
