/*
 * Adds a fixed category, "ingot", and the caller's ad_value and id to the common keys; without
 * request machinery nothing is sent.
 */
#include "OnlineEarningFramework/Scripts/Post/IncentiveRewardPost.h"

namespace earning {

void IncentiveRewardPost::PostWWW(Callback callback, int ad_value, int id) {
    PostRequset* m = Machinery();
    if (!m)
        return;
    PostRequset::Json body = m->CommonBody(true);
    body["category"] = "ingot";
    body["ad_value"] = ad_value;
    body["id"] = id;
    Send(*m, body, std::move(callback));
}

}  // namespace earning
