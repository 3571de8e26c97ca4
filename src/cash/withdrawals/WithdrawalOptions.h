#pragma once
#include <optional>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "cash/wallet/WalletModel.h"

namespace cash {

// The withdrawal options of the run as the server last gave them: the red-envelope options
// ("/game/goods") and the piggy bank's ("/ingot/goods"). A withdrawal screen opened without a
// request of its own shows the last known ones at once and follows a newer reply when it
// comes. Options are no money: nothing here changes a balance or places an order.
//
// One ask of a kind is in flight at a time. An ask ends with its reply (a refusal keeps the
// options known before) or when the request machinery gives it up; either way a new ask may
// start then. Each change (a reply kept, an ask started or ended) raises the kind's version,
// which the open screens compare with the one they show.
class WithdrawalOptions {
  public:
    // The options of this thread (the game runs on one).
    static WithdrawalOptions& Get();

    // The last usable reply of each kind in this run, nothing before one came.
    const std::optional<earning::GameGoodsData>& Hongbao() const { return hongbao_.reply; }
    const std::optional<earning::IngotGoodsData>& Ingot() const { return ingot_.reply; }
    // The last usable reply of the kind of `Reply`, or an empty one (no options).
    template <class Reply>
    Reply Known() const;

    // Keeps a usable reply, whoever asked for it, as the last known one; false (nothing kept)
    // for a refusal.
    bool Keep(const earning::GameGoodsData& reply);
    bool Keep(const earning::IngotGoodsData& reply);
    // A confirmed red-envelope order of the option `optionId` used one of its uses today. The
    // version stays: the screen that placed the order shows it already, its selection as the
    // player left it; a screen opened later shows it.
    void UsedOne(int optionId);

    // `kind` is WalletModel::Action::HongbaoWithdrawal or IngotWithdrawal.
    bool Asking(WalletModel::Action kind) const;
    int Version(WalletModel::Action kind) const;
    // Asks the server for the options of `kind` unless an ask of it is in flight; with
    // `sayRefusal` a reply that refuses is said in a toast (the player asked).
    void Ask(WalletModel::Action kind, bool sayRefusal);
    // Told of each request the machinery gave up: an ask in flight has failed.
    void RequestGaveUp(const earning::GaveUpRequest& gaveUp);

    // Forgets everything (a new run).
    void Reset();

  private:
    template <class Reply>
    struct Kind {
        std::optional<Reply> reply;
        bool asking = false;
        // The number of the ask in flight and its request id, once sent.
        int ask = 0;
        std::string requestId;
        int version = 0;
    };
    template <class Post, class Reply>
    void AskFor(Kind<Reply>& kind, bool sayRefusal);
    template <class Reply>
    static bool KeepIn(Kind<Reply>& kind, const Reply& reply);
    template <class Reply>
    static void GaveUp(Kind<Reply>& kind, const std::string& id);

    Kind<earning::GameGoodsData> hongbao_;
    Kind<earning::IngotGoodsData> ingot_;
    int nextAsk_ = 1;
};

template <>
inline earning::GameGoodsData WithdrawalOptions::Known() const {
    return hongbao_.reply.value_or(earning::GameGoodsData{});
}

template <>
inline earning::IngotGoodsData WithdrawalOptions::Known() const {
    return ingot_.reply.value_or(earning::IngotGoodsData{});
}

}  // namespace cash
