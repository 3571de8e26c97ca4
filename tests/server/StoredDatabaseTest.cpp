#include <filesystem>
#include <string>

#include "server/ServerFixture.h"
#include "server/SqlDatabase.h"

using server::SqlDatabase;

namespace {

using StoredDatabaseTest = ServerFixture;

int64_t PageSize(const std::string& file) {
    SqlDatabase db(file, true);
    return db.QueryOne("PRAGMA page_size")->Int(0);
}

// A database as an earlier build left it: pages of 4 KiB, members without their WeChat account,
// kept replies without their caller, the ledger's older index, one member with a balance.
void WriteEarlierDatabase(const std::string& file) {
    SqlDatabase db(file);
    db.Exec("PRAGMA journal_mode=DELETE");
    db.Exec("PRAGMA page_size=4096; VACUUM;");
    db.Exec(R"(
CREATE TABLE members (
  id INTEGER PRIMARY KEY, device_id TEXT NOT NULL UNIQUE, token TEXT NOT NULL UNIQUE,
  nickname TEXT NOT NULL, avatar INTEGER NOT NULL, bound INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL, first_day TEXT NOT NULL,
  coin INTEGER NOT NULL DEFAULT 0 CHECK (coin >= 0), ingot INTEGER NOT NULL DEFAULT 0 CHECK (ingot >= 0),
  cash INTEGER NOT NULL DEFAULT 0 CHECK (cash >= 0), levels INTEGER NOT NULL DEFAULT 0,
  last_pass_at INTEGER NOT NULL DEFAULT 0, online_next_at INTEGER NOT NULL DEFAULT 0,
  cash_cool_until INTEGER NOT NULL DEFAULT 0, af_until INTEGER NOT NULL DEFAULT 0);
CREATE TABLE credits (
  id INTEGER PRIMARY KEY, member_id INTEGER NOT NULL REFERENCES members(id),
  request_id TEXT NOT NULL, event TEXT NOT NULL, coin INTEGER NOT NULL, ingot INTEGER NOT NULL,
  cash INTEGER NOT NULL, at INTEGER NOT NULL, day TEXT NOT NULL);
CREATE INDEX credits_by_member ON credits(member_id);
CREATE TABLE replies (
  request_id TEXT NOT NULL, path TEXT NOT NULL, reply TEXT NOT NULL, at INTEGER NOT NULL,
  PRIMARY KEY (request_id, path));
INSERT INTO members (device_id, token, nickname, avatar, created_at, first_day, coin, levels,
  last_pass_at) VALUES ('device-1', 'old-token', 'Old', 1, 1, '2026-03-01', 5000, 2, 1);
INSERT INTO credits (member_id, request_id, event, coin, ingot, cash, at, day)
  VALUES (1, 'r1', 'pass_bag', 3000, 0, 0, 1, '2026-03-01'), (1, 'r2', 'pass_bag', 2000, 0, 0, 2, '2026-03-01');
)");
    db.Exec("PRAGMA journal_mode=WAL");
}

// A database of an earlier build opens with its pages as they are, gains what it lacks, and
// its member goes on earning from the balance it had.
TEST_F(StoredDatabaseTest, ADatabaseOfAnEarlierBuildKeepsWorking) {
    const std::string file = scratch.File("reward.db");
    server.reset();
    std::filesystem::remove(file);
    std::filesystem::remove(file + "-wal");
    std::filesystem::remove(file + "-shm");
    WriteEarlierDatabase(file);
    server::RewardRules rules;
    rules.envelopes.first_reward = 7777;
    Open(rules);

    Json reward = Reward("old-token");
    ASSERT_EQ(reward["code"], 0) << reward.dump();
    const int64_t amount = reward["data"]["amount"];
    EXPECT_NE(amount, 7777) << "not the first level reward: the member has won levels";
    EXPECT_EQ(reward["data"]["coin"], 5000 + amount);
    const std::string bound = Bind("old-token");
    EXPECT_EQ(As(bound, "/game/user/info")["code"], 0);
    Json dump = server->Dump(1);
    EXPECT_EQ(dump["coin"], 5000 + amount);
    EXPECT_EQ(dump["levels"], 3);
    EXPECT_EQ(dump["credits"]["pass_bag"]["times"], 3);
    server.reset();
    EXPECT_EQ(PageSize(file), 4096);
}

// A new database is made with small pages: each request's changed rows flush fewer bytes.
TEST_F(StoredDatabaseTest, ANewDatabaseHasSmallPages) {
    Reward(Login());
    server.reset();
    EXPECT_EQ(PageSize(scratch.File("reward.db")), 1024);
}

}  // namespace
