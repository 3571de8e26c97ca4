#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

struct Values {
    int appId = 0;
    std::string production;
    std::string test;
};

std::string BaseFrom(const nlohmann::json& settings, const char* key) {
    auto it = settings.find(key);
    if (it == settings.end() || !it->is_string() ||
        !RewardServerSettings::IsBaseAddress(it->get<std::string>())) {
        engine::Log::Error(std::string(RewardServerSettings::kResource) + ": \"" + key +
                           "\" must be a base address such as \"https://host:port\"");
        return "";
    }
    return it->get<std::string>();
}

Values Load() {
    Values v;
    auto text = engine::Resources::ReadText(RewardServerSettings::kResource);
    nlohmann::json settings =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!settings.is_object()) {
        engine::Log::Error(std::string(RewardServerSettings::kResource) +
                           (text ? ": not a JSON object" : ": missing"));
        return v;
    }
    auto app = settings.find("app_id");
    if (app != settings.end() && app->is_number_integer())
        v.appId = app->get<int>();
    else
        engine::Log::Error(std::string(RewardServerSettings::kResource) +
                           ": \"app_id\" must be a whole number");
    v.production = BaseFrom(settings, "production");
    v.test = BaseFrom(settings, "test");
    return v;
}

std::optional<Values>& Cached() {
    thread_local std::optional<Values> values;
    return values;
}

Values& Get() {
    auto& v = Cached();
    if (!v)
        v = Load();
    return *v;
}

}  // namespace

int RewardServerSettings::AppId() {
    return Get().appId;
}

const std::string& RewardServerSettings::ProductionBase() {
    return Get().production;
}

const std::string& RewardServerSettings::TestBase() {
    return Get().test;
}

bool RewardServerSettings::UseServer(const std::string& base) {
    return UseServers(base, base);
}

bool RewardServerSettings::UseServers(const std::string& production, const std::string& test) {
    if (!IsBaseAddress(production) || !IsBaseAddress(test))
        return false;
    Get().production = production;
    Get().test = test;
    return true;
}

void RewardServerSettings::Reload() {
    Cached().reset();
}

bool RewardServerSettings::IsBaseAddress(const std::string& text) {
    static const std::regex base(R"(https?://[A-Za-z0-9.\-]+(:[0-9]{1,5})?)");
    return std::regex_match(text, base);
}
