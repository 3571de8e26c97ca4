#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StandIn.h"
#include "TestJvm.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/Ad/VantroVideoStatus.h"
#include "Vantro/Scripts/VTSDK/SdkChoice.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VantroContent.h"
#include "Vantro/Scripts/VantroManager.h"
#include "engine/App.h"

using vantro::NativeSdk;
using vantro::RegisterVantroContent;
using vantro::SdkChoice;
using vantro::VantroAdManager;
using vantro::VantroManager;
using vantro::VantroVideoStatus;
using vantro::VantroVideoStatusName;

namespace {

// Keeps the order of the calls, so the names can be counted and searched.
std::vector<std::string> Methods(const std::vector<StandInCall>& calls) {
    std::vector<std::string> methods;
    for (const auto& call : calls)
        methods.push_back(call.method);
    return methods;
}

}  // namespace

// The SDK layer's start, a rewarded video and the online parameters over the real JNI path:
// the activity offers the manager, `--sdk android` installs it, the listeners answer from Java
// threads.
TEST(AdvertsOverJni, StartUpAndAWatchedVideoGoThroughTheJavaManager) {
    namespace names = vantro::SdkMessageNames;
    StandIn::Reset();
    // Must come before Install, which takes the offer and returns an error text when there is
    // none.
    StandIn::OfferNewManager();
    engine::App app;
    ASSERT_EQ(SdkChoice::Install("android", {}), "");
    // A reply is tied to a method name and sent when that method is called, so it has to be set
    // before the game starts.
    StandIn::Reply("init", names::kReceiveExtraData, R"({"OnlineEarning":"off"})");
    StandIn::Answer("isReadyReward", "true");
    // Both replies belong to one showReward call and arrive in this order; they lead to the SHOW,
    // CLOSE and SUCCESS expected below.
    StandIn::Reply("showReward", names::kRewardStarted, R"({"AdSourceId":"s1","price_int":"41"})");
    StandIn::Reply("showReward", names::kRewardClosed, "1");

    RegisterVantroContent();
    VantroManager::CreateAtLoad();
    app.Step();
    StandIn::AwaitReplies();
    app.RunFor(6.1);  // the load sequence
    auto calls = StandIn::TakeCalls();
    auto methods = Methods(calls);
    for (const char* m : {"init", "initBanner", "initInterstitial", "initReward", "initNative",
                          "loadBanner", "loadReward", "loadNative", "loadInterstitial"})
        EXPECT_EQ(std::count(methods.begin(), methods.end(), m), 1) << m;
    ASSERT_FALSE(calls.empty());
    // The counts above say nothing about order; init has to be the very first call.
    EXPECT_EQ(calls[0].method, "init");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"vt20260101tapstack", "0", ""}));
    EXPECT_FALSE(VantroAdManager::showOnlineEarning);  // the delivered parameters were read

    std::vector<std::string> statuses;
    VantroAdManager::Instance()->ShowVideo(
        [&](VantroVideoStatus s) { statuses.push_back(VantroVideoStatusName(s)); },
        {"here", "here", "here"});
    StandIn::AwaitReplies();
    // Java has sent its replies by now, yet no status has been reported: they wait for the next
    // frame.
    EXPECT_TRUE(statuses.empty());
    app.Step();
    EXPECT_EQ(statuses, (std::vector<std::string>{"SHOW", "CLOSE", "SUCCESS"}));
    // TakeCalls empties the record, so these are only the calls made since the load sequence.
    methods = Methods(StandIn::TakeCalls());
    EXPECT_NE(std::find(methods.begin(), methods.end(), "showReward"), methods.end());
    EXPECT_NE(std::find(methods.begin(), methods.end(), "showReportAdInfo2Finder"), methods.end());

    // Java threads must have finished sending before the manager is uninstalled.
    StandIn::AwaitReplies();
    NativeSdk::Use(nullptr);
    VantroAdManager::showOnlineEarning = true;
    VantroAdManager::showProductionEnvironment = true;
    std::string printed = TestJvm::TakeOutput();
    EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
}
