#include "app/PhoneStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/TempDir.h"

using app::PhoneStart;
using earning::RewardServerSettings;

namespace {

// The start's verdict on a build whose reward-server resource holds `settings`.
std::string RefusalFor(const std::string& settings) {
    TempDir resources;
    std::filesystem::create_directories(resources.File("Settings"));
    std::ofstream(resources.File("Settings/reward_server.json")) << settings;
    engine::AppOptions options;
    options.resources = resources.Path();
    engine::App app(options);
    RewardServerSettings::Reload();
    std::string refusal = PhoneStart::ServerRefusal();
    RewardServerSettings::Reload();
    engine::Resources::SetRoot(TAPSTACK_RESOURCES_DIR);
    return refusal;
}

}  // namespace

// A phone has no reward server of its own: a build whose production address is this machine,
// or has none, does not start, and says why.
TEST(PhoneStart, RefusesAProductionAddressOnThisMachine) {
    struct Case {
        const char* production;
        const char* refusal;  // a part of the message, or "" for a start
    };
    const Case cases[] = {
        {"https://rewards.example.com", ""},
        {"https://rewards.example.com:8443", ""},
        {"http://127.0.0.1:8600", "is this machine"},
        {"https://localhost", "is this machine"},
        {"http://[::1]:8600", "is this machine"},
        {"http://rewards.example.com", "no usable \"production\" address"},
        {"", "no usable \"production\" address"},
    };
    for (const Case& c : cases) {
        std::string refusal = RefusalFor(std::string(R"({"app_id": 38, "production": ")") +
                                         c.production + R"(", "test": "https://t.example.com"})");
        if (*c.refusal == '\0')
            EXPECT_EQ(refusal, "") << c.production;
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos)
                << c.production << ": " << refusal;
    }
    // The committed resources are a development build's: they name this machine.
    engine::App app;
    RewardServerSettings::Reload();
    EXPECT_NE(PhoneStart::ServerRefusal().find("a phone build needs the operator's server"),
              std::string::npos);
    RewardServerSettings::Reload();
}
