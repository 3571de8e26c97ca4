#pragma once
#include "engine/Component.h"

namespace cash {

// The marquee's interval between large-withdrawal requests, in seconds ("WLMSInterval"): the
// in-game value ("game_wb_interval", default 20) or the one while a cash-reward popup is open
// ("other_wb_interval", default 10).
class WLMSManager : public engine::Behaviour {
  public:
    static thread_local WLMSManager* instance;
    // The intervals when the settings have none.
    static constexpr int kGameDefault = 20;
    static constexpr int kOtherDefault = 10;

    void Awake() override;
    void OnDestroy() override;

    float WLMSInterval() const;
    void WLMSInterval(float seconds);
    // Switch to the in-game interval / to the popup interval.
    void setGame();
    void setOther();
};

}  // namespace cash
