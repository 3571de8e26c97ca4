/*
 * Looks up one setting in a JSON object kept through CryptoPrefs and reads it as text, as an
 * on/off switch or as an integer. Value() passes the stored document to Read(), and IsOn() and
 * IntValue() both interpret what Value() returns. No parsed form is kept between calls, so each
 * query goes back to the stored text.
 */
#include "Vantro/Scripts/Tool/VantroOnlineParam.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "Vantro/Scripts/Tool/LogTool.h"
#include "shell/CryptoPrefs.h"

using shell::CryptoPrefs;

namespace vantro {

namespace {

// A scalar member as text: strings as they are, numbers and yes/no in their JSON spelling.
bool AsText(const nlohmann::json& value, std::string& out) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (value.is_number() || value.is_boolean()) {
        out = value.dump();
        return true;
    }
    return false;
}

// Succeeds only when the number fills the whole text and fits an int: "12" gives 12, while "12.5",
// "12 ", "+12" and "" are refused.
bool ToInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::string VantroOnlineParam::Read(const std::string& document, const std::string& key,
                                    const std::string& defaultValue) {
    // The key must occur in the text at all, even if only inside another member's value.
    if (document.empty() || document.find(key) == std::string::npos)
        return defaultValue;
    // With exceptions turned off, malformed text yields a discarded value. is_object() is false
    // for it, so it ends at the log and the default below, just like a valid document that is an
    // array.
    nlohmann::json object = nlohmann::json::parse(document, nullptr, false);
    std::string value;
    if (object.is_object()) {
        auto it = object.find(key);
        if (it != object.end() && AsText(*it, value))
            return value;
    }
    LogTool::Error("在线参数解析出错 " + document + " _param.key=" + key);
    return defaultValue;
}

std::string VantroOnlineParam::Value() const {
    return Read(Stored(), Key, DefaultValue);
}

bool VantroOnlineParam::IsOn() const {
    return Value() == "on";
}

int VantroOnlineParam::IntValue() const {
    int value = 0;
    if (ToInt(Value(), value))
        return value;
    LogTool::Error("online parameter " + Key + " is not a whole number; default " + DefaultValue);
    ToInt(DefaultValue, value);
    return value;
}

void VantroOnlineParam::Store(const std::string& json) {
    CryptoPrefs::SetString(kStoreKey, json);
}

std::string VantroOnlineParam::Stored() {
    return CryptoPrefs::GetString(kStoreKey, "");
}

}  // namespace vantro
