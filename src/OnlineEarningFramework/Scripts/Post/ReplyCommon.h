#pragma once
#include <nlohmann/json.hpp>

// The "common" part of every reply: the user's anti-fraud standing and the server's analytics
// events, kept as the raw JSON value for the analytics facade.
struct ReplyCommon {
    int af_switch = 0;
    nlohmann::json anas;

    template <class V>
    void Fields(V& v) {
        v("af_switch", af_switch);
        v("anas", anas);
    }
};
