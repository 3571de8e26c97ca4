#include "Vantro/Scripts/VTSDK/AndroidStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "engine/App.h"
#include "shell/CoinPurchases.h"
#include "shell/CoinsSystem.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/TapstackManager.h"
#include "support/LogLines.h"

using shell::CoinPurchases;
using shell::CoinsSystem;
using shell::CoinStore;
using vantro::AndroidStore;
using vantro::NativeSdk;
using vantro::SdkMessages;

using Env = ShellTestEnvironment;
using Outcome = CoinStore::Outcome;

namespace {

// The Java side as the store sees it: the calls it receives.
class RecordingBilling : public NativeSdk {
  public:
    // Keeps a reference to the caller's list, so that list must outlive the store that owns this
    // object. The fixture removes the store in TearDown(), while `calls` still exists.
    explicit RecordingBilling(std::vector<std::string>& calls) : calls_(calls) {}
    void Call(const std::string& method, const std::vector<std::string>& args) override {
        // The method and its arguments are joined with spaces, so buying a pack reads "purchase
        // coins.100".
        std::string call = method;
        for (const std::string& arg : args)
            call += " " + arg;
        calls_.push_back(call);
    }
    std::string CallText(const std::string& method, const std::vector<std::string>& args) override {
        // Calls that expect an answer are recorded in the same way and get an empty text back.
        Call(method, args);
        return "";
    }

  private:
    std::vector<std::string>& calls_;
};

// The text is joined without escaping, so the arguments must not contain quotes or backslashes. An
// omitted order or token is sent as an empty string, not left out.
std::string Update(const std::string& storeId, const std::string& state,
                   const std::string& order = "", const std::string& token = "") {
    return R"({"storeId":")" + storeId + R"(","state":")" + state + R"(","orderId":")" + order +
           R"(","token":")" + token + R"("})";
}

// The store in a launched game, so that coins are delivered as in play; Billing's messages are
// sent as the Java side sends them and arrive at the next frame.
class AndroidStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Env::Launch(app);
        auto owned = std::make_unique<AndroidStore>(std::make_unique<RecordingBilling>(calls));
        // The raw pointer is taken before ownership moves to CoinStore. It is valid until
        // TearDown() installs nullptr.
        store = owned.get();
        CoinStore::Install(std::move(owned));
        store->Start({{"coins.100", 100}, {"coins.550", 550}});
        // Without a price a product is refused at once, so the prices have to arrive before any
        // test buys.
        Send(vantro::SdkMessageNames::kStorePrices,
             R"({"coins.100":"¥6.00","coins.550":"¥30.00"})");
    }
    void TearDown() override { CoinStore::Install(nullptr); }
    void Send(const char* message, const std::string& arg) {
        SdkMessages::Send(message, arg);
        app.Step();
    }
    // Buys a pack through CoinPurchases as the shop does; Billing answers `update`.
    std::optional<CoinStore::Result> Buy(const std::string& storeId, int coins,
                                         const std::string& update) {
        std::optional<CoinStore::Result> result;
        puzzle::IapItem item{storeId, coins};
        EXPECT_TRUE(
            CoinPurchases::Buy(item, [&](const CoinStore::Result& r, bool) { result = r; }));
        // An empty `update` sends no answer, which leaves the purchase open. The result then stays
        // empty unless the store has already refused.
        if (!update.empty())
            Send(vantro::SdkMessageNames::kStorePurchase, update);
        return result;
    }

    Env env;
    engine::App app;
    std::vector<std::string> calls;
    AndroidStore* store = nullptr;
};

}  // namespace

TEST_F(AndroidStoreTest, StartsWithTheShopsProductsAndShowsTheStoresPrices) {
    // Only the product ids go to the Java side, as one JSON array. The coin amounts stay with the
    // store.
    EXPECT_EQ(calls, std::vector<std::string>{R"(start ["coins.100","coins.550"])"});
    EXPECT_EQ(store->PriceOf("coins.100"), "¥6.00");
    EXPECT_EQ(store->PriceOf("coins.550"), "¥30.00");
    EXPECT_EQ(store->PriceOf("coins.9999"), "");
}

// Only Billing's purchased state delivers coins, and only a delivered purchase is consumed.
TEST_F(AndroidStoreTest, EachOutcomeOfPlaysSheet) {
    struct Case {
        const char* state;
        Outcome outcome;
        int coinsAdded;
        bool consumed;
    };
    const Case cases[] = {{"purchased", Outcome::Approved, 100, true},
                          {"cancelled", Outcome::Declined, 0, false},
                          {"pending", Outcome::Failed, 0, false},
                          {"failed", Outcome::Failed, 0, false}};
    int order = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        calls.clear();
        const int before = CoinsSystem::Balance();
        // Each case gets a new order id, GPA.1 to GPA.4, because an order that was already
        // delivered adds no coins a second time.
        const std::string id = "GPA." + std::to_string(++order);
        auto result = Buy("coins.100", 100, Update("coins.100", c.state, id, "tok-" + id));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, c.outcome);
        EXPECT_EQ(CoinsSystem::Balance(), before + c.coinsAdded);
        // The order of the calls is checked too: the purchase is requested first, and the consume
        // call follows only for the approved case.
        std::vector<std::string> expected = {"purchase coins.100"};
        if (c.consumed)
            expected.push_back("consume tok-" + id);
        EXPECT_EQ(calls, expected);
        // Every outcome, failures included, must end the purchase, or the next round could not
        // buy.
        EXPECT_FALSE(CoinPurchases::Busy());
    }
}

// No Buy() comes first, so these messages answer no open purchase and the store has to credit them
// by itself. Both carry order GPA.40: the coins are added once, 550 and not 1100, but each report
// is answered with a consume call.
TEST_F(AndroidStoreTest, APurchasePaidEarlierIsDeliveredOnceAndConsumed) {
    const int before = CoinsSystem::Balance();
    calls.clear();
    // A pending payment completed, or the app ended before the coins came: Billing reports it
    // at the next start, maybe twice.
    Send(vantro::SdkMessageNames::kStorePurchase,
         Update("coins.550", "purchased", "GPA.40", "tok-40"));
    Send(vantro::SdkMessageNames::kStorePurchase,
         Update("coins.550", "purchased", "GPA.40", "tok-40"));
    EXPECT_EQ(CoinsSystem::Balance(), before + 550);
    EXPECT_EQ(calls, (std::vector<std::string>{"consume tok-40", "consume tok-40"}));
}

TEST_F(AndroidStoreTest, RefusesWhatItCannotSell) {
    calls.clear();
    // The refusal arrives before Buy() returns, and no purchase call reaches the Java side.
    auto unknown = Buy("coins.9999", 9, "");
    ASSERT_TRUE(unknown) << "a product without a price fails at once";
    EXPECT_EQ(unknown->outcome, Outcome::Failed);
    std::optional<CoinStore::Result> second;
    auto first = Buy("coins.100", 100, "");
    // Goes to the store directly, past CoinPurchases, so the refusal seen is the store's own. The
    // first purchase is still open because its answer was left empty.
    store->Purchase("coins.550", [&](const CoinStore::Result& r) { second = r; });
    ASSERT_TRUE(second);
    EXPECT_EQ(second->error, "another purchase is under way");
    EXPECT_EQ(calls, std::vector<std::string>{"purchase coins.100"});
    EXPECT_FALSE(first);
}

TEST_F(AndroidStoreTest, MalformedMessagesAreDroppedAndLogged) {
    LogLines errors(engine::Log::Level::Error);
    const int before = CoinsSystem::Balance();
    auto result = Buy("coins.100", 100, "not json");
    // In turn these lack the product, the order and the token, and the last has a state the store
    // does not know.
    for (const std::string& update :
         {Update("", "purchased", "GPA.1", "t"), Update("coins.100", "purchased", "", "t"),
          Update("coins.100", "purchased", "GPA.1", ""), Update("coins.100", "refunded")})
        Send(vantro::SdkMessageNames::kStorePurchase, update);
    Send(vantro::SdkMessageNames::kStorePrices, "[1,2]");
    EXPECT_FALSE(result) << "the purchase still waits for its answer";
    EXPECT_EQ(CoinsSystem::Balance(), before);
    // A price message that is not an object leaves the earlier prices in place.
    EXPECT_EQ(store->PriceOf("coins.100"), "¥6.00");
    // One error for each dropped message: the unparsable answer, the four updates and the price
    // list, 1 + 4 + 1 = 6.
    EXPECT_EQ(errors.lines.size(), 6u);
    Send(vantro::SdkMessageNames::kStorePurchase, Update("coins.100", "purchased", "GPA.2", "tok"));
    ASSERT_TRUE(result);
    EXPECT_EQ(CoinsSystem::Balance(), before + 100);
}
