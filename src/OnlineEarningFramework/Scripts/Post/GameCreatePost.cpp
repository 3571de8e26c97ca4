/*
 * Sends the chosen goods_id on top of the common keys; without request machinery nothing is sent
 * and the callback never runs.
 */
#include "OnlineEarningFramework/Scripts/Post/GameCreatePost.h"

namespace earning {

void GameCreatePost::PostWWW(Callback callback, int goods_id) {
    PostRequset* m = Machinery();
    if (!m)
        return;
    PostRequset::Json body = m->CommonBody(true);
    body["goods_id"] = goods_id;
    Send(*m, body, std::move(callback));
}

}  // namespace earning
