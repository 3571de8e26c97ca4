/*
 * Carries balances and profile in one flat record. The members of Data are plain values and need
 * no presence test, but a 0 or an empty string may be just the initial value and not one the
 * server sent.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace GameUserInfoRecord {
struct Data {
    int coin = 0;
    int ingot = 0;
    int luck_coin = 0;
    std::string nickname;
    std::string avatar;
    int member_id = 0;
    int member_type = 0;

    template <class V>
    void Fields(V& v) {
        v("coin", coin);
        v("ingot", ingot);
        v("luck_coin", luck_coin);
        v("nickname", nickname);
        v("avatar", avatar);
        v("member_id", member_id);
        v("member_type", member_type);
    }
};
}  // namespace GameUserInfoRecord

// Reply of "/game/user/info": balances and the player's profile.
struct GameUserInfoData : ReplyEnvelope<GameUserInfoRecord::Data> {};

}  // namespace earning
