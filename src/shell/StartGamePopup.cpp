/*
 * Fills the level preview from the stored star count and the level's JSON resource, and hands the
 * chosen number on when play is pressed. SetLevel must run before that press: it sets the number
 * that OnPlayButtonPressed passes to TapstackManager.
 */
#include "shell/StartGamePopup.h"

#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/StoredCount.h"
#include "engine/Texts.h"
#include "puzzle/hud/GoalRow.h"
#include "puzzle/level/FileUtils.h"
#include "puzzle/level/LoadError.h"
#include "shell/SceneTransition.h"
#include "shell/TapstackManager.h"
#include "ui/UiFactory.h"

using ui::Popup;

namespace shell {

void StartGamePopup::Awake() {
    Popup::Awake();
    transition = gameObject->GetComponent<SceneTransition>();
}

void StartGamePopup::SetLevel(int level) {
    numLevel = level;
    if (levelText)
        levelText->text = engine::Texts::Format("level.title", {std::to_string(level)});
    const int starCount =
        engine::ReadStoredCount("level_stars_" + std::to_string(level), puzzle::Level::kMaxStars);
    // Star i lights when i is below the count: 2 stars light images 0 and 1.
    for (int i = 0; i < static_cast<int>(stars.size()); ++i)
        if (stars[i])
            stars[i]->sprite = i < starCount ? "Star" : "StarOff";
    try {
        previewLevel =
            puzzle::FileUtils::LoadJsonFile<puzzle::Level>("Levels/" + std::to_string(level));
        puzzle::GoalRow::Build(goalGroup, previewLevel.goals);
    } catch (const puzzle::LoadError& e) {
        // The title and stars are already set at this point; only play is turned off.
        engine::Log::Error(e.what());
        if (playButton)
            playButton->interactable = false;
    }
}

void StartGamePopup::OnPlayButtonPressed() {
    // Stored before the transition starts, so the number is in place when the next scene loads.
    if (TapstackManager::instance)
        TapstackManager::instance->lastSelectedLevel = numLevel;
    if (transition)
        transition->PerformTransition();
}

}  // namespace shell
