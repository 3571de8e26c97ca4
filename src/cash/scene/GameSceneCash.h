#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/AppStartData.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoData.h"
#include "OnlineEarningFramework/Scripts/Post/UserCornucopiaData.h"
#include "OnlineEarningFramework/Scripts/Post/WechatLoginData.h"
#include "OnlineEarningFramework/Scripts/Post/WithdrawLargeMountShowData.h"
#include "engine/SingleInstance.h"
#include "engine/Task.h"

namespace puzzle {
class GameScene;
class GoalUiElement;
}  // namespace puzzle

namespace cash {

// The cash-reward layer of the running game scene, attached to the scene's object when the
// scene starts with the cash-reward switch on: the visitor login, the server's cornucopia state
// with its seconds counter, the balances, the level envelope after a win, the first-time guide,
// and the offers made when a goal completes. Its member functions live in several files by
// concern (start and login, level envelope and guide, goal hook).
class GameSceneCash : public engine::SingleInstance<GameSceneCash> {
  public:
    puzzle::GameScene* scene = nullptr;

    // The last cornucopia reply handled in this scene, whether it allows the level envelope,
    // and the seconds counted since it arrived.
    std::optional<earning::UserCornucopiaData> userCornucopiaData;
    bool canShowLevelHongbao = false;
    int count_down = 0;

    // The level being played (`lastSelectedLevel`, 1 without an app manager).
    static int SelectedLevel();

    // Start and login (GameSceneCash.cpp).
    // Attaches the layer to the scene and runs its start steps.
    static GameSceneCash* StartIn(puzzle::GameScene& scene);
    void OnApplicationQuit() override;
    void recordLogin(const earning::WechatLoginData& data);
    // The device's account is bound to WeChat: the WeChat login is offered in place of the
    // visitor login, and its token kept as a binding's.
    static void OfferWeChatLogin();
    void userInfo(const earning::GameUserInfoData& data);
    void AppStartInfo(const earning::AppStartData& data);
    // Called for a request that the machinery gave up (after its retries, or unreadable).
    void RequestGaveUp(const std::string& path);
    // The won level waits for the guide's cornucopia reply.
    bool AwaitingGuideReply() const { return awaitingGuideReply_; }

    // Level envelope and guide (GameSceneCashLevel.cpp).
    void enableLevelHongbao(const earning::UserCornucopiaData& data);
    engine::Task addCountDown();
    // The level-won step; true when the cash layer took the win over (it ends in the win popup).
    bool LevelWon();
    void OnLevelHongbaoButtonPressed();
    void postHongBaoGuide(const earning::UserCornucopiaData& data);
    void OnHongBaoGuideButtonPressed(const earning::UserCornucopiaData& data);

    // Marquee (GameSceneCash.cpp): the task that asks for a large withdrawal one interval
    // after it starts and after each request, and the handler that shows its line.
    engine::Task MarqueeCountDown();
    void WLMS(const earning::WithdrawLargeMountShowData& data);

    // Goal hook (GameSceneCashGoal.cpp): a goal's amount changed (`completed` when the change
    // completed it).
    void GoalChanged(bool completed);
    // Whether a level qualifies for the cash envelope (once its uses and cool-down allow one):
    // any level unless the player closed it unopened in level 2, then by the level interval.
    static bool CashLevelQualifies(int level);

    // Runs `step` (a start step whose requests carry the token) once the visitor login of this
    // start has answered or failed, at once when none is waiting.
    void WhenLoggedIn(std::function<void()> step);

  private:
    void Begin();
    // The visitor login answered (`recorded`: its reply was handled) or failed.
    void LoginAnswered(bool recorded);
    void RequestCornucopia();
    void OpenWinPopup();
    // The id of the scene object this layer belongs to.
    uint64_t SceneId() const;
    // A handler that reaches this scene's layer only while it runs.
    template <typename Record>
    std::function<void(const Record&)> Bound(void (GameSceneCash::*handler)(const Record&));

    // An action on this scene's layer, run only while it runs.
    std::function<void()> WhileRunning(std::function<void(GameSceneCash&)> action);

    // The win waits for the guide's cornucopia reply.
    bool awaitingGuideReply_ = false;
    // The visitor login is in flight; the steps wait for it.
    bool loginPending_ = false;
    std::vector<std::function<void()>> afterLogin_;
};

template <typename Record>
std::function<void(const Record&)> GameSceneCash::Bound(
    void (GameSceneCash::*handler)(const Record&)) {
    return [id = SceneId(), handler](const Record& record) {
        if (instance && instance->SceneId() == id)
            (instance->*handler)(record);
    };
}

}  // namespace cash
