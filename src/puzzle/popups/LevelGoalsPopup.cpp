/*
 * Shows the goals, waits, and then hands control to the scene: the popup's own timer is what calls
 * StartGame here. SetGoals only builds the icons and may leave the timing alone.
 */
#include "puzzle/popups/LevelGoalsPopup.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "puzzle/GameScene.h"
#include "puzzle/hud/GoalRow.h"
#include "puzzle/level/Goal.h"

using ui::Popup;

namespace puzzle {

void LevelGoalsPopup::SetGoals(const std::vector<std::unique_ptr<Goal>>& goals) {
    GoalRow::Build(goalGroup, goals);
}

void LevelGoalsPopup::Start() {
    Popup::Start();
    gameObject->StartTask(CloseLater(this));
}

engine::Task LevelGoalsPopup::CloseLater(LevelGoalsPopup* self) {
    co_await engine::Wait(kShowTime);
    // Looked up before Close, while the popup is still open; with no live GameScene the popup just
    // closes and no game starts.
    auto* scene = dynamic_cast<GameScene*>(self->LiveParentScene());
    self->Close();
    if (!scene)
        co_return;
    scene->StartGame();
    // The extra popup opens only when the stored level is 1 and its template exists.
    if (engine::Prefs::GetInt("next_level") == 1 && engine::Templates::Exists("Popups/GuidPopup"))
        engine::Templates::Instantiate("Popups/GuidPopup",
                                       engine::World::Get().FindByName("Canvas"));
}

}  // namespace puzzle
