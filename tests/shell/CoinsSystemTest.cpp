/*
 * Checks the coin wallet at both ends of its range and the notices it sends to its listeners. Each
 * test builds its own App, puts a CoinsSystem on a new object and writes the starting balance
 * straight into the "num_coins" preference, which is the number the component works on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "shell/CoinsSystem.h"

using namespace engine;

using shell::CoinsSystem;

TEST(CoinsSystem, BalanceNeverGoesBelowZeroAndListenersHearEveryBalance) {
    struct Case {
        int balance;
        int spend;
        int expected;
    };
    const std::vector<Case> cases = {{300, 500, 0}, {300, 300, 0}, {300, 120, 180}, {0, 1, 0}};
    for (const auto& c : cases) {
        App app;
        auto* coins = World::Get().Create("Coins")->AddComponent<CoinsSystem>();
        Prefs::SetInt("num_coins", c.balance);
        std::vector<int> heard;
        coins->Subscribe([&](int balance) { heard.push_back(balance); });
        coins->SpendCoins(c.spend);
        EXPECT_EQ(Prefs::GetInt("num_coins"), c.expected) << c.balance << " - " << c.spend;
        // The listener hears the clamped balance, once per call: spending 500 out of 300 reports a
        // single 0, not -200.
        EXPECT_EQ(heard, std::vector<int>{c.expected});
    }
}

TEST(CoinsSystem, BuyAddsAndAnUnsubscribedListenerHearsNothing) {
    App app;
    auto* coins = World::Get().Create("Coins")->AddComponent<CoinsSystem>();
    Prefs::SetInt("num_coins", 40);
    int first = 0, second = 0;
    const int a = coins->Subscribe([&](int b) { first = b; });
    coins->Subscribe([&](int b) { second = b; });
    coins->BuyCoins(260);
    EXPECT_EQ(CoinsSystem::Balance(), 300);
    EXPECT_EQ(first, 300);
    coins->Unsubscribe(a);
    coins->BuyCoins(5);
    EXPECT_EQ(first, 300);
    EXPECT_EQ(second, 305);
}

TEST(CoinsSystem, HugePurchasesStopAtTheLargestBalance) {
    App app;
    auto* coins = World::Get().Create("Coins")->AddComponent<CoinsSystem>();
    // The two amounts add up to 4,000,000,000, more than an int can hold, so the sum has to stop
    // at 2^31 - 1 instead of wrapping to a negative balance.
    Prefs::SetInt("num_coins", 2'000'000'000);
    coins->BuyCoins(2'000'000'000);
    EXPECT_EQ(CoinsSystem::Balance(), 2'147'483'647);
}
