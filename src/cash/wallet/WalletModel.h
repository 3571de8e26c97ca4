#pragma once
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/CoinRewardData.h"
#include "OnlineEarningFramework/Scripts/Post/GameUserInfoData.h"

namespace cash {

// The one owner of the player's money on the client: the three balances as the server last
// confirmed them (kept in CoinManager's stored keys), the money actions in flight (which reward,
// order or binding, with its request id), the guide's step and the two level locks, and a
// change signal that the balance displays and the cash popups observe. Popups ask the model to
// start an action and show what it says; nothing else writes a balance.
//
// One action of a kind at a time: Start refuses a kind that is pending. A reward reply is
// applied once per request id, an order once per order id. A value out of range in a reply
// (below zero, not a number) is refused with a log line and the balance kept.
class WalletModel {
  public:
    enum class Action {
        HongbaoWithdrawal,
        IngotWithdrawal,
        Binding,
        GuideReward,
        LevelReward,
        LuckyReward,
        OnlineReward,
        CashReward,
        BalanceRefresh,
    };
    static constexpr size_t kActionCount = static_cast<size_t>(Action::BalanceRefresh) + 1;

    // The model of this thread (the game runs on one).
    static WalletModel& Get();

    // Balances, never below zero.
    int Hongbao() const;
    int Ingot() const;
    float Cash() const;

    // Pending actions.
    bool Pending(Action action) const;
    // Starts the action; false (and nothing changed) while one of its kind is pending.
    bool Start(Action action);
    // The request id of a pending action, once its request is sent.
    void SetRequestId(Action action, const std::string& id);
    const std::string& RequestId(Action action) const;
    // The action whose request carries `id`, if one is pending.
    std::optional<Action> ActionOf(const std::string& id) const;
    // Ends the action (its reply came or it failed).
    void Finish(Action action);
    // Ends the action only while it still waits on the request `id`.
    void FinishRequest(Action action, const std::string& id);

    // A reward reply of the request `id`: its balances replace the shown ones, once. False when
    // it was applied already or its values are out of range.
    bool ApplyReward(const earning::CoinRewardData& reply, const std::string& id);
    // A "/game/user/info" reply: the three balances as the server holds them.
    bool ApplyUserInfo(const earning::GameUserInfoData& reply);
    // The cash balance of a progress toward 200 元 (0 to 1); anything else is refused.
    bool ApplyCashProgress(double fraction);
    // A confirmed order of `coin` from the balance of its kind (a piggy-bank order also spends
    // the day's withdrawal, "PiggyBankWithdrawalToday" 1); false for an order id confirmed
    // before (nothing changes then).
    bool ConfirmOrder(Action kind, const std::string& orderId, int coin);
    bool OrderConfirmed(const std::string& orderId) const;
    // Asks the server for the balances ("/game/user/info"), unless a request for them is in
    // flight already.
    void RefreshFromServer();

    // The guide's stored step (1 to 3) and the two locks, read from their stored keys.
    static int GuideStep();
    static bool EndCheckOpen();
    static bool OfferPending();

    // Observers: told after every change. Observe gives the ticket that Forget takes.
    using Listener = std::function<void()>;
    int Observe(Listener listener);
    void Forget(int ticket);
    // Tells the observers (the locks call this when they change).
    void Changed();

    // Told of each request the machinery gave up: a reward or balance request in flight ends,
    // and the balances are asked of the server (orders and the binding settle themselves).
    void RequestGaveUp(const std::string& id);
    // The action's name in the driver's state ("HongbaoWithdrawal" …).
    static const char* Name(Action action);
    // Whether the action is a reward.
    static bool IsReward(Action action);
    // The request id of the request sent last (to record with the action that sent it).
    static std::string SentRequestId();

    // Forgets what is in flight and what was applied (a new run in tests).
    void Reset();

  private:
    struct Pendingness {
        bool pending = false;
        std::string requestId;
    };
    static bool InRange(long long value, const char* what);
    void StoreBalances(int hongbao, int ingot, std::optional<float> cash);

    std::array<Pendingness, kActionCount> pending_{};
    std::set<std::string> appliedRewards_;
    std::set<std::string> confirmedOrders_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextTicket_ = 1;
};

}  // namespace cash
