#pragma once
#include <optional>
#include <string>

namespace vantro {

// The impression record the native side passes with an advert's opened, started and click
// messages. All members are text.
struct ADListenerJson {
    std::string AdSourceId;
    std::string From;
    std::string price_int;
    std::string price_string;
    std::string currency;

    // The record in a JSON object text; members that are missing stay empty, numbers are read
    // in their JSON spelling. Nothing when the text is not a JSON object.
    static std::optional<ADListenerJson> Parse(const std::string& json);
};

}  // namespace vantro
