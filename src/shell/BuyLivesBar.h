#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/LivesSystem.h"

namespace ui {
class BaseScene;
}  // namespace ui

namespace shell {

// The lives display of the level map: the number of lives, a lit or unlit heart, the time to
// the next life or "FULL"; its button opens the lives popup while lives are missing.
class BuyLivesBar : public engine::Behaviour {
  public:
    ui::BaseScene* scene = nullptr;
    engine::Text* livesText = nullptr;
    engine::Image* lifeIcon = nullptr;
    engine::Text* timeText = nullptr;

    void Start() override;
    void OnDestroy() override;
    void OnButtonPressed();

    // "mm:ss" of a countdown.
    static std::string CountdownText(LivesSystem::Seconds timeSpan);

  private:
    void ShowLives(int lives);
    int subscription_ = 0;
};

}  // namespace shell
