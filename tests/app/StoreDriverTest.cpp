#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/LevelDriverRun.h"

using app::ScriptDriver;

using Json = ScriptDriver::Json;

namespace {

// The driver on the level map's coin shop with the shipped configuration's packs, `options`
// given to the run.
class ShopRun {
  public:
    explicit ShopRun(const std::vector<std::string>& options)
        : run_(LevelDriverRun::LastMoveLevel(2), options) {
        std::ifstream shipped(TAPSTACK_RESOURCES_DIR "/game_configuration.json");
        run_.Resources().Write("game_configuration",
                               std::string(std::istreambuf_iterator<char>(shipped), {}));
        for (const char* line :
             {"level 1", "advance 3", "press Settings", "advance 0.6", "press Exit", "advance 0.8",
              "press Exit", "advance 3", "press Coins", "advance 0.3"})
            run_.Run(line);
    }
    Json Run(const std::string& line) { return run_.Run(line); }
    int Coins() { return Run("state")["coins"]; }

  private:
    LevelDriverRun run_;
};

}  // namespace

// The 1200-coin pack waits on the sheet with its price; only a purchase the player confirms and
// the store approves adds its coins. The mode comes from --store or the store command.
TEST(StoreDriver, CoinsArriveOnlyForAConfirmedAndApprovedPurchase) {
    struct Case {
        std::vector<std::string> options;
        const char* modeCommand;
        const char* answer;
        int added;
    };
    const Case cases[] = {{{}, nullptr, "approve", 1200},
                          {{}, nullptr, "decline", 0},
                          {{"--store", "decline"}, nullptr, "approve", 0},
                          {{}, "store decline", "approve", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.options.empty() ? "" : " --store decline") +
                     (c.modeCommand ? " store command" : ""));
        ShopRun shop(c.options);
        if (c.modeCommand) {
            EXPECT_EQ(shop.Run(c.modeCommand), (Json{{"store", "decline"}}));
        }
        ASSERT_EQ(shop.Run("state")["popups"], Json::array({"Popups/BuyCoinsPopup"}));
        const int before = shop.Coins();
        shop.Run("press Buy3");
        shop.Run("advance 0.6");
        const Json waiting = shop.Run("state")["purchase"];
        ASSERT_TRUE(waiting.is_object());
        EXPECT_EQ(waiting["storeId"], "tapstack.coins.1200");
        EXPECT_FALSE(waiting["price"].get<std::string>().empty());
        EXPECT_EQ(shop.Coins(), before) << "nothing before the answer";
        EXPECT_EQ(shop.Run(std::string("purchase ") + c.answer), (Json{{"purchase", c.answer}}));
        shop.Run("advance 0.6");
        EXPECT_EQ(shop.Coins(), before + c.added);
        EXPECT_TRUE(shop.Run("state")["purchase"].is_null());
    }
}

// A store that cannot be reached fails at once: no sheet waits for an answer.
TEST(StoreDriver, AFailingStoreShowsNoSheet) {
    ShopRun shop({"--store", "fail"});
    const int before = shop.Coins();
    shop.Run("press Buy3");
    shop.Run("advance 0.6");
    EXPECT_TRUE(shop.Run("state")["purchase"].is_null());
    EXPECT_TRUE(shop.Run("purchase approve").contains("error"));
    EXPECT_EQ(shop.Coins(), before);
    EXPECT_TRUE(shop.Run("store sometimes").contains("error"));
}
