#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace GameCreateRecord {
struct Data {
    int cash = 0;
    std::string order_id;
    int status = 0;

    template <class V>
    void Fields(V& v) {
        v("cash", cash);
        v("order_id", order_id);
        v("status", status);
    }
};
}  // namespace GameCreateRecord

// Reply of "/game/create" (a new withdrawal order); "/ingot/create" shares its layout.
struct GameCreateData : ReplyEnvelope<GameCreateRecord::Data> {};

}  // namespace earning
