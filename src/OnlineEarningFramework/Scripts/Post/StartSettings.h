#pragma once
#include <optional>
#include <string>
#include <vector>

namespace earning {

// The app-start settings of the reward server, as "/app/start" sends them and as the login
// replies carry them in "start_data"; the two differ only in "extend".
template <class ExtendT>
struct StartSettings {
    struct Game {
        int xw = 0;
        int yw = 0;

        template <class V>
        void Fields(V& v) {
            v("xw", xw);
            v("yw", yw);
        }
    };
    struct N_config {
        int count = 0;
        int gap = 0;
        int on_hour = 0;

        template <class V>
        void Fields(V& v) {
            v("count", count);
            v("gap", gap);
            v("on_hour", on_hour);
        }
    };
    using Extend = ExtendT;

    int newer_reward = 0;
    // Optional, so that an absent list can be told from an empty one; the plain members have no
    // such state and start at zero or empty.
    std::optional<std::vector<std::string>> bottom_nav;
    int aduit = 0;
    std::string default_nav;
    std::optional<Game> game;
    std::optional<N_config> n_config;
    std::string w_t;
    int n_d_d = 0;
    std::string newer_tip;
    std::string c_desc;
    int newer_tip_login = 0;
    int newer_auto_withdraw = 0;
    std::string tips;
    // The one member whose type the template argument chooses.
    std::optional<Extend> extend;

    template <class V>
    void Fields(V& v) {
        v("newer_reward", newer_reward);
        v("bottom_nav", bottom_nav);
        v("aduit", aduit);
        v("default_nav", default_nav);
        v("game", game);
        v("n_config", n_config);
        v("w_t", w_t);
        v("n_d_d", n_d_d);
        v("newer_tip", newer_tip);
        v("c_desc", c_desc);
        v("newer_tip_login", newer_tip_login);
        v("newer_auto_withdraw", newer_auto_withdraw);
        v("tips", tips);
        v("extend", extend);
    }
};

}  // namespace earning
