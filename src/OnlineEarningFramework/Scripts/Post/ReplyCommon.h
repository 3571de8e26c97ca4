#pragma once
#include <nlohmann/json.hpp>
#include <optional>

namespace earning {

// The "common" part of every reply: the user's anti-fraud standing (unset when the reply does
// not say) and the server's analytics events, kept as the raw JSON value for the analytics
// facade.
struct ReplyCommon {
    std::optional<int> af_switch;
    nlohmann::json anas;

    template <class V>
    void Fields(V& v) {
        v("af_switch", af_switch);
        v("anas", anas);
    }
};

}  // namespace earning
