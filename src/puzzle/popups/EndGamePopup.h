#pragma once
#include <cstdint>
#include <string>

#include "ui/Popup.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace puzzle {

class GameScene;

// The base of the win and lose popups: a headline, level, score, a copy of the HUD's goals,
// each with its icon, its count ("collected/amount") and its tick or cross, and the level's reward
// (the booster a win gave, or how many wins the next one is away); the replay button restarts the
// level.
class EndGamePopup : public ui::Popup {
  public:
    engine::Text* levelText = nullptr;
    engine::Text* scoreText = nullptr;
    engine::GameObject* goalGroup = nullptr;
    engine::Image* rewardIcon = nullptr;
    engine::Text* rewardText = nullptr;
    GameScene* gameScene = nullptr;

    // Fills the popup from the scene's level and state.
    virtual void Show(GameScene& scene);
    // Whether the popup tells of a won level.
    virtual bool Won() const { return false; }
    // Every this many wins give a booster (RerawdItem).
    static constexpr int kWinsPerBooster = 3;
    // The reward's picture while no booster was given: a gift.
    static constexpr const char* kGiftSprite = "Collectable";

    // The replay button: the level starts again and the popup closes.
    void OnReplayButtonPressed();
    // "collected/amount", the collected count held to 0 … amount.
    static std::string CountText(int32_t collected, int32_t amount);

  private:
    void ShowReward(const GameScene& scene);
};

}  // namespace puzzle
