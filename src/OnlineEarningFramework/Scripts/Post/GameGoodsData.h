/*
 * Describes the withdrawal options and the coin figure beside them. A visitor enters at
 * Data::Fields, which offers it the list; ListItem and the two structs nested in it have a Fields
 * of their own, so the same pattern covers each level. IngotGoodsRecord borrows Draw_desc from
 * here, so changing that struct alters the other reply too.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/ReplyEnvelope.h"

namespace earning {

namespace GameGoodsRecord {
struct Data {
    struct ListItem {
        struct Progress_rate {
            int level_status = 0;
            // The one floating-point number in this record, so it can hold a fraction.
            double total = 0;

            template <class V>
            void Fields(V& v) {
                v("level_status", level_status);
                v("total", total);
            }
        };

        struct Draw_desc {
            int show = 0;
            std::string title;
            std::string desc;

            template <class V>
            void Fields(V& v) {
                v("show", show);
                v("title", title);
                v("desc", desc);
            }
        };

        int id = 0;
        int category = 0;
        int coin = 0;
        int alarm = 0;
        int min_level = 0;
        int is_brew = 0;
        int rd_id = 0;
        int enable = 0;
        int remain_times = 0;
        int timeout = 0;
        std::string tips;
        // No value and an empty list are different states, so test the optional before reading it.
        std::optional<std::vector<std::string>> remarks;
        // Either nested object may be absent, and dereferencing an optional without a value is
        // undefined behaviour.
        std::optional<Progress_rate> progress_rate;
        std::optional<Draw_desc> draw_desc;

        template <class V>
        void Fields(V& v) {
            v("id", id);
            v("category", category);
            v("coin", coin);
            v("alarm", alarm);
            v("min_level", min_level);
            v("is_brew", is_brew);
            v("rd_id", rd_id);
            v("enable", enable);
            v("remain_times", remain_times);
            v("timeout", timeout);
            v("tips", tips);
            v("remarks", remarks);
            v("progress_rate", progress_rate);
            v("draw_desc", draw_desc);
        }
    };

    int coin = 0;
    std::optional<std::vector<ListItem>> list;

    template <class V>
    void Fields(V& v) {
        v("coin", coin);
        v("list", list);
    }
};
}  // namespace GameGoodsRecord

// Reply of "/game/goods": the withdrawal options for red-envelope coins.
struct GameGoodsData : ReplyEnvelope<GameGoodsRecord::Data> {};

}  // namespace earning
