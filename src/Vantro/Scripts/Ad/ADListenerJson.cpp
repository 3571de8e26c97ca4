/*
 * Turns the text of an impression message into a record of strings.
 */
#include "Vantro/Scripts/Ad/ADListenerJson.h"

#include <nlohmann/json.hpp>

namespace vantro {

std::optional<ADListenerJson> ADListenerJson::Parse(const std::string& json) {
    // With exceptions switched off, malformed text gives a discarded value, which fails the object
    // test below.
    nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    auto text = [&](const char* key) {
        auto it = object.find(key);
        if (it == object.end() || it->is_null())
            return std::string();
        // dump() returns the JSON spelling, so the number 12 becomes "12" and true becomes "true".
        return it->is_string() ? it->get<std::string>() : it->dump();
    };
    ADListenerJson r;
    r.AdSourceId = text("AdSourceId");
    r.From = text("From");
    r.price_int = text("price_int");
    r.price_string = text("price_string");
    r.currency = text("currency");
    return r;
}

}  // namespace vantro
