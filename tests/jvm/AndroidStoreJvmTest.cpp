#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StandIn.h"
#include "TestJvm.h"
#include "Vantro/Scripts/VTSDK/AndroidStore.h"
#include "Vantro/Scripts/VTSDK/NativeSdkLink.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "shell/CoinPurchases.h"

using shell::CoinPurchases;
using shell::CoinStore;
using vantro::AndroidSdk;
using vantro::AndroidStore;
using vantro::NativeSdkLink;

namespace {

constexpr const char* kPack = "tapstack.coins.100";

// Builds the message by hand and without escaping, so the arguments must contain no quotes or
// backslashes.
std::string Update(const std::string& state, const std::string& order = "",
                   const std::string& token = "") {
    return R"({"storeId":")" + std::string(kPack) + R"(","state":")" + state + R"(","orderId":")" +
           order + R"(","token":")" + token + R"(","error":""})";
}

// The coin store over the bridge to the Java stand-in of the app's Play Billing store, offered
// by "the activity" from a Java thread; Billing's answers come back from Java threads.
class AndroidStoreJvm : public ::testing::Test {
  protected:
    void SetUp() override {
        StandIn::Reset();
        StandIn::OfferFromJavaThread("id");
        // One offer from the Java thread brings manager, device and store. Only the store is used
        // here; the other two are taken and dropped so that they do not wait for a later test.
        NativeSdkLink::TakeOffered();
        NativeSdkLink::TakeDevice();
        std::unique_ptr<AndroidSdk> billing = NativeSdkLink::TakeOfferedStore();
        ASSERT_NE(billing, nullptr);
        store = std::make_unique<AndroidStore>(std::move(billing));
        // Must be set before Start, since the call of start is what sends it; the prices are then
        // there after the Step below.
        StandIn::Reply("start", vantro::SdkMessageNames::kStorePrices,
                       R"({"tapstack.coins.100":"¥6.00"})");
        store->Start({{kPack, 100}});
        StandIn::AwaitReplies();
        app.Step();
    }
    void TearDown() override {
        StandIn::AwaitReplies();
        // Released before the output is read, so that a JNI complaint raised by its end still
        // fails the test.
        store.reset();
        std::string printed = TestJvm::TakeOutput();
        EXPECT_EQ(printed.find("WARNING"), std::string::npos) << printed;
    }
    // Buys the pack with Billing answering `update`, and returns the result.
    std::optional<CoinStore::Result> Buy(const std::string& update) {
        // Clears the recorded calls and earlier replies, so that after each purchase the record
        // begins with that purchase.
        StandIn::Reset();
        StandIn::Reply("purchase", vantro::SdkMessageNames::kStorePurchase, update);
        // Stays empty until the callback runs, which tells a result that has not come from a
        // purchase that failed.
        std::optional<CoinStore::Result> result;
        store->Purchase(kPack, [&result](const CoinStore::Result& r) { result = r; });
        StandIn::AwaitReplies();
        EXPECT_FALSE(result) << "the result waits for the main thread's next frame";
        app.Step();
        return result;
    }

    engine::App app;
    std::unique_ptr<AndroidStore> store;
};

}  // namespace

TEST_F(AndroidStoreJvm, PricesComeFromTheStore) {
    // The call was made by SetUp and is still in the record.
    auto calls = StandIn::TakeCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "start");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{R"(["tapstack.coins.100"])"});
    EXPECT_EQ(store->PriceOf(kPack), "¥6.00");
    // A pack without a delivered price gives an empty text.
    EXPECT_EQ(store->PriceOf("tapstack.coins.550"), "");
}

TEST_F(AndroidStoreJvm, APurchaseGoesToTheStoreAndItsOutcomeComesBack) {
    struct Case {
        const char* state;
        CoinStore::Outcome outcome;
    };
    // Only "purchased" is approved. A pending payment gives the same outcome as a failed one, even
    // though the message carries an order and a token.
    for (const Case& c : {Case{"purchased", CoinStore::Outcome::Approved},
                          Case{"cancelled", CoinStore::Outcome::Declined},
                          Case{"pending", CoinStore::Outcome::Failed},
                          Case{"failed", CoinStore::Outcome::Failed}}) {
        std::optional<CoinStore::Result> result = Buy(Update(c.state, "GPA.7", "token-7"));
        ASSERT_TRUE(result) << c.state;
        EXPECT_EQ(result->outcome, c.outcome) << c.state;
        EXPECT_EQ(result->storeId, kPack);
        auto calls = StandIn::TakeCalls();
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, "purchase");
        EXPECT_EQ(calls[0].args, std::vector<std::string>{kPack});
        EXPECT_EQ(calls[0].thread, "main");
        // Nothing here delivered the coins (no game runs), so nothing is consumed.
        EXPECT_EQ(calls.size(), 1u) << c.state;
    }
}

TEST_F(AndroidStoreJvm, ADeliveredPurchaseReportedAgainIsConsumedNotCreditedAgain) {
    // Marks the order as delivered before Billing reports it, as if an earlier run had credited
    // the coins but not consumed the purchase.
    engine::Prefs::SetString(CoinPurchases::kDeliveredKey, R"(["GPA.9"])");
    StandIn::Reset();
    StandIn::Reply("start", vantro::SdkMessageNames::kStorePurchase,
                   Update("purchased", "GPA.9", "tok-9"));
    store->Start({{kPack, 100}});  // the next start finds the purchase not yet consumed
    StandIn::AwaitReplies();
    app.Step();
    auto calls = StandIn::TakeCalls();
    // The start itself and then the consume it led to, which takes the purchase token tok-9 and
    // not the order GPA.9.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].method, "consume");
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"tok-9"});
    // The list still holds the order once: the repeated report added no second entry.
    EXPECT_EQ(engine::Prefs::GetString(CoinPurchases::kDeliveredKey, ""), R"(["GPA.9"])");
}
