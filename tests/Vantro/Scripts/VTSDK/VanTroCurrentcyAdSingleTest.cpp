/*
 * Checks that the bridge turns each of its operations into a single call on the installed native
 * SDK and a single record in the event log. A RecordingSdk takes the place of the native side and
 * writes down method, arguments and the kind of call, which are compared with the table from
 * SdkCallCases. The remaining tests cover how text answers are read and what happens with no
 * native side. The installed SDK is global, so the tests that install a recorder end by removing
 * it.
 */
#include "Vantro/Scripts/VTSDK/VanTroCurrentcyAdSingle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Vantro/Scripts/VTSDK/InertSdk.h"
#include "Vantro/Scripts/VTSDK/NativeSdk.h"
#include "engine/App.h"
#include "engine/EventLog.h"
#include "support/SdkCallCases.h"

using vantro::InertSdk;
using vantro::NativeSdk;
using vantro::VanTroCurrentcyAdSingle;

namespace {

// Remembers the calls it gets and answers text calls with a fixed text.
class RecordingSdk : public NativeSdk {
  public:
    // wantsText tells which entry point was used: true for CallText, false for Call.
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
    // Borrowed from the test, since NativeSdk::Use takes over the recorder itself. The list must
    // outlive the recorder's time as the installed SDK.
    std::vector<Seen>* seen_;
    std::string answer_;
};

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
    for (const SdkCallCase& c : SdkCallCases()) {
        // Clearing the list here and taking the events below leaves each case with its own call
        // and record only.
        seen.clear();
        c.call(bridge);
        ASSERT_EQ(seen.size(), 1u) << c.method;
        EXPECT_EQ(seen[0].method, c.method);
        EXPECT_EQ(seen[0].args, c.args) << c.method;
        EXPECT_EQ(seen[0].wantsText, c.wantsText) << c.method;
        auto events = engine::EventLog::Take();
        ASSERT_EQ(events.size(), 1u) << c.method;
        // ordered_json keeps "sdk" before "args", so the comparison covers the order of the
        // members too.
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
    // Replaces the first recorder; the new one writes to the same list but answers "1".
    NativeSdk::Use(std::make_unique<RecordingSdk>(&seen, "1"));
    EXPECT_FALSE(bridge.isReadyNative());  // only "true" means ready
    EXPECT_FALSE(bridge.isReadyInterstitial("xIV"));
    NativeSdk::Use(nullptr);
}

TEST(VanTroCurrentcyAdSingle, WithoutANativeSideEveryCallDoesNothing) {
    engine::App app;
    NativeSdk::Use(nullptr);
    // Passing null installs the inert SDK, so Current still has an object to refer to.
    EXPECT_NE(dynamic_cast<InertSdk*>(&NativeSdk::Current()), nullptr);
    VanTroCurrentcyAdSingle bridge;
    EXPECT_EQ(bridge.getSMID(), "");
    EXPECT_EQ(bridge.getFinderDeviceInfo(), "");
    EXPECT_FALSE(bridge.isReadyReward());
    for (const SdkCallCase& c : SdkCallCases())
        c.call(bridge);
    // Nothing is posted back: no message arrives in the next frames.
    Recording recording;
    // Recording began after the calls, so their own records do not count and only something posted
    // back could appear.
    app.RunFor(0.5);
    EXPECT_TRUE(engine::EventLog::Take().empty());
}
