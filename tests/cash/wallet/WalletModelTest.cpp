#include <gtest/gtest.h>

#include <string>

#include "cash/wallet/CoinManager.h"
#include "cash/wallet/WalletModel.h"
#include "engine/App.h"

using cash::CoinManager;
using cash::WalletModel;
using earning::CoinRewardData;
using earning::GameUserInfoData;

using Action = WalletModel::Action;

namespace {

CoinRewardData Reward(int coin, int totalIngot, int code = 0) {
    CoinRewardData reply;
    reply.code = code;
    reply.data = CoinRewardData::Data{};
    reply.data->coin = coin;
    reply.data->total_ingot = totalIngot;
    reply.data->amount = 10;
    reply.data->ingot = 1;
    return reply;
}

GameUserInfoData UserInfo(int coin, int ingot, int luckCoin) {
    GameUserInfoData reply;
    reply.data = GameUserInfoData::Data{};
    reply.data->coin = coin;
    reply.data->ingot = ingot;
    reply.data->luck_coin = luckCoin;
    return reply;
}

// A fresh store and model, with a counter of the changes told.
struct ModelRun {
    engine::App app;
    WalletModel& model = WalletModel::Get();
    int changes = 0;
    int ticket;
    ModelRun() {
        model.Reset();
        ticket = model.Observe([this] { ++changes; });
    }
    ~ModelRun() {
        model.Forget(ticket);
        model.Reset();
    }
};

}  // namespace

// One action of a kind at a time; kinds do not block each other; finishing a request that is
// no longer awaited changes nothing.
TEST(WalletModel, OneActionOfAKindIsPendingAtATime) {
    ModelRun run;
    EXPECT_TRUE(run.model.Start(Action::LevelReward));
    EXPECT_FALSE(run.model.Start(Action::LevelReward));
    EXPECT_TRUE(run.model.Start(Action::HongbaoWithdrawal));
    run.model.SetRequestId(Action::LevelReward, "id-1");
    EXPECT_EQ(run.model.ActionOf("id-1"), Action::LevelReward);
    run.model.FinishRequest(Action::LevelReward, "id-0");
    EXPECT_TRUE(run.model.Pending(Action::LevelReward));
    run.model.FinishRequest(Action::LevelReward, "id-1");
    EXPECT_FALSE(run.model.Pending(Action::LevelReward));
    EXPECT_TRUE(run.model.Start(Action::LevelReward));
    EXPECT_GE(run.changes, 4);
}

// A reward reply applies once per request id; replies out of range or refused change nothing.
TEST(WalletModel, ARewardAppliesOnceAndOutOfRangeValuesAreRefused) {
    struct Case {
        const char* name;
        CoinRewardData reply;
        bool applied;
    };
    const Case cases[] = {
        {"good", Reward(3000, 50), true},
        {"negative coin", Reward(-50000, 50), false},
        {"negative ingots", Reward(3000, -1), false},
        {"refused", Reward(3000, 50, 2001), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRun run;
        CoinManager::CurrentHongbaoCount(100);
        CoinManager::CurrentIngotCount(7);
        EXPECT_EQ(run.model.ApplyReward(c.reply, "r-1"), c.applied);
        EXPECT_EQ(run.model.Hongbao(), c.applied ? 3000 : 100);
        EXPECT_EQ(run.model.Ingot(), c.applied ? 50 : 7);
        CoinManager::CurrentHongbaoCount(100);
        EXPECT_FALSE(run.model.ApplyReward(c.reply, "r-1")) << "never twice";
        EXPECT_EQ(run.model.Hongbao(), 100);
    }
}

// The server's balances replace the shown ones (cash = luck_coin × 100); an order is confirmed
// once per order id and never takes a balance below zero; a progress outside 0–1 is refused.
TEST(WalletModel, BalancesFollowTheServerAndNeverShowBelowZero) {
    ModelRun run;
    EXPECT_TRUE(run.model.ApplyUserInfo(UserInfo(5171, 40, 30)));
    EXPECT_EQ(run.model.Hongbao(), 5171);
    EXPECT_FLOAT_EQ(run.model.Cash(), 3000);
    EXPECT_FALSE(run.model.ApplyUserInfo(UserInfo(-1, 40, 30)));
    EXPECT_EQ(run.model.Hongbao(), 5171);
    EXPECT_TRUE(run.model.ConfirmOrder(Action::HongbaoWithdrawal, "A1", 3000));
    EXPECT_FALSE(run.model.ConfirmOrder(Action::HongbaoWithdrawal, "A1", 3000));
    EXPECT_EQ(run.model.Hongbao(), 2171);
    EXPECT_TRUE(run.model.ConfirmOrder(Action::IngotWithdrawal, "B1", 3000));
    EXPECT_EQ(run.model.Ingot(), 0);
    CoinManager::CurrentHongbaoCount(-829);  // written by an older version
    EXPECT_EQ(run.model.Hongbao(), 0);
    for (double bad : {-0.5, 1.5}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(run.model.ApplyCashProgress(bad));
        EXPECT_FLOAT_EQ(run.model.Cash(), 3000);
    }
    EXPECT_TRUE(run.model.ApplyCashProgress(1));
    EXPECT_FLOAT_EQ(run.model.Cash(), 2000000);
}
