#pragma once
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"
#include "engine/SingleInstance.h"

namespace ui {
class BaseScene;
}  // namespace ui

namespace cash {

// The lucky envelope: a second chance for a level envelope that was closed unopened. Its own
// scene object is the floating envelope of the game scene, shown while "LastLevelNotOpenReward"
// arms it; pressing it, or a goal's completion, asks the server whether the envelope may open.
class FloatHongbaoManager : public engine::SingleInstance<FloatHongbaoManager> {
  public:
    static constexpr const char* kArmed = "LastLevelNotOpenReward";

    ui::BaseScene* gameScene = nullptr;

    void setSelfShow();
    void setSelfHide();
    // Shows the floating envelope exactly while it is armed.
    void ShowWhenArmed();
    // Asks "/user/cornucopia"; the reply goes to enableLuckyHongbao. Until the popup closes (or
    // the server declines) the end-of-level locks stay as they are.
    void OpenLuckyHongbao();
    // Opens the envelope popup in lucky mode when the server allows it (disarming the
    // envelope), else releases the locks.
    void enableLuckyHongbao(const earning::UserCornucopiaData& data);
};

}  // namespace cash
