#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace UserCornucopiaRecord {
struct Data {
    struct Wallet {
        int coin = 0;
        int next_goods_coin = 0;
        int next_goods_diff = 0;
        int next_goods_num = 0;
        double progress = 0;
        int status = 0;
        std::string btn_text;

        template <class V>
        void Fields(V& v) {
            v("coin", coin);
            v("next_goods_coin", next_goods_coin);
            v("next_goods_diff", next_goods_diff);
            v("next_goods_num", next_goods_num);
            v("progress", progress);
            v("status", status);
            v("btn_text", btn_text);
        }
    };

    int enable = 0;
    int count_down = 0;
    // Empty until a wallet is filled in, so test it before reading; a wallet of zeros is a
    // different state.
    std::optional<Wallet> wallet;

    template <class V>
    void Fields(V& v) {
        v("enable", enable);
        v("count_down", count_down);
        v("wallet", wallet);
    }
};
}  // namespace UserCornucopiaRecord

// Reply of "/user/cornucopia": the level envelope's state and the wallet.
struct UserCornucopiaData : ReplyEnvelope<UserCornucopiaRecord::Data> {};

}  // namespace earning
