/*
 * Builds and takes down the world these tests run in: a fixed device, an app, a simulated SDK, the
 * reward-server settings pointed at the local server and the host with its request components.
 * Much of this is global state, so TearDown puts back what SetUp or a test changed, or the next
 * test would start from it. Log lines arrive through a sink as they are written, while events are
 * fetched from the global log on demand and kept in the fixture.
 */
#include "PostFixture.h"

#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "OnlineEarningFramework/Scripts/Post/PostServices.h"
#include "OnlineEarningFramework/Scripts/Post/RewardServerSettings.h"
#include "OnlineEarningFramework/Scripts/Post/WWWManager.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"
#include "app/InstallServices.h"
#include "cash/shared/ToastPopup.h"
#include "engine/Device.h"
#include "engine/EventLog.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "support/NetSteps.h"

using app::GameParts;
using app::InstallServices;
using cash::ToastPopup;
using earning::PostRequset;
using earning::PostServices;
using earning::RewardServerSettings;
using earning::WWWManager;
using vantro::NativeSdk;
using vantro::SimulatedSdk;
using vantro::SimulatedSdkOptions;
using vantro::VantroAdManager;
using namespace engine;

void PostFixture::SetUp() {
    DeviceInfo device;
    device.deviceId = "dev-42";
    device.model = "Pixel 7";
    device.versionName = "1.2.3";
    device.versionCode = 123;
    Device::Set(device);
    app = std::make_unique<App>(AppOptions{"", "", true, 7});
    auto owned = std::make_unique<SimulatedSdk>(SimulatedSdkOptions{});
    // Taken before the ownership moves on; the fixture only looks at the SDK and does not free it.
    sdk = owned.get();
    NativeSdk::Use(std::move(owned));
    RewardServerSettings::Reload();
    ASSERT_TRUE(RewardServerSettings::UseServer(server.BaseUrl()));
    VantroAdManager::showProductionEnvironment = true;
    Http::SetTimeouts(Http::kDefaultConnectTimeout, 10.0);
    ToastPopup::Register();
    InstallServices(GameParts::Board);
    EventLog::SetRecording(true);
    Log::SetSink([this](Log::Level, const std::string& line) { logLines_.push_back(line); });
    World::Get().Create("Canvas");
    World::Get().Create("WWWManager")->AddComponent<WWWManager>();
    // One frame lets the new host start before the check that its request component is there.
    app->Step();
    ASSERT_NE(PostRequset::instance, nullptr);
}

void PostFixture::TearDown() {
    // Requests end first, since their callbacks use the app and the SDK that go away below.
    Http::CancelAll();
    Http::SetTimeouts(Http::kDefaultConnectTimeout, Http::kDefaultTotalTimeout);
    // The function set by HoldLocks captures this fixture and must not outlive it.
    PostServices::Get().reCheckEndGame = nullptr;
    VantroAdManager::showProductionEnvironment = true;
    app.reset();
    NativeSdk::Use(nullptr);
    RewardServerSettings::Reload();
    // The sink captures the fixture too. It stays until here, so lines written while the app shuts
    // down are still collected.
    Log::SetSink(nullptr);
    EventLog::SetRecording(false);
    Device::Set(DeviceInfo{});
}

void PostFixture::RunUntilIdle() {
    // A negative result means that requests were still open when stepping gave up.
    ASSERT_GE(StepUntilIdle(*app), 0) << "requests still in flight";
}

void PostFixture::HoldLocks() {
    // Held means 0 for the first key and 1 for the second; released is the opposite of both.
    Prefs::SetInt("CanICheckEndGame", 0);
    Prefs::SetInt("CanIPopupSomeHOngbao", 1);
    PostServices::Get().reCheckEndGame = [this] { ++rechecks; };
}

void PostFixture::ExpectLocksReleased() {
    EXPECT_EQ(Prefs::GetInt("CanICheckEndGame", -1), 1);
    EXPECT_EQ(Prefs::GetInt("CanIPopupSomeHOngbao", -1), 0);
    // Exactly one recheck: none would leave the level waiting, and a second would repeat the end
    // check.
    EXPECT_EQ(rechecks, 1);
}

// Take empties the global log, so the events are moved into the fixture, where later calls find
// them again in their order.
const std::vector<nlohmann::ordered_json>& PostFixture::Events() {
    for (auto& e : EventLog::Take())
        events_.push_back(std::move(e));
    return events_;
}

// Returns copies, which stay valid when later events are added.
std::vector<nlohmann::ordered_json> PostFixture::EventsWith(const std::string& key) {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& e : Events())
        if (e.contains(key))
            out.push_back(e);
    return out;
}
