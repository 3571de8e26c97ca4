#pragma once
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/Templates.h"
#include "ui/BaseScene.h"

namespace ui {
class ScrollRect;
}  // namespace ui

namespace shell {

class LevelButton;

// The level map: a scrolling path of level buttons with the player's avatar on the current
// level; after a win the avatar walks from the level played to the new one.
class LevelScene : public ui::BaseScene {
  public:
    // Height of the avatar above its button, in map units of kMapUnit canvas units.
    static constexpr float kAvatarHeight = 0.75f;
    static constexpr float kMapUnit = 160;
    static constexpr double kMoveDelay = 0.5;
    static constexpr float kMoveTime = 0.8f;

    ui::ScrollRect* scrollRect = nullptr;
    engine::GameObject* scrollView = nullptr;
    engine::Templates::Builder avatarTemplate;
    std::vector<LevelButton*> levelButtons;
    engine::GameObject* avatar = nullptr;
    // Set once the avatar stands on the current level.
    bool avatarInPlace = false;

    // Shows the buttons, places the avatar and the view.
    void Start() override;
    // Opens the preview of a level, or an alert for a level that has no resource.
    void OnLevelButtonPressed(int level);
    // The current level of the map: the stored counter, at least 1.
    static int CurrentLevel();
    // The button of a level, or nullptr.
    LevelButton* ButtonOf(int level) const;

  private:
    engine::Vec3 AvatarSpotAbove(const LevelButton* button) const;
    void AvatarArrived();
    static engine::Task MoveAvatar(LevelScene* self, engine::Vec3 to);
};

}  // namespace shell
