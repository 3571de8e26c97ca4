/*
 * Describes the withdrawal-list reply: Data holds the entries, and the Fields templates pass each
 * key with its member to a visitor.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace WithdrawLargeMountShowRecord {
struct Data {
    struct ListItem {
        // By the unit stated for the reply below, 1250 means 12.50 元.
        int cash = 0;
        std::string avatar;
        std::string nickname;
        int time = 0;

        template <class V>
        void Fields(V& v) {
            v("cash", cash);
            v("avatar", avatar);
            v("nickname", nickname);
            v("time", time);
        }
    };

    // The optional keeps a list that was not filled distinct from an empty one.
    std::optional<std::vector<ListItem>> list;

    template <class V>
    void Fields(V& v) {
        v("list", list);
    }
};
}  // namespace WithdrawLargeMountShowRecord

// Reply of "/withdraw/largeMountShow": recent large withdrawals (cash in 1/100 元).
struct WithdrawLargeMountShowData : ReplyEnvelope<WithdrawLargeMountShowRecord::Data> {};

}  // namespace earning
