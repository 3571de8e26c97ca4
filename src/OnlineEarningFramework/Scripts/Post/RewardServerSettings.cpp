#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string_view>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace earning {

namespace {

struct Values {
    int appId = 0;
    std::string production;
    std::string test;
    double levelWaitSeconds = RewardServerSettings::kLevelWaitDefault;
};

constexpr const char* kNotABase = "must be a base address such as \"https://host:port\"";

// The type test comes first because get<std::string>() throws on a JSON value that is not a
// string. A missing key and a wrong type both give kNotABase.
std::string BaseFrom(const nlohmann::json& settings, const char* key) {
    auto it = settings.find(key);
    std::string refusal = it == settings.end() || !it->is_string()
                              ? kNotABase
                              : RewardServerSettings::Refusal(it->get<std::string>());
    if (!refusal.empty()) {
        engine::Log::Error(std::string(RewardServerSettings::kResource) + ": \"" + key + "\" " +
                           refusal);
        return "";
    }
    return it->get<std::string>();
}

bool IsLoopbackHost(const std::string& host) {
    static const std::regex loopback(R"(127(\.[0-9]{1,3}){3}|localhost|\[::1\])");
    return std::regex_match(host, loopback);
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
    // Optional; without it (or with a value that is no positive number) the default holds.
    auto wait = settings.find("level_wait_seconds");
    if (wait != settings.end()) {
        if (wait->is_number() && wait->get<double>() > 0)
            v.levelWaitSeconds = wait->get<double>();
        else
            engine::Log::Error(std::string(RewardServerSettings::kResource) +
                               ": \"level_wait_seconds\" must be a number above 0");
    }
    return v;
}

// Each thread has its own copy, so an address set on one thread is not seen on another.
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

double RewardServerSettings::LevelWaitSeconds() {
    return Get().levelWaitSeconds;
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
    if (!Refusal(production).empty() || !Refusal(test).empty())
        return false;
    // Both addresses were checked before this first write, so a refusal changes nothing. Get also
    // loads the resource if needed, which keeps app_id and stops a later first read from
    // overwriting these values.
    Get().production = production;
    Get().test = test;
    return true;
}

void RewardServerSettings::Load() {
    Get();
}

void RewardServerSettings::Reload() {
    // Nothing is read here: the next Get does that. References returned earlier by ProductionBase
    // or TestBase are invalid afterwards.
    Cached().reset();
}

bool RewardServerSettings::IsBaseAddress(const std::string& text) {
    static const std::regex base(R"(https?://([A-Za-z0-9.\-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?)");
    return std::regex_match(text, base);
}

bool RewardServerSettings::OnThisMachine(const std::string& base) {
    if (!IsBaseAddress(base))
        return false;
    std::string host = base.substr(base.find("://") + 3);
    if (size_t colon = host.rfind(':'); colon != std::string::npos && host.back() != ']')
        host.resize(colon);
    return IsLoopbackHost(host);
}

std::string RewardServerSettings::Refusal(const std::string& text) {
    if (!IsBaseAddress(text))
        return kNotABase;
    constexpr std::string_view kPlain = "http://";
    if (text.compare(0, kPlain.size(), kPlain) != 0 || OnThisMachine(text))
        return "";
    return "must be https: plain http would carry the login token unencrypted (plain http is "
           "only for a reward server on this machine: 127.0.0.1, localhost, [::1])";
}

}  // namespace earning
