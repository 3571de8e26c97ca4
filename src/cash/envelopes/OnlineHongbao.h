#pragma once
#include "OnlineEarningFramework/Scripts/Post/UserOnlineData.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace ui {
class BaseScene;
}  // namespace ui

namespace cash {

// The online envelope of the game scene: a button with a countdown. When the countdown has run
// out (and uses are left) the button opens the envelope popup in online mode; after the reward a
// pause runs, then the server is asked for the next countdown. The countdown and the pause
// carry over between scenes of one run through their stored keys. It lives on the game scene's
// object, beside the scene's cash buttons.
class OnlineHongbao : public engine::Behaviour {
  public:
    static constexpr const char* kInterval = "OnlineHongbaoInterval";
    static constexpr const char* kRemainTimes = "OnlineHongbaoRemainTimes";
    static constexpr const char* kFirstShowOnStartGame = "OnlineHongbaoFirstShowOnStartGame";
    static constexpr const char* kRVShowed = "OnlineHongbaoRVShowed";
    static constexpr const char* kRVShowedInterval = "OnlineHongbaoRVShowedInterval";

    ui::BaseScene* scene = nullptr;
    engine::GameObject* OnlineHongbaoButton = nullptr;
    engine::Text* OnlineHongbaoCountDownText = nullptr;

    // Runs the envelope: the pause after an opening, a countdown left over, or a request for
    // the next countdown.
    void OnlineHongbaoManager();
    // The "/user/online" reply.
    void enableUserOnlineHongbao(const earning::UserOnlineData& data);
    // The pause after an opening; at its end the next countdown is asked for.
    engine::Task OnlineHongbaoIntervalCountDown();
    // Opens the envelope when the countdown has run out and uses are left.
    void OnOnlineHongbaoButtonPressed();

  private:
    void StartCountDown();
    void StartPause();
    void ShowButton(bool shown);
    void ShowCountDownText(bool shown);

    engine::TaskHandle pause_;
};

}  // namespace cash
