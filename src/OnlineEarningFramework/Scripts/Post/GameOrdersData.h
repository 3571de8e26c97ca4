/*
 * Holds one page of orders for both GameOrdersPost and IngotOrdersPost, so a change to an item
 * affects both order lists. Data::Fields offers the paging keys and the list, while each ItemsItem
 * names its own keys.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace GameOrdersRecord {
struct Data {
    struct ItemsItem {
        std::string order_id;
        int goods_id = 0;
        int coin = 0;
        int cash = 0;
        int status = 0;
        // Kept as text; nothing here turns it into a time.
        std::string created_at;
        std::string goods_name;
        std::string remark;

        template <class V>
        void Fields(V& v) {
            v("order_id", order_id);
            v("goods_id", goods_id);
            v("coin", coin);
            v("cash", cash);
            v("status", status);
            v("created_at", created_at);
            v("goods_name", goods_name);
            v("remark", remark);
        }
    };

    int page = 0;
    int has_more = 0;
    // Having no value differs from an empty page, so test this before looping over it.
    std::optional<std::vector<ItemsItem>> items;

    template <class V>
    void Fields(V& v) {
        v("page", page);
        v("has_more", has_more);
        v("items", items);
    }
};
}  // namespace GameOrdersRecord

// Reply of "/game/orders" and "/ingot/orders": one page of the player's orders.
struct GameOrdersData : ReplyEnvelope<GameOrdersRecord::Data> {};

}  // namespace earning
