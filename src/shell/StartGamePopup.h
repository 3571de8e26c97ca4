#pragma once
#include <array>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "puzzle/level/Level.h"
#include "ui/AnimatedButton.h"
#include "ui/Popup.h"

namespace shell {

class SceneTransition;

// The level preview of the level map: number, stored stars and goals; play starts the level.
class StartGamePopup : public ui::Popup {
  public:
    int numLevel = 0;
    engine::Text* levelText = nullptr;
    std::array<engine::Image*, 3> stars{};
    // Holds the goals' icons and amounts.
    engine::GameObject* goalGroup = nullptr;
    // The level shown (its goals are kept for the goal elements).
    puzzle::Level previewLevel;
    ui::AnimatedButton* playButton = nullptr;
    SceneTransition* transition = nullptr;

    void Awake() override;
    // Loads the level and shows it; a level that does not load is reported and cannot be
    // played.
    void SetLevel(int level);
    void OnPlayButtonPressed();
};

}  // namespace shell
