/*
 * Exercises the simulated advert SDK through the same bridge calls the game makes.
 * SdkChoice::Install puts a simulation in place with a data directory and an optional parameter
 * file; the bridge then calls it, and its answers return as SDK messages that an Inbox collects.
 * Because messages are handed out by the app's frames, a test steps or runs the app between a call
 * and the check of its message. Ids and the events file live in the data directory, so installing
 * again over the same directory stands for a restart.
 */
#include "Vantro/Scripts/VTSDK/SimulatedSdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Vantro/Scripts/VTSDK/SdkChoice.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"
#include "engine/App.h"
#include "support/ScratchDir.h"

using vantro::NativeSdk;
using vantro::SdkChoice;
using vantro::SdkMessages;
using vantro::SimulatedSdk;
using vantro::SimulatedSdkOptions;
using vantro::VanTroCurrentcyAdSingle;

using Json = nlohmann::json;
namespace names = vantro::SdkMessageNames;
using Kind = SimulatedSdk::AdKind;

namespace {

// Collects the messages of the given names, in arrival order, as "name arg".
class Inbox {
  public:
    // Each receiver keeps this and the pointer m, so the Inbox must stay where it was built and
    // the names must outlive it. A message without an argument is stored with a trailing space, as
    // "name ".
    explicit Inbox(std::initializer_list<const char*> messages) {
        for (const char* m : messages)
            subs_.push_back(SdkMessages::Subscribe(m, [this, m](const std::string& arg) {
                got.push_back(std::string(m) + " " + arg);
            }));
    }
    std::vector<std::string> got;

  private:
    // Declared after got, so the subscriptions end before the list they write to is destroyed.
    std::vector<SdkMessages::Subscription> subs_;
};

// The reference is to the simulation current at this moment; a test that installs again has to
// take a new one.
SimulatedSdk& InstallSim(const SimulatedSdkOptions& options) {
    EXPECT_EQ(SdkChoice::Install("sim", options), "");
    return *SimulatedSdk::Current();
}

// The advert units set up as the advert facade does at start.
void InitUnits(VanTroCurrentcyAdSingle& bridge) {
    bridge.initReward("xRV");
    bridge.initInterstitial("xIV");
    bridge.initBanner("xBN");
    bridge.initNative("xNA");
}

// Expects one JSON value per line and throws on a line that does not parse, which fails the test.
// A missing file gives an empty list.
std::vector<Json> ReadLines(const std::string& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line));
    return lines;
}

class SimulatedSdkTest : public ::testing::Test {
  protected:
    // The installed SDK is global, so it is taken out here to keep it from reaching the next test.
    // This runs while the app and the scratch directory still exist.
    void TearDown() override { NativeSdk::Use(nullptr); }
    engine::App app;
    ScratchDir dir;
    VanTroCurrentcyAdSingle bridge;
};

}  // namespace

TEST_F(SimulatedSdkTest, TheShumeiIdIsStableInItsDataDir) {
    InstallSim({dir.Str(), ""});
    std::string smid = bridge.getSMID();
    EXPECT_GE(smid.size(), 16u);
    InstallSim({dir.Str(), ""});
    EXPECT_EQ(bridge.getSMID(), smid);
    // A different data directory holds no saved id, so a new one is made.
    InstallSim({dir.Str() + "/elsewhere", ""});
    EXPECT_NE(bridge.getSMID(), smid);
}

TEST_F(SimulatedSdkTest, ACorruptIdFileGivesFreshIds) {
    // The JSON lacks its closing brace, so it cannot be read. The SDK must replace the id and save
    // the new one, which the second install shows by returning it again.
    std::ofstream(dir.File("sim-sdk.json")) << "{\"smid\": 5";
    InstallSim({dir.Str(), ""});
    std::string smid = bridge.getSMID();
    EXPECT_FALSE(smid.empty());
    InstallSim({dir.Str(), ""});
    EXPECT_EQ(bridge.getSMID(), smid);
}

TEST_F(SimulatedSdkTest, DeviceInfoHasItsFiveMembers) {
    InstallSim({dir.Str(), ""});
    Json info = Json::parse(bridge.getFinderDeviceInfo());
    for (const char* key : {"ver", "dtu", "ssid", "bd_did", "a_uuid"}) {
        ASSERT_TRUE(info.contains(key)) << key;
        EXPECT_TRUE(info[key].is_string()) << key;
        EXPECT_FALSE(info[key].get<std::string>().empty()) << key;
    }
    // Device ids persist; the session id is new with every start.
    InstallSim({dir.Str(), ""});
    Json again = Json::parse(bridge.getFinderDeviceInfo());
    EXPECT_EQ(again["bd_did"], info["bd_did"]);
    EXPECT_EQ(again["a_uuid"], info["a_uuid"]);
    EXPECT_NE(again["ssid"], info["ssid"]);
}

TEST_F(SimulatedSdkTest, EveryCallIsAppendedToTheEventsFile) {
    InstallSim({dir.Str(), ""});
    bridge.finderAppLog("1001");
    bridge.reyunKeyEvent("event_1", "{\"k\":\"v\"}");
    bridge.getSMID();
    // Installing again must add to the file and not empty it: three calls before and one after
    // make the four lines below. The installs themselves leave no line, and a plain query such as
    // getSMID does.
    InstallSim({dir.Str(), ""});
    bridge.report_ad_click("c", "Reward", "s", "f");
    auto lines = ReadLines(dir.File("sdk-events.jsonl"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].dump(), R"({"args":["1001"],"sdk":"finderAppLog"})");
    EXPECT_EQ(lines[1]["args"], Json({"event_1", "{\"k\":\"v\"}"}));
    EXPECT_EQ(lines[2]["sdk"], "getSMID");
    EXPECT_EQ(lines[3]["sdk"], "report_ad_click");
}

TEST_F(SimulatedSdkTest, WeChatLoginWaitsForConsent) {
    SimulatedSdk& sim = InstallSim({dir.Str(), ""});
    Inbox inbox{names::kReceiveWXToken};
    EXPECT_FALSE(sim.Allow());  // nothing pending
    bridge.loginWX();
    EXPECT_TRUE(sim.WeChatLoginPending());
    // A whole second of frames goes by to show that time alone does not release the token.
    app.RunFor(1);
    EXPECT_TRUE(inbox.got.empty());
    EXPECT_TRUE(sim.Allow());
    EXPECT_FALSE(sim.WeChatLoginPending());
    // Allow settles the login at once, but its token is only queued until the next Step.
    EXPECT_TRUE(inbox.got.empty());
    app.Step();
    ASSERT_EQ(inbox.got.size(), 1u);
    std::string first = inbox.got[0];
    // A second login gets a fresh token.
    bridge.loginWX();
    sim.Allow();
    app.Step();
    ASSERT_EQ(inbox.got.size(), 2u);
    EXPECT_NE(inbox.got[1], first);
}

TEST_F(SimulatedSdkTest, ADeniedWeChatLoginSendsNothing) {
    SimulatedSdk& sim = InstallSim({dir.Str(), ""});
    Inbox inbox{names::kReceiveWXToken};
    bridge.loginWX();
    EXPECT_TRUE(sim.Deny());
    // The first Deny used up the pending login, so there is nothing left to refuse.
    EXPECT_FALSE(sim.Deny());
    app.RunFor(1);
    EXPECT_TRUE(inbox.got.empty());
    EXPECT_FALSE(sim.WeChatLoginPending());
}

TEST_F(SimulatedSdkTest, OnlineParametersArriveOnceAfterInit) {
    // Written before the install, which already reports a parameter file it cannot use.
    std::ofstream(dir.File("params.json")) << R"({"OnlineEarning":"off","LOGSwitch":"on"})";
    InstallSim({dir.Str(), dir.File("params.json")});
    Inbox inbox{names::kReceiveExtraData};
    app.RunFor(0.5);
    EXPECT_TRUE(inbox.got.empty());
    bridge.init("app", "0", "");
    // A repeated init must not send the parameters again, so one message is expected for the two
    // calls.
    bridge.init("app", "0", "");
    app.Step();
    ASSERT_EQ(inbox.got.size(), 1u);
    // The file's text arrives as it was written, with its members in the same order.
    EXPECT_EQ(inbox.got[0], R"(ReceiveExtraData {"OnlineEarning":"off","LOGSwitch":"on"})");
}

TEST_F(SimulatedSdkTest, BadOnlineParameterFilesAreReported) {
    std::ofstream(dir.File("array.json")) << "[1,2]";
    std::ofstream(dir.File("broken.json")) << "{\"a\":";
    struct Case {
        std::string file;
        std::string error;
    };
    // One case for each way a file can fail: absent, valid JSON of the wrong kind, and cut-off
    // JSON. The error has to give both the reason and the path, and a later init must then send no
    // parameters.
    for (const Case& c : {Case{dir.File("missing.json"), "cannot read"},
                          Case{dir.File("array.json"), "must hold a JSON object"},
                          Case{dir.File("broken.json"), "is not valid JSON"}}) {
        std::string error = SdkChoice::Install("sim", {dir.Str(), c.file});
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        Inbox inbox{names::kReceiveExtraData};
        bridge.init("app", "0", "");
        app.Step();
        EXPECT_TRUE(inbox.got.empty());
    }
}

TEST_F(SimulatedSdkTest, RewardedVideoPlaysOutOverItsCountdown) {
    SimulatedSdk& sim = InstallSim({dir.Str(), ""});
    InitUnits(bridge);
    Inbox inbox{names::kRewardLoaded, names::kRewardStarted, names::kRewardClosed,
                names::kRewardPlayFailed};
    struct Case {
        SimulatedSdk::RewardOutcome outcome;
        std::vector<std::string> after;  // the messages of the show
    };
    // The name with its separating space: it recognises a start message and its length marks where
    // the JSON argument begins.
    const std::string started = std::string(names::kRewardStarted) + " ";
    // The same simulation and inbox go through all three outcomes, so each round must leave the
    // advert unloaded and the inbox empty for the next. The isReadyReward check at the top of the
    // loop catches a load left over from the round before.
    for (const Case& c : {Case{SimulatedSdk::RewardOutcome::Watch, {"started", "closed 1"}},
                          Case{SimulatedSdk::RewardOutcome::Skip, {"started", "closed 0"}},
                          Case{SimulatedSdk::RewardOutcome::Fail, {"failed"}}}) {
        sim.SetRewardOutcome(c.outcome);
        EXPECT_FALSE(bridge.isReadyReward());
        bridge.loadReward();
        // The advert is ready as soon as loadReward returns, while the loaded message still waits
        // for the next frame.
        EXPECT_TRUE(bridge.isReadyReward());
        app.Step();
        ASSERT_EQ(inbox.got, std::vector<std::string>{std::string(names::kRewardLoaded) + " "});
        inbox.got.clear();
        bridge.showReward("pos");
        // Showing uses up the load at once, not when the video closes.
        EXPECT_FALSE(bridge.isReadyReward());
        // Runs 0.1 s past the countdown, so that the closing message is in before the checks.
        app.RunFor(SimulatedSdk::kRewardSeconds + 0.1);
        std::vector<std::string> shortNames;
        for (const std::string& m : inbox.got) {
            if (m.rfind(started, 0) == 0) {
                Json impression = Json::parse(m.substr(started.size()));
                // The price is carried as text. No eCPM is set in this test, so 30 is the
                // simulation's own value for a rewarded video.
                EXPECT_EQ(impression["price_int"], "30");
                EXPECT_EQ(impression["currency"], "CNY");
                EXPECT_TRUE(impression.contains("AdSourceId"));
                shortNames.push_back("started");
            } else if (m.rfind(names::kRewardClosed, 0) == 0) {
                // The last character of the closing message is its reward flag, 1 when watched and
                // 0 when skipped, which gives "closed 1" or "closed 0".
                shortNames.push_back("closed " + m.substr(m.size() - 1));
            } else {
                shortNames.push_back("failed");
            }
        }
        EXPECT_EQ(shortNames, c.after);
        EXPECT_FALSE(sim.Showing(Kind::Reward));
        inbox.got.clear();
    }
}

TEST_F(SimulatedSdkTest, ShowingWithoutALoadOrLoadingWithoutUnitOrFillFails) {
    SimulatedSdk& sim = InstallSim({dir.Str(), ""});
    Inbox inbox{names::kRewardPlayFailed, names::kRewardLoadFailed, names::kInterLoadFailed,
                names::kBannerLoadFailed};
    bridge.loadReward();  // no unit yet
    bridge.showReward("pos");
    InitUnits(bridge);
    // With fill off, a load fails even though its unit is set up, which separates "no fill" from
    // the missing unit above.
    sim.SetFill(false);
    bridge.loadInterstitial("xIV");
    bridge.loadBanner();
    app.Step();
    // Each failure message has its reason as the argument, and the four arrive in the order of the
    // calls.
    EXPECT_EQ(inbox.got, (std::vector<std::string>{
                             std::string(names::kRewardLoadFailed) + " unit not initialised",
                             std::string(names::kRewardPlayFailed) + " not loaded",
                             std::string(names::kInterLoadFailed) + " no fill",
                             std::string(names::kBannerLoadFailed) + " no fill"}));
    EXPECT_FALSE(bridge.isReadyReward());
    EXPECT_FALSE(bridge.isReadyInterstitial("xIV"));
    EXPECT_FALSE(bridge.isReadyBanner());
}

TEST_F(SimulatedSdkTest, BannersAndNativesOpenAndTakeClicks) {
    SimulatedSdk& sim = InstallSim({dir.Str(), ""});
    InitUnits(bridge);
    sim.SetEcpm(Kind::Banner, 12);
    Inbox inbox{names::kBannerOpened, names::kBannerClicked, names::kNativeOpened};
    // Nothing is on screen yet, so there is no banner to click.
    EXPECT_FALSE(sim.Click(Kind::Banner));
    bridge.loadBanner();
    bridge.showBanner();
    EXPECT_TRUE(sim.Click(Kind::Banner));
    bridge.loadNative("600", "300");
    bridge.showNative("0", "0", "600", "300");
    EXPECT_FALSE(bridge.isReadyNative());  // a native advert is used up by its show
    app.Step();
    // The banner's opening, its click and the native's opening. The refused click at the start
    // sent nothing.
    ASSERT_EQ(inbox.got.size(), 3u);
    // The JSON argument follows the first space. Its price is the 12 set above for banners.
    EXPECT_EQ(Json::parse(inbox.got[0].substr(inbox.got[0].find(' ') + 1))["price_int"], "12");
    bridge.hideBanner();
    EXPECT_FALSE(sim.Click(Kind::Banner));
    EXPECT_TRUE(bridge.isReadyBanner());  // a banner stays loaded
}

TEST_F(SimulatedSdkTest, ChoosingNoSdkMakesItInert) {
    EXPECT_EQ(SdkChoice::Install("none", {dir.Str(), ""}), "");
    EXPECT_EQ(SimulatedSdk::Current(), nullptr);
    EXPECT_EQ(bridge.getSMID(), "");
    // An unknown choice is refused with an error that names the accepted ones.
    EXPECT_NE(SdkChoice::Install("real", {dir.Str(), ""}).find("sim or none"), std::string::npos);
}
