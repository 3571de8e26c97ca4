#pragma once
#include <cstdint>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/EnvelopesInfoData.h"
#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsData.h"
#include "engine/Component.h"

namespace puzzle {
class GameScene;
}

namespace cash {

// The cash layer's buttons on the game scene and what they open: the red-envelope withdrawal
// screen, the cash progress, the piggy bank (also opened by itself once a day after the
// level-goals popup), the online envelope with its countdown, the cash envelope and the floating
// lucky envelope. Installing it also places the timed envelopes' managers on the scene; the
// buttons and the online envelope live on the scene's object and are reached through it.
class GameSceneCashButtons : public engine::Behaviour {
  public:
    puzzle::GameScene* scene = nullptr;

    // Places the buttons and managers on the scene (kept among its cash-reward objects).
    static GameSceneCashButtons* InstallIn(puzzle::GameScene& scene);
    // The timed envelopes' part of the scene start: with the guide finished the online
    // envelope runs and the cash envelope fetches its state; then the login-day bookkeeping.
    void StartTimedEnvelopes(bool guideFinished);

    void OnWithdrawalHongbaoPressed();
    void enableWithdrawalHongbao(const earning::GameGoodsData& data);
    void OnCashWithdrawalButtonPressed();
    void enableCashHongbao(const earning::EnvelopesInfoData& data);
    void OnPiggyBankButtonPressed();
    void enablePiggyBank(const earning::IngotGoodsData& data);
    // The automatic opening of the piggy bank after the level-goals popup.
    void OpenPiggyBankOfTheDay();
    void OnCashButtonPressed();
    void OnLuckyButtonPressed();

    // Keeps the row centred on the buttons shown.
    void Update() override;

  private:
    void PlaceButtons();
    // Centres the row on the buttons shown, in their order.
    void ArrangeRow();

    // The row's buttons (their object ids) from the left.
    std::vector<uint64_t> row_;
    // The touch guard is free and the cash-reward switch on; the guard is taken.
    static bool TakeTouch();
};

}  // namespace cash
