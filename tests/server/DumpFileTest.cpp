#include "server/ServerFixture.h"
#include "server/SqlDatabase.h"

using server::RewardServer;
using server::SqlDatabase;

namespace {

using DumpFileTest = ServerFixture;

// `tapstack server --dump` beside a server that holds the write lock: it reads what is
// committed without waiting for the lock.
TEST_F(DumpFileTest, ADumpReadsBesideAWriterThatHoldsTheLock) {
    const std::string token = Login();
    Reward(token);
    SqlDatabase writer(scratch.File("reward.db"));
    writer.Exec("BEGIN IMMEDIATE; UPDATE members SET coin = 1 WHERE id = 1;");
    const auto start = std::chrono::steady_clock::now();
    Json dump = RewardServer::DumpFile(scratch.File("reward.db"), 1, clock->Seconds());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(dump["coin"], 3000) << "what is committed, not the writer's change";
    writer.Exec("ROLLBACK");
    EXPECT_TRUE(RewardServer::DumpFile(scratch.File("reward.db"), 9, clock->Seconds()).is_null());
    EXPECT_TRUE(RewardServer::DumpFile(scratch.File("none.db"), 1, clock->Seconds()).is_null());
}

}  // namespace
