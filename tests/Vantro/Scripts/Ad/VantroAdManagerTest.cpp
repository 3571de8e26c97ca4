/*
 * Exercises VantroAdManager from its start-up load sequence to single requests. A request goes
 * from the manager to the simulated SDK, whose answers return as messages and reach the caller as
 * statuses; most tests therefore make a request, let time pass and compare the collected statuses.
 * Messages delivered by hand stand in for a native side that repeats itself or mixes up the order.
 * Counters and locks in Prefs and CryptoPrefs and the records in EventLog show the side effects,
 * and taking the records empties the log, so each count covers only the time since the last Take.
 */
#include "Vantro/Scripts/Ad/VantroAdManager.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/Ad/AdsStarted.h"
#include "Vantro/Scripts/Ad/InterTipPopup.h"
#include "Vantro/Scripts/Tool/VantroOnlineParam.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "Vantro/Scripts/VantroAnalyticsManager.h"
#include "engine/Audio.h"
#include "engine/EventLog.h"
#include "engine/Prefs.h"
#include "shell/CryptoPrefs.h"

using shell::CryptoPrefs;
using vantro::InterTipPopup;
using vantro::RegisterVantroContent;
using vantro::SdkMessages;
using vantro::SimulatedSdk;
using vantro::VantroAdManager;
using vantro::VantroAnalyticsManager;
using vantro::VantroIntersitialStatus;
using vantro::VantroIntersitialStatusName;
using vantro::VantroManager;
using vantro::VantroOnlineParam;

using Strings = std::vector<std::string>;
using engine::Prefs;
namespace names = vantro::SdkMessageNames;

namespace {

// Whether the run's records hold an SDK call of that method since the last Take.
int CallsOf(const std::vector<nlohmann::ordered_json>& records, const std::string& method) {
    // contains has to come first, because reading an absent key of a const JSON object with [] is
    // not allowed. Each comparison adds 0 or 1 to the count.
    int n = 0;
    for (const auto& r : records)
        n += r.contains("sdk") && r["sdk"] == method;
    return n;
}

}  // namespace

TEST(VantroAdManager, StartUpInitialisesTheUnitsAndLoadsInSequence) {
    AdsTestRun run;
    RegisterVantroContent();
    VantroManager::CreateAtLoad();
    VantroManager::CreateAtLoad();  // one start object per run
    run.App().Step();
    // Every Take starts a new interval, so the counts below show when each load happened: the
    // banner in the first step, the reward video within the next 2 s, native and interstitial
    // within the 2 s after that.
    auto records = engine::EventLog::Take();
    for (const char* m : {"init", "initBanner", "initInterstitial", "initReward", "initNative",
                          "loadBanner", "vantroEventLog"})
        EXPECT_EQ(CallsOf(records, m), 1) << m;
    EXPECT_EQ(CallsOf(records, "loadReward"), 0);
    run.App().RunFor(2.0);
    records = engine::EventLog::Take();
    EXPECT_EQ(CallsOf(records, "loadReward"), 1);
    EXPECT_EQ(CallsOf(records, "loadNative"), 0);
    run.App().RunFor(2.0);
    records = engine::EventLog::Take();
    EXPECT_EQ(CallsOf(records, "loadNative"), 1);
    EXPECT_EQ(CallsOf(records, "loadInterstitial"), 1);
    // Two CreateAtLoad calls still give one launch, since the second creates nothing.
    EXPECT_EQ(CryptoPrefs::GetInt(VantroAdManager::kLaunchCount), 1);
    EXPECT_EQ(VantroAdManager::Instance()->gameObject->name, "VantroAdManager");
}

TEST(VantroAdManager, LaunchesAreCountedUpToFour) {
    AdsTestRun run;
    // Each new component stands for one launch, and the stored count is what links them. The six
    // rounds give 1, 2, 3, 4, 4, 4.
    for (int launch = 1; launch <= 6; ++launch) {
        engine::GameObject* obj = engine::World::Get().Create("Launch");
        auto* ads = obj->AddComponent<VantroAdManager>();
        ads->InitAd();
        ads->InitAd();  // once per run
        EXPECT_EQ(CryptoPrefs::GetInt(VantroAdManager::kLaunchCount), std::min(launch, 4));
        engine::World::Get().Destroy(obj);
        run.App().Step();
    }
}

TEST(VantroAdManager, AFullWatchDeliversShowCloseSuccess) {
    AdsStarted run;
    run.ShowVideo();
    // Nothing is reported within the call itself: SHOW arrives with the next step.
    EXPECT_TRUE(run.statuses.empty());
    run.App().Step();
    EXPECT_EQ(run.statuses, Strings{"SHOW"});
    // The game's sound is paused for as long as the advert is up and has to come back once it
    // closes.
    EXPECT_TRUE(engine::Audio::Paused());
    run.App().RunFor(SimulatedSdk::kRewardSeconds);
    // The outer parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    EXPECT_EQ(run.statuses, (Strings{"SHOW", "CLOSE", "SUCCESS"}));
    EXPECT_FALSE(engine::Audio::Paused());
    // The next video is loading already.
    EXPECT_TRUE(run.Ads().adapter->IsReadyVideo());
    // A further second shows that no late status follows SUCCESS.
    run.App().RunFor(1);
    EXPECT_EQ(run.statuses.size(), 3u);
}

TEST(VantroAdManager, ClosingEarlyDeliversShowCloseCancel) {
    AdsStarted run;
    run.ShowVideo();
    // One second is enough for the advert to be on screen but not for the reward, so closing now
    // has to end in CANCEL. CLOSE comes before the verdict, just as after a full watch.
    run.App().RunFor(1);
    ASSERT_TRUE(run.Sim().SkipAd());
    run.App().Step();
    EXPECT_EQ(run.statuses, (Strings{"SHOW", "CLOSE", "CANCEL"}));
}

TEST(VantroAdManager, NoVideoAndNoNetworkGivesNonetAtOnceAndNothingElse) {
    struct Case {
        const char* mode;
        Strings statuses;
        bool readyLine;
    };
    // Only "noready" writes the line about the missing advert; without a network the request ends
    // before it gets that far.
    for (const Case& c : {Case{"nonet", {"NONET"}, false}, Case{"noready", {"NOREADY"}, true}}) {
        AdsStarted run;
        ASSERT_EQ(run.Sim().SetAdsMode(c.mode), "");
        run.ShowVideo();
        // No step has run since the request, so the refusal has to come from within the call.
        EXPECT_EQ(run.statuses, c.statuses) << c.mode;
        run.App().RunFor(SimulatedSdk::kRewardSeconds + 1);
        EXPECT_EQ(run.statuses, c.statuses) << c.mode;
        EXPECT_EQ(run.HasLine("Vantro: Don't show Video for hasAdReady is NO"), c.readyLine);
        // A new load was asked for; with fill back the next request plays.
        run.Sim().SetAdsMode("fill");
        run.statuses.clear();
        run.ShowVideo();
        // Fill is back, but the video is still the one whose load failed, so this request is
        // refused as well. It sets off a new load, and the next request plays without a step in
        // between.
        EXPECT_EQ(run.statuses, Strings{"NOREADY"}) << "the failed load left the video unready";
        run.statuses.clear();
        run.ShowVideo();
        run.App().RunFor(SimulatedSdk::kRewardSeconds + 0.1);
        EXPECT_EQ(run.statuses, (Strings{"SHOW", "CLOSE", "SUCCESS"})) << c.mode;
    }
}

TEST(VantroAdManager, RepeatedAndCrossedStatusesAreDroppedWithTheirErrorLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> messages;
        Strings statuses;
        size_t dropped;
    };
    // A close message carries two statuses, CLOSE and then SUCCESS for "1" or CANCEL for "0", so a
    // repeated one costs two error lines. A repeated start carries only SHOW and costs one. The
    // first verdict wins: a later opposite one is dropped too.
    const Case cases[] = {
        {"success twice",
         {{names::kRewardStarted, "{}"}, {names::kRewardClosed, "1"}, {names::kRewardClosed, "1"}},
         {"SHOW", "CLOSE", "SUCCESS"},
         2},
        {"cancel after success",
         {{names::kRewardStarted, "{}"}, {names::kRewardClosed, "1"}, {names::kRewardClosed, "0"}},
         {"SHOW", "CLOSE", "SUCCESS"},
         2},
        {"success after cancel",
         {{names::kRewardClosed, "0"}, {names::kRewardClosed, "1"}},
         {"CLOSE", "CANCEL"},
         2},
        {"show twice", {{names::kRewardStarted, "{}"}, {names::kRewardStarted, "{}"}}, {"SHOW"}, 1},
    };
    for (const Case& c : cases) {
        AdsStarted run;
        run.ShowVideo();
        // The simulated advert is closed away; the messages below stand for a native side
        // that reports twice or out of order.
        run.Sim().FinishAd();
        run.App().Step();
        run.statuses.clear();
        // A new request makes each status deliverable once more. No step follows it, so the
        // simulated advert has not reported anything yet and the statuses come from the messages
        // alone.
        run.ShowVideo();
        for (const auto& [message, arg] : c.messages)
            SdkMessages::Deliver(message, arg);
        EXPECT_EQ(run.statuses, c.statuses) << c.name;
        EXPECT_EQ(run.CountErrors("VantroVideo:禁止多次回调！"), c.dropped) << c.name;
    }
}

TEST(VantroAdManager, ACheaterGetsFailAndNoAdvert) {
    AdsStarted run;
    // An AFSwitch of 0 marks the player as a cheater. It is set after the loads are over, so
    // adverts are ready and the refusals can only come from the switch.
    Prefs::SetInt("AFSwitch", 0);
    run.ShowVideo();
    std::vector<std::string> inter;
    run.Ads().ShowInterstitial(
        [&](VantroIntersitialStatus s) { inter.push_back(VantroIntersitialStatusName(s)); }, "x",
        "p");
    run.Ads().ShowBanner();
    run.Ads().ShowNative(0, 0, 10, 10);
    run.App().RunFor(SimulatedSdk::kRewardSeconds + 1);
    EXPECT_EQ(run.statuses, Strings{"FAIL"});
    EXPECT_EQ(inter, Strings{"FAIL"});
    // One error line for each of the four requests: video, interstitial, banner and native. Only
    // the first two have a callback to tell FAIL to.
    EXPECT_EQ(run.CountErrors("作弊用户"), 4u);
    EXPECT_FALSE(run.Sim().Showing(SimulatedSdk::AdKind::Banner));
    EXPECT_FALSE(run.Sim().Showing(SimulatedSdk::AdKind::Native));
    // The switch is read at each request, so setting it back takes effect in the same run.
    Prefs::SetInt("AFSwitch", 1);
    run.statuses.clear();
    run.ShowVideo();
    run.App().Step();
    EXPECT_EQ(run.statuses, Strings{"SHOW"});
}

TEST(VantroAdManager, AVideoReportsItsClickShowImpressionAndPrice) {
    AdsStarted run;
    // The video was loaded during start-up, before this price was set, yet 42 is expected below:
    // the simulated price is read when the advert is shown.
    run.Sim().SetEcpm(SimulatedSdk::AdKind::Reward, 42);
    // Drops the start-up records, which hold a vantroEventLog call of their own that would spoil
    // the exact list below.
    engine::EventLog::Take();
    run.ShowVideo("LevelEnvelope");
    run.App().RunFor(SimulatedSdk::kRewardSeconds + 0.1);
    auto records = engine::EventLog::Take();
    EXPECT_EQ(CallsOf(records, "report_ad_show"), 1);
    EXPECT_EQ(CallsOf(records, "showReportAdInfo2Finder"), 1);
    Strings design;
    for (const auto& r : records)
        if (r.contains("sdk") && r["sdk"] == "vantroEventLog")
            design.push_back(r["args"][0].get<std::string>() + ":" +
                             r["args"][1].get<std::string>() + ":" +
                             r["args"][2].get<std::string>());
    // The three arguments of each event are joined by colons. The click on the game's button is
    // logged before the advert's show, and the place passed to ShowVideo ends both.
    EXPECT_EQ(design, (Strings{"Ad:Click:LevelEnvelope", "Ad:Show:LevelEnvelope"}));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("GetECPMValue", 1), 42.0f);
    EXPECT_EQ(Prefs::GetInt("RVShowLock"), 1);
    // A second start message of the same show is not reported again.
    SdkMessages::Deliver(names::kRewardStarted, R"({"price_int":"5"})");
    // The repeated start brings a price of 5. Neither an impression nor that price may get
    // through, so the stored value stays 42.
    EXPECT_EQ(CallsOf(engine::EventLog::Take(), "report_ad_show"), 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("GetECPMValue", 1), 42.0f);
}

TEST(VantroAdManager, InterstitialsShowAndCountAndReloadWhenUnready) {
    AdsStarted run;
    const std::string id = "tapstack_IV";
    Strings inter;
    // One collector serves all requests of this test; the statuses are kept as names so that a
    // failure prints something readable.
    auto collect = [&](VantroIntersitialStatus s) {
        inter.push_back(VantroIntersitialStatusName(s));
    };
    run.Ads().ShowInterstitial(collect, id, "test1");
    run.App().RunFor(SimulatedSdk::kInterstitialSeconds + 0.1);
    EXPECT_EQ(inter, (Strings{"SHOW", "CLOSE"}));
    // The show is counted twice, in a plain entry and in an enciphered one, and both have to move
    // together.
    EXPECT_EQ(Prefs::GetInt("showInterCount"), 1);
    EXPECT_EQ(CryptoPrefs::GetInt("Vantro_IntersitialShowCount"), 1);

    // Unready: FAIL; while a load is under way (ready flag and checks set) two requests only
    // spend the checks, the third loads again.
    run.Sim().SetAdsMode("noready");
    run.App().Step();
    // Sets the state of a load under way by hand. The first request takes the checks from 2 to 1,
    // the second from 1 to 0, and the third finds none left, loads again and sets them back to 2.
    run.Ads().boolInterReady = 1;
    run.Ads().boolInterReadyCheck = 2;
    inter.clear();
    engine::EventLog::Take();
    for (int i = 0; i < 3; ++i)
        run.Ads().ShowInterstitial(collect, id, "test1");
    // The caller gets FAIL each time, whether or not the request also started a load.
    EXPECT_EQ(inter, (Strings{"FAIL", "FAIL", "FAIL"}));
    EXPECT_EQ(CallsOf(engine::EventLog::Take(), "loadInterstitial"), 1);
    EXPECT_EQ(run.Ads().boolInterReadyCheck, 2);
}

TEST(VantroAdManager, RepeatedInterstitialStatusesAreDroppedWithTheirErrorLine) {
    AdsStarted run;
    Strings inter;
    run.Ads().ShowInterstitial(
        [&](VantroIntersitialStatus s) { inter.push_back(VantroIntersitialStatusName(s)); },
        "tapstack_IV", "test1");
    // The advert is ended first, so SHOW and CLOSE have both been delivered and every message
    // below is a repeat.
    run.Sim().FinishAd();
    run.App().Step();
    ASSERT_EQ(inter, (Strings{"SHOW", "CLOSE"}));
    engine::EventLog::Take();
    for (const char* message : {names::kInterShown, names::kInterClosed, names::kInterClosed})
        SdkMessages::Deliver(message, "");
    EXPECT_EQ(inter, (Strings{"SHOW", "CLOSE"}));
    // An interstitial message carries a single status, so three messages give three error lines,
    // unlike the reward video's close with its two.
    EXPECT_EQ(run.CountErrors("VantroVideo:禁止多次回调！"), 3u);
    // A dropped message must have no side effects either: the show is not counted again and, as
    // checked next, no further load starts.
    EXPECT_EQ(CryptoPrefs::GetInt("Vantro_IntersitialShowCount"), 1);
    EXPECT_EQ(CallsOf(engine::EventLog::Take(), "loadInterstitial"), 0);
}

TEST(VantroAdManager, WithInterTipOnTheTipShowsBeforeTheInterstitial) {
    AdsStarted run;
    // The tip is switched on by an online parameter, stored here as if it had come from the
    // server.
    VantroOnlineParam::Store(R"({"InterTip":"on"})");
    engine::World::Get().Create("Canvas");
    Strings inter;
    run.Ads().ShowInterstitial(
        [&](VantroIntersitialStatus s) { inter.push_back(VantroIntersitialStatusName(s)); },
        "tapstack_IV", "test1");
    run.App().Step();
    EXPECT_NE(engine::World::Get().FindByName("InterTipPopup"), nullptr);
    // While the tip is up the advert has to wait, otherwise it would cover the tip.
    EXPECT_FALSE(run.Sim().OnScreen().has_value());
    // Runs just past the tip's time, after which the tip removes itself and the interstitial
    // follows without another request.
    run.App().RunFor(InterTipPopup::kShowSeconds + 0.1);
    EXPECT_EQ(engine::World::Get().FindByName("InterTipPopup"), nullptr);
    ASSERT_TRUE(run.Sim().OnScreen().has_value());
    EXPECT_EQ(inter, Strings{"SHOW"});
}

TEST(VantroAdManager, BannerAndNativeReportOneImpressionPerShow) {
    AdsStarted run;
    engine::EventLog::Take();
    run.Ads().ShowBanner();
    run.Ads().ShowNative(10, 20, 300, 150);
    run.App().Step();
    EXPECT_TRUE(run.Sim().Showing(SimulatedSdk::AdKind::Banner));
    EXPECT_EQ(run.Sim().NativeRect().width, 300);
    // One impression for the banner and one for the native advert.
    EXPECT_EQ(CallsOf(engine::EventLog::Take(), "report_ad_show"), 2);
    EXPECT_EQ(Prefs::GetInt("BNShowLock"), 1);
    EXPECT_EQ(Prefs::GetInt("NAShowLock"), 1);
    run.Sim().Click(SimulatedSdk::AdKind::Banner);
    run.Sim().Click(SimulatedSdk::AdKind::Banner);
    run.App().Step();
    // Clicks are counted differently from impressions: both clicks on the same banner are
    // reported.
    EXPECT_EQ(CallsOf(engine::EventLog::Take(), "report_ad_click"), 2);
    EXPECT_EQ(VantroAnalyticsManager::Instance()->Event_AdType, "Banner");
    run.Ads().HideBanner();
    run.Ads().HideNative(false);
    // Hiding with false loads the next native advert at once, while true, used below, hides
    // without loading.
    EXPECT_EQ(CallsOf(engine::EventLog::Take(), "loadNative"), 1);
    run.Ads().HideNative(true);
    EXPECT_EQ(CallsOf(engine::EventLog::Take(), "loadNative"), 0);
}

TEST(VantroAdManager, TheWeChatTokenGoesToTheLastListenerOnly) {
    AdsStarted run;
    std::string first, second;
    run.Ads().GetReceiveWXToken([&](const std::string& t) { first = t; });
    // The second call replaces the first listener instead of joining it, so the first string stays
    // empty.
    run.Ads().GetReceiveWXToken([&](const std::string& t) { second = t; });
    SdkMessages::Deliver(names::kReceiveWXToken, "tok");
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "tok");
    // The token is a login credential, so it may not turn up in any line that the run has logged.
    for (const auto& l : run.lines)
        EXPECT_EQ(l.find("tok"), std::string::npos) << l;
}
