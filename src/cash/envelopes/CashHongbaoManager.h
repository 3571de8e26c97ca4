#pragma once
#include <optional>

#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoData.h"
#include "engine/SingleInstance.h"
#include "engine/Task.h"

namespace puzzle {
class GameScene;
}

namespace cash {

// The cash envelope of the game scene: its uses left and cool-down come from "/envelopes/info"
// at each scene start; the cool-down runs down once a second; the goal hook offers the
// envelope while uses are left and no cool-down runs.
class CashHongbaoManager : public engine::SingleInstance<CashHongbaoManager> {
  public:
    static constexpr const char* kRemainTimes = "CashHongbaoRemainTimes";
    static constexpr const char* kCountDown = "CashHongbaoCountDown";
    static constexpr const char* kCloseInLevelTwo = "CashHongbaoCloseInLevelTwo";

    puzzle::GameScene* gameScene = nullptr;
    // The last "/envelopes/info" reply of this scene.
    std::optional<earning::EnvelopesInfoData> envelopesInfoData;

    // Asks for the envelope's state; the reply goes to enableCashHongbao.
    void OpenCashHongbao();
    void enableCashHongbao(const earning::EnvelopesInfoData& data);
    // The cool-down task.
    engine::Task cashHongbaoCountDown();
    // The goal hook's offer: false (declined) with no uses left or a cool-down running, else
    // the envelope popup opens and holds the locks until it closes.
    bool showCashHongbaoPopup();

  private:
    engine::TaskHandle coolDown_;
};

}  // namespace cash
