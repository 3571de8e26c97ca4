/*
 * Checks that the lives and coins shown on the level map follow the stored numbers, and that the
 * popups behind the bars sell what they show. The fixture launches the environment, loads the map
 * and starts recording events. The tests then change the lives or the balance or click a button,
 * let the app run for a moment, and read the texts, sprites and open popups. Sounds are taken out
 * of the log as they are read, so a test empties it just before the click it wants to hear.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/EventLog.h"
#include "engine/Prefs.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "shell/BuyCoinsBar.h"
#include "shell/BuyCoinsPopup.h"
#include "shell/BuyLivesBar.h"
#include "shell/BuyLivesPopup.h"
#include "shell/CoinStore.h"
#include "shell/CoinsSystem.h"
#include "shell/LevelScene.h"
#include "shell/LivesSystem.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/SimulatedStore.h"
#include "shell/TapstackManager.h"
#include "ui/AnimatedButton.h"
#include "ui/FormatCoins.h"

using namespace engine;

using shell::BuyCoinsBar;
using shell::BuyCoinsPopup;
using shell::BuyLivesBar;
using shell::BuyLivesPopup;
using shell::CoinsSystem;
using shell::CoinStore;
using shell::LevelScene;
using shell::LivesSystem;
using shell::SimulatedStore;
using shell::TapstackManager;
using ui::AnimatedButton;
using ui::FormatCoins;
using Env = ShellTestEnvironment;

namespace {

class EconomyDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Env::Launch(app);
        map = Env::Load<LevelScene>(app, "LevelScene");
        EventLog::SetRecording(true);
        // Drops whatever was logged before, so a test starts with an empty record.
        EventLog::Take();
    }
    // Recording is a global switch and would stay on for the tests that follow.
    void TearDown() override { EventLog::SetRecording(false); }
    LivesSystem* Lives() { return TapstackManager::instance->livesSystem; }
    GameObject* Bar(const char* name) { return World::Get().FindByName(name); }
    // A failed ASSERT leaves only this helper, not the test that called it. The 0.2 s gives the
    // click's action time to show.
    void Click(GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        ASSERT_TRUE(obj->GetComponent<AnimatedButton>()->Click());
        app.RunFor(0.2);
    }
    // Taking the events also removes them, those without a sound included. A bare call therefore
    // serves to clear the log.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& e : EventLog::Take())
            if (e.contains("sound"))
                names.push_back(e["sound"]);
        return names;
    }
    // The lives bar opens its popup only when a life is missing, so one is taken first. A test
    // that uses this has one life fewer than it removed itself.
    BuyLivesPopup* OpenLivesPopup() {
        Lives()->RemoveLife();
        Click(Bar("Lives"));
        return map->TopPopup()->GetComponent<BuyLivesPopup>();
    }

    Env env;
    App app;
    LevelScene* map = nullptr;
};

}  // namespace

TEST(EconomyTexts, CountdownAndCoinFormats) {
    // Minutes do not roll over into hours: 6000 s is 100 minutes and reads "100:00".
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {0, "00:00"}, {59, "00:59"}, {61, "01:01"}, {1200, "20:00"}, {6000, "100:00"}})
        EXPECT_EQ(BuyLivesBar::CountdownText(LivesSystem::Seconds(seconds)), text);
    for (const auto& [coins, text] :
         std::vector<std::pair<int, std::string>>{{0, "0"},
                                                  {999, "999"},
                                                  {1000, "1,000"},
                                                  {123456, "123,456"},
                                                  {2147483647, "2,147,483,647"}})
        EXPECT_EQ(FormatCoins(coins), text);
}

TEST_F(EconomyDisplayTest, TheLivesBarShowsFullOrTheCountdownAndOpensThePopupOnlyWhenShort) {
    auto* bar = Bar("Lives")->GetComponent<BuyLivesBar>();
    EXPECT_EQ(bar->livesText->text, "5");
    EXPECT_EQ(bar->timeText->text, engine::Texts::Get("lives.full"));
    EXPECT_EQ(bar->lifeIcon->sprite, "Heart");
    Click(Bar("Lives"));
    EXPECT_FALSE(map->HasOpenPopups()) << "at full lives there is nothing to buy";

    Lives()->RemoveLife();
    EXPECT_EQ(bar->livesText->text, "4");
    EXPECT_EQ(bar->timeText->text, "20:00");
    app.RunFor(61);
    // The countdown starts at 1200 s, and 1200 - 61 = 1139 s, which is 18 minutes and 59 seconds.
    EXPECT_EQ(bar->timeText->text, "18:59");
    Click(Bar("Lives"));
    EXPECT_EQ(map->OpenPopupPaths(), std::vector<std::string>{"Popups/BuyLivesPopup"});
}

TEST_F(EconomyDisplayTest, TheHeartGoesOutAtZeroLives) {
    auto* bar = Bar("Lives")->GetComponent<BuyLivesBar>();
    for (int i = 0; i < Env::kMaxLives; ++i)
        Lives()->RemoveLife();
    app.RunFor(1.0);  // a running countdown tells its listeners each second
    EXPECT_EQ(bar->livesText->text, "0");
    EXPECT_EQ(bar->lifeIcon->sprite, "HeartOff");
}

TEST_F(EconomyDisplayTest, TheLivesPopupLightsTheLivesAndRefillsForCoins) {
    Lives()->RemoveLife();
    BuyLivesPopup* popup = OpenLivesPopup();
    ASSERT_NE(popup, nullptr);
    int lit = 0;
    for (const Image* image : popup->lifeImages)
        lit += image->sprite == "Heart";
    // One life went above and another in OpenLivesPopup, so 5 - 2 = 3 hearts are lit.
    EXPECT_EQ(lit, 3);
    EXPECT_EQ(popup->costText->text, std::to_string(Env::kRefillCost));
    EXPECT_EQ(popup->timeText->text, "20:00");
    EXPECT_TRUE(popup->refillButton->interactable);
    // Clears the sounds of opening the popup, so the check below hears the refill alone.
    Sounds();

    Click(popup->refillButton->gameObject);
    EXPECT_EQ(LivesSystem::Lives(), Env::kMaxLives);
    EXPECT_EQ(CoinsSystem::Balance(), Env::kInitialCoins - Env::kRefillCost);
    EXPECT_EQ(popup->timeText->text, engine::Texts::Get("lives.full"));
    EXPECT_FALSE(popup->refillButton->interactable);
    EXPECT_TRUE(popup->coinParticles->playing);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"BuyPopButton"});
    EXPECT_EQ(Bar("Coins")->GetComponent<BuyCoinsBar>()->coinsText->text,
              std::to_string(Env::kInitialCoins - Env::kRefillCost));
}

TEST_F(EconomyDisplayTest, AShortBalanceGoesThroughTheShopAndComesBack) {
    // One coin below the price is the nearest balance that must not buy the refill.
    Prefs::SetInt("num_coins", Env::kRefillCost - 1);
    BuyLivesPopup* popup = OpenLivesPopup();
    Sounds();
    Click(popup->refillButton->gameObject);
    EXPECT_EQ(LivesSystem::Lives(), Env::kMaxLives - 1);
    // The refused refill plays the plain button sound, not the "BuyPopButton" of a paid one.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Button"});
    ASSERT_EQ(map->OpenPopupPaths(), std::vector<std::string>{"Popups/BuyCoinsPopup"});

    // The shop took the place of the lives popup, as it is the only one open now. Closing it must
    // bring the lives popup back without another click.
    map->CloseCurrentPopup();
    app.RunFor(0.1);
    EXPECT_EQ(map->OpenPopupPaths(), std::vector<std::string>{"Popups/BuyLivesPopup"});
}

TEST_F(EconomyDisplayTest, TheShopListsTheConfiguredRowsAndGrantsTheirCoinsOncePaid) {
    CoinStore::Install(std::make_unique<SimulatedStore>());
    // The coin amounts differ from the numbers in the store ids on purpose of the check: row 2
    // grants the configured 3000, not 2500. The rows are set before the click because the shop is
    // filled from them.
    TapstackManager::instance->gameConfig.iapItems = {{"tapstack.coins.550", 500},
                                                      {"tapstack.coins.2500", 3000}};
    Click(Bar("Coins"));
    ASSERT_EQ(map->OpenPopupPaths(), std::vector<std::string>{"Popups/BuyCoinsPopup"});
    auto* shop = map->TopPopup()->GetComponent<BuyCoinsPopup>();
    ASSERT_EQ(shop->items.size(), 2u);
    Sounds();
    Click(shop->gameObject->Find("Row2/Buy2"));
    EXPECT_EQ(CoinsSystem::Balance(), Env::kInitialCoins) << "nothing before the store answers";
    ASSERT_TRUE(SimulatedStore::Current()->Confirm());
    EXPECT_EQ(CoinsSystem::Balance(), Env::kInitialCoins + 3000);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"CoinsPopButton"});
    EXPECT_EQ(Bar("Coins")->GetComponent<BuyCoinsBar>()->coinsText->text, "3,300");
    // The store is installed globally, and the fixture's TearDown only stops the recording.
    CoinStore::Install(nullptr);
}

TEST_F(EconomyDisplayTest, DestroyedDisplaysStopListening) {
    OpenLivesPopup();
    LivesSystem* lives = Lives();
    // At least the bar on the map and the open popup listen to the countdown.
    const size_t listening = lives->onCountdownUpdated.size();
    EXPECT_GE(listening, 2u);
    World::Get().LoadSceneNow("HomeScene");
    app.Step();
    // The lives and coins systems belong to the manager and outlive the scene, so a listener left
    // behind would call into a destroyed display.
    EXPECT_EQ(lives->onCountdownUpdated.size(), 0u);
    EXPECT_EQ(TapstackManager::instance->coinsSystem->onCoinsUpdated.size(), 0u);
}
