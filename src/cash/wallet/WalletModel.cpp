/*
 * Stands between the server's replies and the stored balances, and tells listeners when something
 * changed. An action is marked by Start, tied to its request by SetRequestId and ended by Finish,
 * FinishRequest or RequestGaveUp, so that it runs once at a time. Replies are checked as a whole
 * before anything is written, and the ids of rewards and orders are remembered so that a repeated
 * one has no effect. The balances live in CoinManager's store; pending actions, remembered ids and
 * listeners live only in memory.
 */
#include "cash/wallet/WalletModel.h"

#include <algorithm>
#include <cmath>

#include "OnlineEarningFramework/Scripts/Post/GameUserInfoPost.h"
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "cash/wallet/CoinManager.h"
#include "cash/wallet/HongbaoLocks.h"
#include "cash/wallet/LoginDays.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

using earning::CoinRewardData;
using earning::GameUserInfoData;
using earning::GameUserInfoPost;
using earning::PostRequset;

namespace cash {

namespace {

constexpr const char* kGuideStep = "GuideStep";
// "/game/user/info" gives the cash balance in 1/100 元; the store keeps it in 1/10000 元.
constexpr float kCashPerLuckCoin = 100.0f;
// A full cash progress is 200 元.
constexpr double kCashOfFullProgress = 200.0 * 10000.0;

// Used as an array position, so the enumerators must number from 0 and stay below kActionCount.
size_t Index(WalletModel::Action action) {
    return static_cast<size_t>(action);
}

}  // namespace

WalletModel& WalletModel::Get() {
    // Each thread has its own model, with its own pending actions and listeners.
    thread_local WalletModel model;
    return model;
}

int WalletModel::Hongbao() const {
    // Limits only what is read; a negative stored value stays as it is until the next write.
    return std::max(0, CoinManager::CurrentHongbaoCount());
}

int WalletModel::Ingot() const {
    return std::max(0, CoinManager::CurrentIngotCount());
}

float WalletModel::Cash() const {
    const float cash = CoinManager::CurrentCashCount();
    return std::isfinite(cash) ? std::max(0.0f, cash) : 0.0f;
}

bool WalletModel::Pending(Action action) const {
    return pending_[Index(action)].pending;
}

bool WalletModel::Start(Action action) {
    Pendingness& p = pending_[Index(action)];
    if (p.pending)
        return false;
    // The old request id is cleared too, so a late answer to an earlier request cannot match this
    // one.
    p = {true, ""};
    Changed();
    return true;
}

void WalletModel::SetRequestId(Action action, const std::string& id) {
    // If the reply has already ended the action, the id comes too late and is dropped.
    if (Pending(action))
        pending_[Index(action)].requestId = id;
}

const std::string& WalletModel::RequestId(Action action) const {
    return pending_[Index(action)].requestId;
}

std::optional<WalletModel::Action> WalletModel::ActionOf(const std::string& id) const {
    for (size_t i = 0; i < kActionCount; ++i)
        if (pending_[i].pending && !id.empty() && pending_[i].requestId == id)
            return static_cast<Action>(i);
    return std::nullopt;
}

void WalletModel::Finish(Action action) {
    if (!Pending(action))
        return;
    pending_[Index(action)] = {};
    Changed();
}

void WalletModel::FinishRequest(Action action, const std::string& id) {
    // An answer to an older request leaves a newer one of the same action running.
    if (Pending(action) && RequestId(action) == id)
        Finish(action);
}

bool WalletModel::InRange(long long value, const char* what) {
    if (value >= 0)
        return true;
    engine::Log::Warn(std::string("reply refused: ") + what + " " + std::to_string(value) +
                      " is below zero; the balances stay as they are");
    return false;
}

bool WalletModel::ApplyReward(const CoinRewardData& reply, const std::string& id) {
    if (reply.code != 0 || !reply.data)
        return false;
    const auto& r = *reply.data;
    // All four numbers are checked, though only the two totals are stored: one bad field refuses
    // the whole reply.
    if (!InRange(r.coin, "coin") || !InRange(r.total_ingot, "total_ingot") ||
        !InRange(r.amount, "amount") || !InRange(r.ingot, "ingot"))
        return false;
    // Comes after the checks, so a refused reply does not use up its id. A reply without an id
    // cannot be recognised as a repeat.
    if (!id.empty() && !appliedRewards_.insert(id).second)
        return false;
    // This reply carries no cash balance, so the stored one is kept.
    StoreBalances(r.coin, r.total_ingot, std::nullopt);
    return true;
}

bool WalletModel::ApplyUserInfo(const GameUserInfoData& reply) {
    if (reply.code != 0 || !reply.data)
        return false;
    const auto& r = *reply.data;
    if (!InRange(r.coin, "coin") || !InRange(r.ingot, "ingot") ||
        !InRange(r.luck_coin, "luck_coin"))
        return false;
    // A luck_coin of 123 is stored as 12300, which is 1.23元.
    StoreBalances(r.coin, r.ingot, static_cast<float>(r.luck_coin) * kCashPerLuckCoin);
    return true;
}

bool WalletModel::ApplyCashProgress(double fraction) {
    if (!std::isfinite(fraction) || fraction < 0 || fraction > 1) {
        engine::Log::Warn("reply refused: cash progress " + std::to_string(fraction) +
                          " is outside 0 to 1; the cash balance stays as it is");
        return false;
    }
    // A progress of 0.35 gives 700000, which is 70元.
    CoinManager::CurrentCashCount(static_cast<float>(fraction * kCashOfFullProgress));
    Changed();
    return true;
}

bool WalletModel::ConfirmOrder(Action kind, const std::string& orderId, int coin) {
    // Inserting the id is also the duplicate test, so an order confirmed twice is deducted once.
    if (orderId.empty() || !confirmedOrders_.insert(orderId).second)
        return false;
    if (kind == Action::IngotWithdrawal) {
        // Stops at 0 when the order is larger than the local balance.
        CoinManager::CurrentIngotCount(std::max(0, Ingot() - coin));
        // The piggy bank allows one withdrawal a day.
        engine::Prefs::SetInt(LoginDays::kPiggyBankWithdrawalToday, 1);
    } else
        CoinManager::CurrentHongbaoCount(std::max(0, Hongbao() - coin));
    Changed();
    return true;
}

bool WalletModel::OrderConfirmed(const std::string& orderId) const {
    return confirmedOrders_.count(orderId) > 0;
}

void WalletModel::RefreshFromServer() {
    // The service is tested first: starting without it would leave the refresh pending with no
    // request to end it.
    if (!GameUserInfoPost::instance || !Start(Action::BalanceRefresh))
        return;
    GameUserInfoPost::instance->PostWWW([](const GameUserInfoData& reply) {
        WalletModel& model = Get();
        // Ended before the reply is applied, so a refused reply does not leave the refresh
        // pending.
        model.Finish(Action::BalanceRefresh);
        model.ApplyUserInfo(reply);
    });
    // The id can be read only once the request has been posted.
    SetRequestId(Action::BalanceRefresh, SentRequestId());
}

const char* WalletModel::Name(Action action) {
    // Looked up by the action's number, so the names must keep the order of the enumerators.
    static constexpr const char* kNames[kActionCount] = {
        "HongbaoWithdrawal", "IngotWithdrawal", "Binding",    "GuideReward",   "LevelReward",
        "LuckyReward",       "OnlineReward",    "CashReward", "BalanceRefresh"};
    return kNames[Index(action)];
}

std::string WalletModel::SentRequestId() {
    // Describes the latest request sent, so ask right after posting, before another one goes out.
    return PostRequset::instance ? PostRequset::instance->LastRequestId() : "";
}

bool WalletModel::IsReward(Action action) {
    switch (action) {
        case Action::GuideReward:
        case Action::LevelReward:
        case Action::LuckyReward:
        case Action::OnlineReward:
        case Action::CashReward:
            return true;
        default:
            return false;
    }
}

void WalletModel::RequestGaveUp(const std::string& id) {
    const std::optional<Action> action = ActionOf(id);
    // Withdrawals and bindings stay pending here; only rewards and the balance refresh are ended.
    if (!action || !(IsReward(*action) || *action == Action::BalanceRefresh))
        return;
    Finish(*action);
    // The server may have credited a reward whose reply was lost: show what it holds.
    if (*action != Action::BalanceRefresh)
        RefreshFromServer();
}

int WalletModel::GuideStep() {
    const int step = engine::Prefs::GetInt(kGuideStep, 1);
    // A stored step outside 1 to 3 starts the guide from step 1.
    return step >= 1 && step <= 3 ? step : 1;
}

bool WalletModel::EndCheckOpen() {
    return HongbaoLocks::GateOpen();
}

bool WalletModel::OfferPending() {
    return HongbaoLocks::OfferPending();
}

int WalletModel::Observe(Listener listener) {
    listeners_.emplace_back(nextTicket_, std::move(listener));
    // Tickets count upwards and are not reused, so forgetting an old one cannot remove a newer
    // listener.
    return nextTicket_++;
}

void WalletModel::Forget(int ticket) {
    std::erase_if(listeners_, [ticket](const auto& l) { return l.first == ticket; });
}

void WalletModel::Changed() {
    // A listener may observe or forget while it is told: tell a copy.
    const auto listeners = listeners_;
    // A listener added during this round first hears of the next change.
    for (const auto& [ticket, listener] : listeners)
        if (listener)
            listener();
}

// Listeners are told once, after all writes, so they do not see a mix of old and new balances. An
// absent cash value leaves that balance alone.
void WalletModel::StoreBalances(int hongbao, int ingot, std::optional<float> cash) {
    CoinManager::CurrentHongbaoCount(hongbao);
    CoinManager::CurrentIngotCount(ingot);
    if (cash)
        CoinManager::CurrentCashCount(*cash);
    Changed();
}

// Stored balances and listeners stay. Since the remembered ids are gone, a reward or order from
// before would be accepted again.
void WalletModel::Reset() {
    pending_ = {};
    appliedRewards_.clear();
    confirmedOrders_.clear();
    Changed();
}

}  // namespace cash
