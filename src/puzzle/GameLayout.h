#pragma once
#include "engine/Math.h"

namespace puzzle {

// A horizontal band of the game scene's canvas: its centre line and height in canvas units
// (origin at the canvas centre, y up).
struct Band {
    float centre = 0, height = 0;
    float Top() const { return centre + height / 2; }
    float Bottom() const { return centre - height / 2; }
};

// Where the game scene's pieces stand on its canvas, from top to bottom: the notch margin, the
// HUD (moves, goals, score, star bar, with the settings button in its corner), then with the
// cash layer on its balance strip (the line its marquee slides in on, over the strip), the
// board, with the cash layer on a row of its buttons, and the booster bar at the foot when the
// level offers boosters. The HUD keeps to the top edge and the booster bar to the bottom edge;
// the board takes what is left. Without the cash layer its bands have no height, and without
// boosters neither has their bar: the board takes their space.
//
// A board that stands smaller than its band (its width reached first) gives the rest back:
// FitBoard shares it equally among the gaps above the board, below it and below the cash row,
// so that no band of the screen stays empty.
struct GameLayout {
    float width = 0, height = 0;
    Band hud, balance, marquee, board, cashButtons, boosters;
    // The HUD's own centre and the settings button's centre line.
    float hudCentreY = 0, settingsY = 0;

    static GameLayout For(engine::Vec2 canvasSize, bool cashOn, bool boostersShown = true);

    // Canvas units per world unit at which a board of `boardSize` world units (its cells with
    // their frame) fits the board band; `widthCap` (canvas units per world unit, 0 for none) is
    // the largest scale the level's configured zoom allows.
    float BoardScale(engine::Vec2 boardSize, float widthCap) const;

    // Shrinks the board band to a board of `boardHeight` canvas units and shares the height it
    // leaves among the gaps round the board and the cash row (the HUD and the booster bar stay).
    void FitBoard(float boardHeight);
};

}  // namespace puzzle
