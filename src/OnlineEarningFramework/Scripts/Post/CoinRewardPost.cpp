/*
 * Sends the common body plus three advert fields through the shared endpoint client.
 */
#include "OnlineEarningFramework/Scripts/Post/CoinRewardPost.h"

namespace earning {

void CoinRewardPost::PostWWW(Callback callback, const std::string& event_id, int ad_value,
                             int ad_type) {
    PostRequset* m = Machinery();
    // Without the machinery nothing is sent and the callback is dropped uncalled.
    if (!m)
        return;
    PostRequset::Json body = m->CommonBody(true);
    body["event_id"] = event_id;
    body["ad_value"] = ad_value;
    body["ad_type"] = ad_type;
    Send(*m, body, std::move(callback));
}

}  // namespace earning
