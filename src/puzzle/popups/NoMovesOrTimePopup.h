#pragma once
#include "ui/Popup.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

namespace puzzle {

class GameScene;

// The limit is used up: continue with extra moves or seconds after a rewarded video, or start
// the level again.
class NoMovesOrTimePopup : public ui::Popup {
  public:
    engine::GameObject* movesGroup = nullptr;
    engine::GameObject* timeGroup = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* subtitleText = nullptr;
    engine::Text* costText = nullptr;
    engine::Text* extraMovesText = nullptr;
    engine::Text* numCoinsText = nullptr;
    engine::ParticleSystem* coinParticles = nullptr;
    GameScene* gameScene = nullptr;

    void SetGameScene(GameScene* scene);
    void Start() override;
    // The play button: the video, then the continue.
    void OnPlayButtonPressed();
    // The exit button: the level starts again; no life is taken.
    void OnExitButtonPressed();
};

}  // namespace puzzle
