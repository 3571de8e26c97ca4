#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "shell/BuyCoinsPopup.h"
#include "shell/CoinPurchases.h"
#include "shell/CoinStore.h"
#include "shell/CoinsSystem.h"
#include "shell/LevelScene.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/SimulatedStore.h"
#include "shell/TapstackManager.h"
#include "ui/AnimatedButton.h"

using namespace engine;

using shell::BuyCoinsPopup;
using shell::CoinPurchases;
using shell::CoinsSystem;
using shell::CoinStore;
using shell::LevelScene;
using shell::SimulatedStore;
using shell::TapstackManager;
using ui::AnimatedButton;
using Env = ShellTestEnvironment;
using Outcome = CoinStore::Outcome;

namespace {

class CoinShopStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Env::Launch(app);
        CoinStore::Install(std::make_unique<SimulatedStore>());
        TapstackManager::instance->gameConfig.iapItems = {
            {"tapstack.coins.100", 100},
            {"tapstack.coins.550", 550, 10},
            {"tapstack.coins.1200", 1200, 20, true},
            {"tapstack.coins.2500", 2500, 25},
            {"tapstack.coins.6500", 6500, 30},
            {"tapstack.coins.14000", 14000, 40, false, true}};
        map = Env::Load<LevelScene>(app, "LevelScene");
        World::Get().FindByName("Coins")->GetComponent<AnimatedButton>()->Click();
        app.RunFor(0.3);
        shop = map->TopPopup()->GetComponent<BuyCoinsPopup>();
    }
    void TearDown() override { CoinStore::Install(nullptr); }
    SimulatedStore& Store() { return *SimulatedStore::Current(); }
    AnimatedButton* Buy(int row) {
        const std::string n = std::to_string(row);
        return shop->gameObject->Find("Row" + n + "/Buy" + n)->GetComponent<AnimatedButton>();
    }
    void Press(int row) {
        ASSERT_TRUE(Buy(row)->Click());
        app.RunFor(0.6);
    }

    Env env;
    App app;
    LevelScene* map = nullptr;
    BuyCoinsPopup* shop = nullptr;
};

}  // namespace

// Each row shows its extra coins when it has some, and the marked packs their mark.
TEST_F(CoinShopStoreTest, RowsShowTheirExtraCoinsAndTheirMark) {
    struct Case {
        int row;
        const char* discount;
        const char* mark;
    };
    const Case cases[] = {
        {1, "", ""}, {2, "多送10%", ""}, {3, "多送20%", "最受欢迎"}, {6, "多送40%", "最超值"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        GameObject* row = shop->gameObject->Find("Row" + std::to_string(c.row));
        ASSERT_NE(row, nullptr);
        auto textOf = [row](const char* path) {
            const GameObject* obj = row->Find(path);
            return obj ? obj->GetComponent<Text>()->text : std::string();
        };
        EXPECT_EQ(textOf("Discount"), c.discount);
        EXPECT_EQ(textOf("Mark/Text"), c.mark);
    }
}

// The percentage on a row is what it says: the coins a yuan buys in that pack over what it buys
// in the smallest one (¥5 for 550 is 10 % more coins than ¥1 for 100; it saves only 9 %).
TEST_F(CoinShopStoreTest, TheExtraCoinsOfEachRowAreTrueToItsPrice) {
    ASSERT_FALSE(shop->items.empty());
    auto coinsPerYuan = [this](const puzzle::IapItem& item) {
        const std::string price = Store().PriceOf(item.storeId);  // "¥5.00"
        return item.numCoins / std::stod(price.substr(price.find_first_of("0123456789")));
    };
    const double base = coinsPerYuan(shop->items.front());
    for (const puzzle::IapItem& item : shop->items) {
        SCOPED_TRACE(item.storeId);
        EXPECT_NEAR(item.discount, (coinsPerYuan(item) / base - 1) * 100, 0.5);
    }
}

// Each row shows the store's price on its buy button; the press opens the store's sheet with
// that price, and no coin arrives before the answer.
TEST_F(CoinShopStoreTest, ARowShowsItsPriceAndBuyingWaitsForTheStore) {
    ASSERT_EQ(shop->items.size(), 6u);
    EXPECT_EQ(Buy(3)->gameObject->Find("Caption")->GetComponent<Text>()->text, "¥10.00");
    EXPECT_NE(shop->gameObject->Find("Row3/Mark"), nullptr) << "the most popular pack's ribbon";
    EXPECT_EQ(shop->gameObject->Find("Row1/Mark"), nullptr);
    Press(3);
    auto pending = Store().WaitingPurchase();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->storeId, "tapstack.coins.1200");
    EXPECT_EQ(pending->price, "¥10.00");
    EXPECT_EQ(CoinsSystem::Balance(), Env::kInitialCoins);
}

// What the player and the store answer decides whether coins arrive.
TEST_F(CoinShopStoreTest, CoinsArriveOnlyForAnApprovedPurchase) {
    struct Case {
        const char* mode;
        bool confirm;
        int coinsAdded;
    };
    for (const Case c : {Case{"approve", true, 1200}, Case{"approve", false, 0},
                         Case{"decline", true, 0}, Case{"fail", true, 0}}) {
        Prefs::SetInt("num_coins", 0);
        ASSERT_EQ(Store().SetMode(c.mode), "");
        Press(3);
        if (std::string(c.mode) == "fail") {
            EXPECT_FALSE(Store().WaitingPurchase()) << "a failed store shows no sheet";
        } else {
            ASSERT_TRUE(Store().WaitingPurchase()) << c.mode;
            EXPECT_TRUE(c.confirm ? Store().Confirm() : Store().Cancel());
        }
        EXPECT_EQ(CoinsSystem::Balance(), c.coinsAdded) << c.mode << " " << c.confirm;
        EXPECT_FALSE(shop->statusText->text.empty()) << "the shop says how it ended";
        EXPECT_FALSE(CoinPurchases::Busy());
    }
}

// While a purchase waits, the other rows cannot start a second one.
TEST_F(CoinShopStoreTest, OnePurchaseAtATime) {
    Press(1);
    Press(6);
    EXPECT_EQ(Store().WaitingPurchase()->storeId, "tapstack.coins.100");
    EXPECT_TRUE(Store().Confirm());
    EXPECT_EQ(CoinsSystem::Balance(), Env::kInitialCoins + 100);
    EXPECT_FALSE(Store().Confirm()) << "nothing waits any more";
}

// A purchase reported twice (the store repeats a delivery) adds its coins once; a damaged
// record of delivered purchases reads as none.
TEST_F(CoinShopStoreTest, EachPurchaseIsDeliveredOnce) {
    const CoinStore::Result paid{Outcome::Approved, "tapstack.coins.550", "order-7", ""};
    EXPECT_TRUE(CoinPurchases::Deliver(paid, 550));
    EXPECT_FALSE(CoinPurchases::Deliver(paid, 550));
    EXPECT_EQ(CoinsSystem::Balance(), Env::kInitialCoins + 550);
    EXPECT_FALSE(CoinPurchases::Deliver({Outcome::Approved, "tapstack.coins.550", "", ""}, 550))
        << "an approval without an order id";
    Prefs::SetString(CoinPurchases::kDeliveredKey, "{broken");
    EXPECT_TRUE(
        CoinPurchases::Deliver({Outcome::Approved, "tapstack.coins.550", "order-8", ""}, 1));
}

// The shop closed while the sheet waits: the coins still arrive when the store approves.
TEST_F(CoinShopStoreTest, AnApprovalAfterTheShopClosedStillDelivers) {
    Press(2);
    map->CloseCurrentPopup();
    app.RunFor(0.7);
    EXPECT_FALSE(map->HasOpenPopups());
    EXPECT_TRUE(Store().Confirm());
    EXPECT_EQ(CoinsSystem::Balance(), Env::kInitialCoins + 550);
}

// Without a store the shop sells nothing and says so.
TEST_F(CoinShopStoreTest, WithoutAStoreNothingIsSold) {
    CoinStore::Install(nullptr);
    Press(1);
    EXPECT_EQ(CoinsSystem::Balance(), Env::kInitialCoins);
    EXPECT_FALSE(shop->statusText->text.empty());
}
