#include "cash/withdrawals/WithdrawalScreen.h"

#include <gtest/gtest.h>

#include "OnlineEarningFramework/Scripts/Post/GameCreateData.h"
#include "OnlineEarningFramework/Scripts/Post/IngotCreateData.h"
#include "engine/App.h"

using cash::WithdrawalScreen;
using earning::GameCreateData;
using earning::IngotCreateData;

using Step = WithdrawalScreen::Step;

// First match wins: today's uses, then the balance, then the option's state, then the binding.
// An option with no uses left says so whatever the balance.
TEST(WithdrawalScreen, TheWithdrawButtonsChecksComeInTheirOrder) {
    const struct {
        int balance;
        WithdrawalScreen::Option option;
        bool bound;
        Step step;
    } cases[] = {
        {2999, {1, 3000, 0, false}, true, Step::NoUsesLeft},
        {2999, {1, 3000, 1, true}, true, Step::TooLittle},
        {3000, {1, 3000, 0, false}, true, Step::NoUsesLeft},
        {3000, {1, 3000, 0, true}, true, Step::Disabled},
        {3000, {1, 3000, 2, true}, false, Step::Disabled},
        {3000, {1, 3000, 1, true}, false, Step::Bind},
        {3000, {1, 3000, 1, true}, true, Step::Order},
        {0, {1, 0, 1, true}, true, Step::Order},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithdrawalScreen::Check(c.balance, c.option, c.bound), c.step) << c.balance;
}

// Only a reply that carries an order counts as a placed order.
TEST(WithdrawalScreen, AnOrderIsConfirmedOnlyWithCodeZeroAndAnOrderId) {
    engine::App app;
    GameCreateData placed;
    placed.data = GameCreateData::Data{30, "A-1", 1};
    EXPECT_TRUE(WithdrawalScreen::Confirmed(placed));
    GameCreateData refused = placed;
    refused.code = 1001;
    EXPECT_FALSE(WithdrawalScreen::Confirmed(refused));
    GameCreateData empty;
    EXPECT_FALSE(WithdrawalScreen::Confirmed(empty));
    IngotCreateData noOrder;
    noOrder.data = IngotCreateData::Data{};
    EXPECT_FALSE(WithdrawalScreen::Confirmed(noOrder));
}
