/*
 * Places a withdrawal order and follows it to one outcome, keeping a book of order state for each
 * of the two kinds. Place stores the option, amount and callback, then sends the order, first
 * asking for the orders list if none has been read yet. A reply goes to Answered; a request that
 * was given up goes to RequestGaveUp, which either ends the order or has Settle look for it in a
 * fresh list. Each path finishes in End, which frees the kind in WalletModel before the callback
 * runs.
 */
#include "cash/wallet/WalletOrders.h"

#include <array>
#include <memory>
#include <set>

#include "OnlineEarningFramework/Scripts/Post/GameCreatePost.h"
#include "OnlineEarningFramework/Scripts/Post/GameOrdersPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotCreatePost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotOrdersPost.h"
#include "cash/shared/CashTexts.h"
#include "engine/Log.h"

using earning::GameCreatePost;
using earning::GameOrdersData;
using earning::GameOrdersPost;
using earning::GaveUpRequest;
using earning::IngotCreatePost;
using earning::IngotOrdersPost;

namespace cash {

namespace {

// What the orders of one kind know in this run.
struct Book {
    // The orders list was read: an order missing from `known` is a new one.
    bool baselineRead = false;
    // Order ids met in lists and accepted replies. Settled takes an id outside this set as a
    // candidate for the order in flight.
    std::set<std::string> known;
    // The order in flight.
    int goodsId = 0;
    // The amount handed to ConfirmOrder when the order is confirmed; no amount is read from the
    // reply.
    int coin = 0;
    WalletOrders::Done done;
    // The request id of the list asked for the order in flight (baseline or settling).
    std::string listRequest;
    // Tells a settling list from a baseline list, since both leave their id in `listRequest`.
    bool settling = false;
};

std::array<Book, 2>& Books() {
    thread_local std::array<Book, 2> books;
    return books;
}

// Any kind other than IngotWithdrawal lands in slot 0, so callers must pass one of the two
// withdrawal kinds.
Book& BookOf(WalletModel::Action kind) {
    return Books()[kind == WalletModel::Action::IngotWithdrawal ? 1 : 0];
}

// The refusal of a reply as the screen should say it: nothing when the server's own toast of a
// flagged player says it already.
template <class Reply>
std::string RefusalOf(const Reply& reply) {
    if (reply.common && reply.common->af_switch == 0 && !reply.message.empty())
        return "";
    // Checked before the server's message, so a failed payout gets its own text even when the
    // server sent words.
    if (reply.data && reply.data->status == CashTexts::kPayoutFailedStatus)
        return CashTexts::OrderFailed();
    return reply.message.empty()
               ? CashTexts::OrderFailed()
               : CashTexts::ServerWords(reply.message, CashTexts::ServerRefused());
}

}  // namespace

// The book is filled before anything is sent, because SendOrder reads the option from it and End
// the callback. When no request can be sent, `done` runs inside this call and the result is still
// true.
bool WalletOrders::Place(Action kind, int goodsId, int coin, Done done) {
    WalletModel& model = WalletModel::Get();
    if (!model.Start(kind))
        return false;
    Book& book = BookOf(kind);
    book.goodsId = goodsId;
    book.coin = coin;
    book.done = std::move(done);
    book.settling = false;
    book.listRequest.clear();
    if (book.baselineRead)
        SendOrder(kind);
    else
        ReadBaseline(kind);
    return true;
}

// Callers enter with `listRequest` empty, so if it is still empty afterwards, no request went out.
void WalletOrders::AskOrders(Action kind, std::function<void(const GameOrdersData&)> reply) {
    if (kind == Action::IngotWithdrawal && IngotOrdersPost::instance)
        IngotOrdersPost::instance->PostWWW(std::move(reply));
    else if (kind == Action::HongbaoWithdrawal && GameOrdersPost::instance)
        GameOrdersPost::instance->PostWWW(std::move(reply));
    else
        return;
    BookOf(kind).listRequest = WalletModel::SentRequestId();
}

void WalletOrders::ReadBaseline(Action kind) {
    AskOrders(kind, [kind](const GameOrdersData& list) {
        Saw(kind, list);
        // Without a list the order is still placed; should it then go astray it is settled
        // by what the balances say.
        if (WalletModel::Get().Pending(kind) && BookOf(kind).listRequest.size())
            SendOrder(kind);
    });
    if (BookOf(kind).listRequest.empty())
        SendOrder(kind);
}

// A failed or incomplete list changes nothing, but a readable list with no items does count as a
// baseline: every later order is then new.
void WalletOrders::Saw(Action kind, const GameOrdersData& list) {
    if (list.code != 0 || !list.data || !list.data->items)
        return;
    Book& book = BookOf(kind);
    book.baselineRead = true;
    for (const auto& item : *list.data->items)
        book.known.insert(item.order_id);
}

void WalletOrders::SendOrder(Action kind) {
    Book& book = BookOf(kind);
    // An empty `listRequest` marks the wait as one for the order itself; Answered and
    // RequestGaveUp both test this.
    book.listRequest.clear();
    WalletModel& model = WalletModel::Get();
    // The id is known once the request is sent, before any reply can come.
    auto id = std::make_shared<std::string>();
    // The callback has to exist before the request has an id, so it shares a string that is filled
    // in after sending.
    auto answered = [kind, id](const auto& reply) { Answered(kind, *id, reply); };
    if (kind == Action::IngotWithdrawal && IngotCreatePost::instance)
        IngotCreatePost::instance->PostWWW(answered, book.goodsId);
    else if (kind == Action::HongbaoWithdrawal && GameCreatePost::instance)
        GameCreatePost::instance->PostWWW(answered, book.goodsId);
    else {
        End(kind, {false, CashTexts::NoAnswer()});
        return;
    }
    *id = WalletModel::SentRequestId();
    model.SetRequestId(kind, *id);
}

template <class Reply>
void WalletOrders::Answered(Action kind, const std::string& id, const Reply& reply) {
    WalletModel& model = WalletModel::Get();
    Book& book = BookOf(kind);
    // Decides only whether this reply may end the order in flight. A late reply, or one that comes
    // while a list is being awaited, can still confirm its order but leaves the callback alone.
    const bool awaited =
        model.Pending(kind) && book.listRequest.empty() && model.RequestId(kind) == id;
    if (Accepted(reply)) {
        book.known.insert(reply.data->order_id);
        // A confirmation counts once, whenever it comes.
        const bool fresh = model.ConfirmOrder(kind, reply.data->order_id, book.coin);
        if (!fresh)
            engine::Log::Warn("order " + reply.data->order_id + " was confirmed before");
        if (awaited)
            End(kind, {fresh, fresh ? "" : CashTexts::OrderFailed()});
        return;
    }
    engine::Log::Warn("withdrawal order refused (code " + std::to_string(reply.code) +
                      (reply.data ? ", status " + std::to_string(reply.data->status) : "") + ")");
    if (awaited)
        End(kind, {false, RefusalOf(reply)});
}

// Ids are compared for both kinds, so a request that belongs to neither order passes through
// without effect.
void WalletOrders::RequestGaveUp(const GaveUpRequest& gaveUp) {
    WalletModel& model = WalletModel::Get();
    for (Action kind : {Action::HongbaoWithdrawal, Action::IngotWithdrawal}) {
        if (!model.Pending(kind))
            continue;
        Book& book = BookOf(kind);
        if (!book.listRequest.empty() && book.listRequest == gaveUp.id) {
            // The list did not come: nothing was ordered yet, or the outcome stays open.
            End(kind, {false, book.settling ? CashTexts::OrderUnknown() : CashTexts::NoAnswer()});
        } else if (book.listRequest.empty() && model.RequestId(kind) == gaveUp.id) {
            // Only a request that may have arrived needs the list; otherwise no order can exist
            // and the action ends at once.
            if (gaveUp.mayHaveReached)
                Settle(kind);
            else
                End(kind, {false, CashTexts::NoAnswer()});
        }
    }
}

void WalletOrders::Settle(Action kind) {
    engine::Log::Warn("an order may have reached the server unanswered: asking its orders list");
    // Set before asking, because Settled ignores a list when the book is not settling.
    BookOf(kind).settling = true;
    AskOrders(kind, [kind](const GameOrdersData& list) { Settled(kind, list); });
    if (BookOf(kind).listRequest.empty())
        End(kind, {false, CashTexts::OrderUnknown()});
}

// Looks for an order of the same option that is neither known nor confirmed. With A and B known
// and option 3 in flight, a new C of option 3 is taken as the order; a list of just A and B ends
// it unconfirmed.
void WalletOrders::Settled(Action kind, const GameOrdersData& list) {
    WalletModel& model = WalletModel::Get();
    Book& book = BookOf(kind);
    if (!model.Pending(kind) || !book.settling)
        return;
    if (list.code != 0 || !list.data || !list.data->items) {
        End(kind, {false, CashTexts::OrderUnknown()});
        return;
    }
    // Read before Saw runs, since Saw sets `baselineRead` and would make this list look like an
    // earlier one.
    const bool couldTell = book.baselineRead;
    for (const auto& item : *list.data->items) {
        if (item.goods_id != book.goodsId || book.known.count(item.order_id) ||
            model.OrderConfirmed(item.order_id))
            continue;
        // Saw must come after the test above: run earlier, it would make each listed id known and
        // no order could match.
        Saw(kind, list);
        if (!couldTell) {
            // Without an earlier list a new order cannot be told from an old one.
            End(kind, {false, CashTexts::OrderUnknown()});
            return;
        }
        if (item.status == CashTexts::kPayoutFailedStatus) {
            End(kind, {false, CashTexts::OrderFailed()});
            return;
        }
        const bool fresh = model.ConfirmOrder(kind, item.order_id, book.coin);
        End(kind, {fresh, fresh ? "" : CashTexts::OrderFailed()});
        return;
    }
    Saw(kind, list);
    engine::Log::Warn("the order is not in the orders list: nothing was debited");
    End(kind, {false, CashTexts::NoAnswer()});
}

// The book is cleared and the action finished before `done` is called, so the callback can place
// the next order of this kind without its new state being wiped.
void WalletOrders::End(Action kind, const Outcome& outcome) {
    Book& book = BookOf(kind);
    Done done = std::move(book.done);
    book.done = nullptr;
    book.listRequest.clear();
    book.settling = false;
    WalletModel& model = WalletModel::Get();
    model.Finish(kind);
    model.RefreshFromServer();
    if (done)
        done(outcome);
}

void WalletOrders::Reset() {
    // An order in flight loses its callback here without it being called.
    Books() = {};
}

}  // namespace cash
