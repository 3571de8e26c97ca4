/*
 * Answers typed lookups from one JSON resource that is parsed on first use and kept per thread.
 * Text, Int64 and Flag get the member from Setting and check its JSON type. Any failure is logged
 * and answered with an empty text, 0 or false, which a caller cannot tell from a stored value of
 * that kind.
 */
#include "shell/BuildSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace shell {

namespace {

using Json = nlohmann::json;

// Read once per resources folder; a failed read is not kept, so it is tried again at the next
// use.
thread_local std::optional<Json> settings;
thread_local std::string settingsRoot;

// The result points into the kept document and is valid only until the next reload, so callers
// copy the value out at once.
const Json* Setting(const std::string& key) {
    if (!settings || settingsRoot != engine::Resources::Root()) {
        // Dropped before reading, so a failed read under a new root cannot leave the old root's
        // values in use.
        settings.reset();
        auto text = engine::Resources::ReadText(BuildSettings::kResource);
        if (!text) {
            engine::Log::Error(std::string("build settings: the resource ") +
                               BuildSettings::kResource + " is missing");
            return nullptr;
        }
        // Exceptions are off: malformed text gives a discarded value, which is no object either,
        // so one test catches both cases.
        Json parsed = Json::parse(*text, nullptr, false);
        if (!parsed.is_object()) {
            engine::Log::Error(std::string("build settings: ") + BuildSettings::kResource +
                               " is not a JSON object");
            return nullptr;
        }
        settings = std::move(parsed);
        settingsRoot = engine::Resources::Root();
    }
    auto it = settings->find(key);
    if (it == settings->end()) {
        engine::Log::Error(std::string("build settings: ") + BuildSettings::kResource +
                           " has no member \"" + key + "\"");
        return nullptr;
    }
    return &*it;
}

void WrongType(const std::string& key, const char* wanted) {
    engine::Log::Error(std::string("build settings: member \"") + key + "\" of " +
                       BuildSettings::kResource + " must be " + wanted);
}

}  // namespace

std::string BuildSettings::Text(const std::string& key) {
    const Json* value = Setting(key);
    if (!value)
        return {};
    // A number such as 12 is refused, not turned into text.
    if (!value->is_string()) {
        WrongType(key, "text");
        return {};
    }
    return value->get<std::string>();
}

int64_t BuildSettings::Int64(const std::string& key) {
    const Json* value = Setting(key);
    if (!value)
        return 0;
    // 5 passes, but 5.0 is a floating-point number to the library and is refused.
    if (!value->is_number_integer()) {
        WrongType(key, "a whole number");
        return 0;
    }
    return value->get<int64_t>();
}

bool BuildSettings::Flag(const std::string& key) {
    const Json* value = Setting(key);
    if (!value)
        return false;
    // 0, 1 and the text "true" are refused as well.
    if (!value->is_boolean()) {
        WrongType(key, "true or false");
        return false;
    }
    return value->get<bool>();
}

}  // namespace shell
