/*
 * Fetches and keeps the goods replies that the withdrawal screens draw their options from, one
 * slot per kind. Ask picks the post, AskFor marks the slot busy, sends and notes the request id,
 * and then either the reply callback or RequestGaveUp frees the slot. Replies handed to Keep and
 * replies to an ask pass the same test in KeepIn.
 */
#include "cash/withdrawals/WithdrawalOptions.h"

#include "OnlineEarningFramework/Scripts/Post/GameGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/IngotGoodsPost.h"
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "cash/shared/CashReply.h"
#include "cash/shared/CashTexts.h"

namespace cash {

using earning::GameGoodsData;
using earning::GameGoodsPost;
using earning::GaveUpRequest;
using earning::IngotGoodsData;
using earning::IngotGoodsPost;
using earning::PostRequset;

WithdrawalOptions& WithdrawalOptions::Get() {
    thread_local WithdrawalOptions options;
    return options;
}

template <class Reply>
bool WithdrawalOptions::KeepIn(Kind<Reply>& kind, const Reply& reply) {
    // A refusal returns before anything is touched, so the earlier options and their version stay.
    if (!CashReply::Usable(reply))
        return false;
    kind.reply = reply;
    ++kind.version;
    return true;
}

bool WithdrawalOptions::Keep(const GameGoodsData& reply) {
    return KeepIn(hongbao_, reply);
}

bool WithdrawalOptions::Keep(const IngotGoodsData& reply) {
    return KeepIn(ingot_, reply);
}

void WithdrawalOptions::UsedOne(int optionId) {
    if (!hongbao_.reply || !hongbao_.reply->data || !hongbao_.reply->data->list)
        return;
    // Lowers the first entry with this id that has uses left. The test above zero stops the count
    // at 0: 1 becomes 0, and a further call changes nothing.
    for (auto& item : *hongbao_.reply->data->list)
        if (item.id == optionId && item.remain_times > 0) {
            --item.remain_times;
            return;
        }
}

bool WithdrawalOptions::Asking(WalletModel::Action kind) const {
    return kind == WalletModel::Action::IngotWithdrawal ? ingot_.asking : hongbao_.asking;
}

int WithdrawalOptions::Version(WalletModel::Action kind) const {
    return kind == WalletModel::Action::IngotWithdrawal ? ingot_.version : hongbao_.version;
}

template <class Post, class Reply>
void WithdrawalOptions::AskFor(Kind<Reply>& kind, bool sayRefusal) {
    // Without the request machinery nothing would be sent, and the ask would never end.
    if (kind.asking || !Post::instance || !PostRequset::instance)
        return;
    // The number tells asks apart: if ask 1 is given up and ask 2 starts, a late reply to 1 finds
    // 2 here and leaves the slot busy.
    const int ask = nextAsk_++;
    kind.asking = true;
    kind.ask = ask;
    kind.requestId.clear();
    ++kind.version;
    Post::instance->PostWWW([&kind, ask, sayRefusal](const Reply& reply) {
        // A late reply of an ask given up still brings options; it ends only its own ask.
        if (kind.asking && kind.ask == ask) {
            kind.asking = false;
            ++kind.version;
        }
        if (!KeepIn(kind, reply) && sayRefusal)
            CashReply::SayRefusal(reply, CashTexts::NoAnswer());
    });
    kind.requestId = WalletModel::SentRequestId();
}

void WithdrawalOptions::Ask(WalletModel::Action kind, bool sayRefusal) {
    if (kind == WalletModel::Action::IngotWithdrawal)
        AskFor<IngotGoodsPost>(ingot_, sayRefusal);
    else
        AskFor<GameGoodsPost>(hongbao_, sayRefusal);
}

template <class Reply>
void WithdrawalOptions::GaveUp(Kind<Reply>& kind, const std::string& id) {
    // The id is empty from the start of an ask until it is sent, so an empty id must not count as
    // a match.
    if (!kind.asking || id.empty() || kind.requestId != id)
        return;
    kind.asking = false;
    ++kind.version;
}

void WithdrawalOptions::RequestGaveUp(const GaveUpRequest& gaveUp) {
    if (gaveUp.path == GameGoodsPost::kPath)
        GaveUp(hongbao_, gaveUp.id);
    else if (gaveUp.path == IngotGoodsPost::kPath)
        GaveUp(ingot_, gaveUp.id);
}

void WithdrawalOptions::Reset() {
    // Versions go on rising, so that a screen showing an earlier run's options sees the change.
    hongbao_ = {std::nullopt, false, 0, "", hongbao_.version + 1};
    // nextAsk_ is not set back, so a reply to an ask from before the reset cannot end a later ask.
    ingot_ = {std::nullopt, false, 0, "", ingot_.version + 1};
}

}  // namespace cash
