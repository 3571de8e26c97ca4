#pragma once
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoData.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"
#include "engine/Component.h"

namespace shell {
class HomeScene;
}  // namespace shell

namespace cash {

// The cash layer's buttons on the home screen: each envelope, guide, withdrawal and piggy-bank
// button opens its cash popup directly, without asking the server first; the request button
// sends the visitor login and keeps its token, the user-info button sends the user-information
// request; each says its outcome in a toast (a reply that never comes says nothing).
class HomeSceneCashButtons : public engine::Behaviour {
  public:
    // Placed on the scene's own object: it lives exactly as long as the scene.
    shell::HomeScene* scene = nullptr;

    // Places the buttons on the scene's canvas.
    static HomeSceneCashButtons* InstallIn(shell::HomeScene& scene);

    // Opens the cash popup of the button at `index` of the popup buttons.
    void OnPopupButtonPressed(size_t index);
    void OnRequestButtonPressed();
    void OnUserInfoButtonPressed();
    // The login reply: its token is stored under "localToken" (a reply without one keeps the
    // stored token), and "isLogined" tells whether the stored token is a real one; a toast says
    // whether the player is logged in.
    static void recordLogin(const earning::WechatLoginData& data);
    // The user-information reply: a toast shows the balances it holds (nothing is stored).
    static void sayUserInfo(const earning::GameUserInfoData& data);

  private:
    void PlaceButtons();
};

}  // namespace cash
