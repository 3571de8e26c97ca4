#pragma once
#include <cstdint>
#include <string>

#include "ui/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace puzzle {

class GameScene;

// The base of the win and lose popups: level, score and a copy of the HUD's goals, each with
// its icon, its count ("collected/amount") and its tick or cross; the replay button restarts the
// level.
class EndGamePopup : public Popup {
  public:
    engine::Text* levelText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::GameObject* goalGroup = nullptr;
    GameScene* gameScene = nullptr;

    // Fills the popup from the scene's level and state.
    virtual void Show(GameScene& scene);
    // The replay button: the level starts again and the popup closes.
    void OnReplayButtonPressed();
    // "collected/amount", the collected count held to 0 … amount.
    static std::string CountText(int32_t collected, int32_t amount);
};

}  // namespace puzzle
