/*
 * Describes the piggy bank's options with the same nesting as GameGoodsRecord: Data::Fields offers
 * the list, and each ListItem names its own keys. The item is a separate struct because its keys
 * differ: it has "class" and "times" but no "min_level", "rd_id" or "progress_rate". Only
 * Draw_desc is shared between the two.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/GameGoodsData.h"
#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace IngotGoodsRecord {
struct Data {
    struct ListItem {
        using Draw_desc = GameGoodsRecord::Data::ListItem::Draw_desc;

        int id = 0;
        int category = 0;
        int class_ = 0;  // "class"
        int coin = 0;
        int alarm = 0;
        int times = 0;
        int is_brew = 0;
        int enable = 0;
        int remain_times = 0;
        int timeout = 0;
        std::string tips;
        std::optional<std::vector<std::string>> remarks;
        std::optional<Draw_desc> draw_desc;

        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("category", category);
            // The member has a trailing underscore because "class" is a C++ keyword; the JSON key
            // must stay without it.
            v("class", class_);
            v("coin", coin);
            v("alarm", alarm);
            v("times", times);
            v("is_brew", is_brew);
            v("enable", enable);
            v("remain_times", remain_times);
            v("timeout", timeout);
            v("tips", tips);
            v("remarks", remarks);
            v("draw_desc", draw_desc);
        }
    };

    // May hold no value, which is not the same as a list without options.
    std::optional<std::vector<ListItem>> list;

    template <class V>
    void Fields(V& v) {
        v("list", list);
    }
};
}  // namespace IngotGoodsRecord

// Reply of "/ingot/goods": the piggy bank's withdrawal options.
struct IngotGoodsData : ReplyEnvelope<IngotGoodsRecord::Data> {};

}  // namespace earning
