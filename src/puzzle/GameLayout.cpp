#include "puzzle/GameLayout.h"

#include <algorithm>

namespace puzzle {

namespace {

// The top of the canvas that a phone's notch or camera hole may cover.
constexpr float kNotchMargin = 36;
// The HUD's texts reach this far above its centre, its star bar this far below.
constexpr float kHudAbove = 130;
constexpr float kHudBelow = 82;
// The settings button's centre below the HUD's top.
constexpr float kSettingsBelowTop = 50;
// The balance strip's band: the strip itself is 48 high, the marquee line that slides in over
// it 76; the band's margins and the gaps round it make room for the taller line.
constexpr float kBalanceHeight = 64;
constexpr float kCashButtonsHeight = 90;
constexpr float kBoostersHeight = 160;
// Kept free at the foot of a screen without the booster bar.
constexpr float kFootMargin = 36;
// Between neighbouring bands.
constexpr float kGap = 6;
// The share of the canvas width a board may take.
constexpr float kBoardWidthShare = 0.96f;

Band Below(float top, float height) {
    return {top - height / 2, height};
}

Band Above(float bottom, float height) {
    return {bottom + height / 2, height};
}

}  // namespace

GameLayout GameLayout::For(engine::Vec2 canvasSize, bool cashOn, bool boostersShown) {
    GameLayout l;
    l.width = canvasSize.x;
    l.height = canvasSize.y;
    const float top = canvasSize.y / 2 - kNotchMargin, bottom = -canvasSize.y / 2;
    l.hud = Below(top, kHudAbove + kHudBelow);
    l.hudCentreY = top - kHudAbove;
    l.settingsY = top - kSettingsBelowTop;
    l.balance = Below(l.hud.Bottom() - (cashOn ? kGap : 0), cashOn ? kBalanceHeight : 0);
    l.marquee = l.balance;
    l.boosters = Above(bottom, boostersShown ? kBoostersHeight : 0);
    l.cashButtons = Above(l.boosters.Top() + (boostersShown ? 0 : kFootMargin),
                          cashOn ? kCashButtonsHeight : 0);
    const float boardTop = l.balance.Bottom() - kGap, boardBottom = l.cashButtons.Top() + kGap;
    l.board = {(boardTop + boardBottom) / 2, std::max(0.f, boardTop - boardBottom)};
    return l;
}

void GameLayout::FitBoard(float boardHeight) {
    const float spare = board.height - std::clamp(boardHeight, 0.f, board.height);
    if (spare <= 0)
        return;
    // Above the board, below it and, with the cash row, below that row.
    const bool cashRow = cashButtons.height > 0;
    const float share = spare / (cashRow ? 3.f : 2.f);
    board = Below(board.Top() - share, board.height - spare);
    if (cashRow)
        cashButtons = Below(board.Bottom() - kGap - share, cashButtons.height);
}

float GameLayout::BoardScale(engine::Vec2 boardSize, float widthCap) const {
    float scale = std::min(width * kBoardWidthShare / std::max(boardSize.x, 1e-3f),
                           board.height / std::max(boardSize.y, 1e-3f));
    if (widthCap > 0)
        scale = std::min(scale, widthCap);
    return std::max(scale, 1e-3f);
}

}  // namespace puzzle
