#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Vantro/Scripts/VTSDK/InertSdk.h"
#include "Vantro/Scripts/VTSDK/NativeSdk.h"
#include "engine/App.h"
#include "engine/EventLog.h"

namespace {

// Remembers the calls it gets and answers text calls with a fixed text.
class RecordingSdk : public NativeSdk {
  public:
    struct Seen {
        std::string method;
        std::vector<std::string> args;
        bool wantsText;
    };
    explicit RecordingSdk(std::vector<Seen>* seen, std::string answer)
        : seen_(seen), answer_(std::move(answer)) {}
    void Call(const std::string& method, const std::vector<std::string>& args) override {
        seen_->push_back({method, args, false});
    }
    std::string CallText(const std::string& method, const std::vector<std::string>& args) override {
        seen_->push_back({method, args, true});
        return answer_;
    }

  private:
    std::vector<Seen>* seen_;
    std::string answer_;
};

struct Case {
    const char* method;
    std::vector<std::string> args;
    bool wantsText;
    std::function<void(VanTroCurrentcyAdSingle&)> call;
};

using B = VanTroCurrentcyAdSingle;
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"getSMID", {}, true, [](B& b) { b.getSMID(); }},
        {"loginWX", {}, false, [](B& b) { b.loginWX(); }},
        {"getFinderDeviceInfo", {}, true, [](B& b) { b.getFinderDeviceInfo(); }},
        {"finderAppLog", {"m1"}, false, [](B& b) { b.finderAppLog("m1"); }},
        {"reyunSetLoginSuccessBusiness",
         {"m1", "1"},
         false,
         [](B& b) { b.reyunSetLoginSuccessBusiness("m1", "1"); }},
        {"reyunSetRegisterWithAccountID",
         {"m2", "2"},
         false,
         [](B& b) { b.reyunSetRegisterWithAccountID("m2", "2"); }},
        {"reyunKeyEvent", {"event_1", "{}"}, false, [](B& b) { b.reyunKeyEvent("event_1", "{}"); }},
        {"reportRangersAppLogEventMap",
         {"[]"},
         false,
         [](B& b) { b.reportRangersAppLogEventMap("[]"); }},
        {"report_ad_show",
         {"c", "Reward", "src", "from", "30", "30.00", "CNY"},
         false,
         [](B& b) { b.report_ad_show("c", "Reward", "src", "from", "30", "30.00", "CNY"); }},
        {"report_ad_click",
         {"c", "Banner", "src", "from"},
         false,
         [](B& b) { b.report_ad_click("c", "Banner", "src", "from"); }},
        {"vantroEventLog",
         {"s", "t", "p", "e"},
         false,
         [](B& b) { b.vantroEventLog("s", "t", "p", "e"); }},
        {"ReceiveAdJustData", {"{\"a\":1}"}, false, [](B& b) { b.ReceiveAdJustData("{\"a\":1}"); }},
        {"showAgreementPermissionPop", {}, false, [](B& b) { b.showAgreementPermissionPop(); }},
        {"init", {"app", "0", ""}, false, [](B& b) { b.init("app", "0", ""); }},
        {"initBanner", {"xBN"}, false, [](B& b) { b.initBanner("xBN"); }},
        {"initInterstitial", {"xIV"}, false, [](B& b) { b.initInterstitial("xIV"); }},
        {"initReward", {"xRV"}, false, [](B& b) { b.initReward("xRV"); }},
        {"initNative", {"xNA"}, false, [](B& b) { b.initNative("xNA"); }},
        {"loadReward", {}, false, [](B& b) { b.loadReward(); }},
        {"isReadyReward", {}, true, [](B& b) { b.isReadyReward(); }},
        {"showReward", {"pos"}, false, [](B& b) { b.showReward("pos"); }},
        {"loadInterstitial", {"xIV"}, false, [](B& b) { b.loadInterstitial("xIV"); }},
        {"isReadyInterstitial", {"xIV"}, true, [](B& b) { b.isReadyInterstitial("xIV"); }},
        {"showInterstitial",
         {"xIV", "test1"},
         false,
         [](B& b) { b.showInterstitial("xIV", "test1"); }},
        {"loadBanner", {}, false, [](B& b) { b.loadBanner(); }},
        {"isReadyBanner", {}, true, [](B& b) { b.isReadyBanner(); }},
        {"showBanner", {}, false, [](B& b) { b.showBanner(); }},
        {"hideBanner", {}, false, [](B& b) { b.hideBanner(); }},
        {"loadNative", {"600", "300"}, false, [](B& b) { b.loadNative("600", "300"); }},
        {"isReadyNative", {}, true, [](B& b) { b.isReadyNative(); }},
        {"showNative", {"1", "2", "3", "4"}, false, [](B& b) { b.showNative("1", "2", "3", "4"); }},
        {"hideNative", {}, false, [](B& b) { b.hideNative(); }},
    };
    return cases;
}

// Records the events of one test only.
struct Recording {
    Recording() {
        engine::EventLog::SetRecording(false);
        engine::EventLog::SetRecording(true);
    }
    ~Recording() { engine::EventLog::SetRecording(false); }
};

}  // namespace

TEST(VanTroCurrentcyAdSingle, EachOperationIsOneNativeCallAndOneEvent) {
    engine::App app;
    Recording recording;
    std::vector<RecordingSdk::Seen> seen;
    NativeSdk::Use(std::make_unique<RecordingSdk>(&seen, "x"));
    VanTroCurrentcyAdSingle bridge;
    for (const Case& c : Cases()) {
        seen.clear();
        c.call(bridge);
        ASSERT_EQ(seen.size(), 1u) << c.method;
        EXPECT_EQ(seen[0].method, c.method);
        EXPECT_EQ(seen[0].args, c.args) << c.method;
        EXPECT_EQ(seen[0].wantsText, c.wantsText) << c.method;
        auto events = engine::EventLog::Take();
        ASSERT_EQ(events.size(), 1u) << c.method;
        EXPECT_EQ(events[0].dump(),
                  nlohmann::ordered_json({{"sdk", c.method}, {"args", c.args}}).dump());
    }
    NativeSdk::Use(nullptr);
}

TEST(VanTroCurrentcyAdSingle, PassesTextResultsAndReadsReadiness) {
    engine::App app;
    std::vector<RecordingSdk::Seen> seen;
    NativeSdk::Use(std::make_unique<RecordingSdk>(&seen, "true"));
    VanTroCurrentcyAdSingle bridge;
    EXPECT_EQ(bridge.getSMID(), "true");
    EXPECT_TRUE(bridge.isReadyReward());
    EXPECT_TRUE(bridge.isReadyBanner());
    NativeSdk::Use(std::make_unique<RecordingSdk>(&seen, "1"));
    EXPECT_FALSE(bridge.isReadyNative());  // only "true" means ready
    EXPECT_FALSE(bridge.isReadyInterstitial("xIV"));
    NativeSdk::Use(nullptr);
}

TEST(VanTroCurrentcyAdSingle, WithoutANativeSideEveryCallDoesNothing) {
    engine::App app;
    NativeSdk::Use(nullptr);
    EXPECT_NE(dynamic_cast<InertSdk*>(&NativeSdk::Current()), nullptr);
    VanTroCurrentcyAdSingle bridge;
    EXPECT_EQ(bridge.getSMID(), "");
    EXPECT_EQ(bridge.getFinderDeviceInfo(), "");
    EXPECT_FALSE(bridge.isReadyReward());
    for (const Case& c : Cases())
        c.call(bridge);
    // Nothing is posted back: no message arrives in the next frames.
    Recording recording;
    app.RunFor(0.5);
    EXPECT_TRUE(engine::EventLog::Take().empty());
}
