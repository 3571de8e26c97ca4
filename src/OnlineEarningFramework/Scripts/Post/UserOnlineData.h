#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace UserOnlineRecord {
struct Data {
    int enable = 0;
    int count_down = 0;
    int interval = 0;
    int remain_times = 0;

    template <class V>
    void Fields(V& v) {
        v("enable", enable);
        v("count_down", count_down);
        v("interval", interval);
        v("remain_times", remain_times);
    }
};
}  // namespace UserOnlineRecord

// Reply of "/user/online": the online-time envelope.
struct UserOnlineData : ReplyEnvelope<UserOnlineRecord::Data> {};

}  // namespace earning
