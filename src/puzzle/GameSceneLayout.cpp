/*
 * Places the HUD, settings holder, booster buttons and board in bands that GameLayout computes
 * from the canvas size. PlaceHudAndBars computes the layout and has to run before FrameBoard,
 * which fits the board into that result and sets the camera to match.
 */
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "puzzle/GameScene.h"
#include "puzzle/PuzzleServices.h"
#include "puzzle/hud/BuyBoosterButton.h"
#include "puzzle/hud/GameUi.h"

namespace puzzle {

namespace {

engine::Vec2 CanvasSize(engine::GameObject* canvas) {
    const auto& device = engine::Device::Get();
    auto* ui = canvas ? canvas->GetComponent<engine::Canvas>() : nullptr;
    return ui ? ui->Size(device.screenWidth, device.screenHeight)
              : engine::Vec2{static_cast<float>(device.screenWidth),
                             static_cast<float>(device.screenHeight)};
}

}  // namespace

void GameScene::PlaceHudAndBars() {
    // Cash rewards and the level's boosters are inputs of the layout, so it must be computed again
    // when either changes.
    layout = GameLayout::For(CanvasSize(canvas), PuzzleServices::Get().cashRewardsOn(),
                             OffersBoosters());
    if (gameUi)
        gameUi->gameObject->localPosition.y = layout.hudCentreY;
    if (settingsButton)
        settingsButton->localPosition.y = layout.settingsY;
    for (BuyBoosterButton* button :
         {buyBooster1Button, buyBooster2Button, buyBooster3Button, buyBooster4Button})
        if (button)
            button->gameObject->localPosition.y = layout.boosters.centre;
}

bool GameScene::OffersBoosters() const {
    for (const auto& [type, offered] : level.availableBoosters)
        if (offered)
            return true;
    return false;
}

// Fits the camera to the board and returns the world y of the board's centre. The span leaves out
// one block in each direction, as a distance between the centres of the outer tiles does, so a
// block and the frame are added to it.
float GameScene::FrameBoard(engine::Vec2 span) {
    if (!mainCamera)
        return levelLocation ? levelLocation->Position().y : 0;
    const float frame = 2 * blockWidth * kBoardFrameMargin;
    const engine::Vec2 board{span.x + blockWidth + frame, span.y + blockHeight + frame};
    // The configured zoom shows the board's width with room round it; the band's height may
    // ask for a smaller board.
    const float zoom = gameConfig.GetZoomLevel();
    // A width of 720, a span of 6 and a zoom of 1.2 give a cap of 100 canvas units per world unit.
    // A single column has span 0 and passes 0 instead of dividing by it.
    const float widthCap = span.x > 0 && zoom > 0 ? layout.width / (span.x * zoom) : 0;
    const float scale = layout.BoardScale(board, widthCap);
    layout.FitBoard(board.y * scale);
    // Orthographic size is half the visible height: 1280 canvas units at scale 64 give 10 world
    // units.
    mainCamera->orthographicSize = layout.height / (2 * scale);
    const float centreY = layout.board.centre / scale;
    if (levelLocation)
        levelLocation->localPosition.y = centreY;
    return centreY;
}

}  // namespace puzzle
