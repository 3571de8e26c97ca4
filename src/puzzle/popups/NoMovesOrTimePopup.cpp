/*
 * Fills the texts by the level's limit type, then offers two ways out: continue after a rewarded
 * video, or reset the level. SetGameScene has to run before the buttons are used, since both work
 * on the scene it stores. The play path finishes in the video's callback, which checks the popup
 * again before it touches anything.
 */
#include "puzzle/popups/NoMovesOrTimePopup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "puzzle/PuzzleServices.h"
#include "ui/FormatCoins.h"
#include "ui/UiServices.h"

using ui::FormatCoins;
using ui::Popup;
using ui::UiServices;

namespace puzzle {

namespace {

// Replaces the first "{0}" only: "+{0}" with 5 gives "+5". A pattern without the placeholder comes
// back unchanged.
std::string Format(const std::string& pattern, int value) {
    std::string text = pattern;
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

void NoMovesOrTimePopup::Start() {
    Popup::Start();
    engine::Log::Debug("过关结果打点：失败");
}

// `scene` must not be null: its level and configuration are read without a check.
void NoMovesOrTimePopup::SetGameScene(GameScene* scene) {
    gameScene = scene;
    PuzzleServices::Get().reportOperation("LevelFail", std::to_string(scene->level.id));
    if (numCoinsText)
        numCoinsText->text = FormatCoins(PuzzleServices::Get().coinBalance());
    const GameConfiguration& config = scene->gameConfig;
    // Each branch hides the group of the other limit type and leaves its own as the template made
    // it.
    if (scene->level.limitType == LimitType::Time) {
        if (movesGroup)
            movesGroup->SetActive(false);
        if (titleText)
            titleText->text = engine::Texts::Get("notime.title");
        if (subtitleText)
            subtitleText->text = Format(engine::Texts::Get("notime.subtitle"), config.numExtraTime);
        if (costText)
            costText->text = std::to_string(config.extraTimeCost);
    } else {
        if (timeGroup)
            timeGroup->SetActive(false);
        if (titleText)
            titleText->text = engine::Texts::Get("nomoves.title");
        if (subtitleText)
            subtitleText->text =
                Format(engine::Texts::Get("nomoves.subtitle"), config.numExtraMoves);
        if (costText)
            costText->text = std::to_string(config.extraMovesCost);
        if (extraMovesText)
            extraMovesText->text = Format("+{0}", config.numExtraMoves);
    }
}

void NoMovesOrTimePopup::OnPlayButtonPressed() {
    // The video plays for seconds: the popup may be gone when it reports.
    const uint64_t popupId = gameObject->Id();
    // The id is captured by value because reading it through `this` would already touch a popup
    // that may be gone. FindById has to stay the first test, so that IsClosing and `gameScene` are
    // read only on a live object.
    PuzzleServices::Get().showRewardedVideo([this, popupId] {
        // A popup that another button closed meanwhile grants nothing.
        if (!engine::World::Get().FindById(popupId) || IsClosing() || !gameScene)
            return;
        if (gameScene->level.limitType == LimitType::Moves)
            PuzzleServices::Get().spendCoins(gameScene->gameConfig.extraMovesCost);
        if (coinParticles)
            coinParticles->Play();
        UiServices::Get().playSound("CoinsPopButton");
        // Copied to a local so that Continue can run after Close without reading a member of the
        // closed popup.
        GameScene* scene = gameScene;
        Close();
        scene->Continue();
    });
}

void NoMovesOrTimePopup::OnExitButtonPressed() {
    // Taken before Close for the same reason as in the play callback; without a scene the popup
    // only closes.
    GameScene* scene = gameScene;
    Close();
    if (scene)
        scene->ResetLevelData();
}

}  // namespace puzzle
