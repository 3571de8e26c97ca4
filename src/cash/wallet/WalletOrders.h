#pragma once
#include <functional>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/GameCreateData.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersData.h"
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "cash/wallet/WalletModel.h"

namespace cash {

// The withdrawal orders of the wallet model, red envelope and piggy bank alike. One order of a
// kind is in flight at a time. An order is never sent twice blindly: when its request may have
// reached the server without a readable reply (time-out, connection lost after sending,
// unreadable reply) the orders list settles it — an order of that option that was not in the
// list before is the one placed (confirmed), none means nothing was debited (failed). So that
// the list can tell, the first order of a kind in a run reads the list before it is sent.
// After every order the balances are asked of the server.
class WalletOrders {
  public:
    using Action = WalletModel::Action;
    struct Outcome {
        bool confirmed = false;
        // Why it failed, for the screen to say; empty when the server's toast said it already.
        std::string refusal;
    };
    using Done = std::function<void(const Outcome&)>;

    // Places the order of option `goodsId` costing `coin` (`kind` is HongbaoWithdrawal or
    // IngotWithdrawal); `done` hears its outcome once. False, and nothing sent, while an order
    // of the kind is pending.
    static bool Place(Action kind, int goodsId, int coin, Done done);
    // An orders list of the kind was read (the history button's too): its orders are known.
    static void Saw(Action kind, const earning::GameOrdersData& list);
    // A request the machinery gave up: an order or a settling list of ours settles.
    static void RequestGaveUp(const earning::GaveUpRequest& gaveUp);
    // The outcome of a readable order reply (status 8 is a payout that failed).
    template <class Reply>
    static bool Accepted(const Reply& reply) {
        return reply.code == 0 && reply.data && !reply.data->order_id.empty() &&
               reply.data->status != kPayoutFailed;
    }
    // Forgets the orders seen (a new run in tests).
    static void Reset();

  private:
    static constexpr int kPayoutFailed = 8;
    static void ReadBaseline(Action kind);
    static void SendOrder(Action kind);
    template <class Reply>
    static void Answered(Action kind, const std::string& id, const Reply& reply);
    static void Settle(Action kind);
    static void Settled(Action kind, const earning::GameOrdersData& list);
    static void End(Action kind, const Outcome& outcome);
    static void AskOrders(Action kind, std::function<void(const earning::GameOrdersData&)> reply);
};

}  // namespace cash
