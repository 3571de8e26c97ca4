#include "server/GroupCommit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "support/ScratchDir.h"

using server::GroupCommit;
using server::SqlDatabase;

namespace {

std::set<int64_t> Rows(SqlDatabase& db) {
    std::set<int64_t> rows;
    for (auto& row : db.Query("SELECT n FROM t"))
        rows.insert(row.Int(0));
    return rows;
}

TEST(GroupCommitTest, EachUnitIsKeptOrUndoneOnItsOwnWhileManyShareTheCommits) {
    ScratchDir scratch;
    SqlDatabase db(scratch.File("units.db"));
    db.Exec("CREATE TABLE t (n INTEGER PRIMARY KEY)");
    GroupCommit commits(db);
    constexpr int kThreads = 16;
    constexpr int kUnits = 30;
    std::atomic<int> notCommitted{0}, thrown{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kUnits; ++i) {
                // Numbers run from 0 to 479 without repeats, so the primary key never clashes and
                // each of the three outcomes gets 160 units.
                const int n = t * kUnits + i;
                // A third keeps its row, a third undoes it, a third throws after writing it.
                auto work = [&db, n] {
                    db.Run("INSERT INTO t (n) VALUES (?)", {n});
                    if (n % 3 == 2)
                        throw std::runtime_error("unit failed");
                    return n % 3 == 0;
                };
                try {
                    if (!commits.Run(work))
                        ++notCommitted;
                } catch (const std::runtime_error&) {
                    ++thrown;
                }
            }
        });
    for (auto& t : threads)
        t.join();
    // Run also returns true for units that undid their own row; false is kept for a lost
    // transaction.
    EXPECT_EQ(notCommitted, 0);
    EXPECT_EQ(thrown, kThreads * kUnits / 3);
    std::set<int64_t> kept;
    for (int n = 0; n < kThreads * kUnits; n += 3)
        kept.insert(n);
    EXPECT_EQ(Rows(db), kept);
    // A second connection sees only committed rows, so this shows nothing is left in an open
    // transaction.
    SqlDatabase reopened(scratch.File("units.db"));
    EXPECT_EQ(Rows(reopened), kept);
}

TEST(GroupCommitTest, ALostTransactionReportsItsUnitsAsNotCommitted) {
    ScratchDir scratch;
    SqlDatabase db(scratch.File("units.db"));
    db.Exec("CREATE TABLE t (n INTEGER PRIMARY KEY)");
    GroupCommit commits(db);
    // SQLite ends a transaction by itself on some failures (a full disk, an I/O error).
    auto lost = [&db] {
        db.Run("INSERT INTO t (n) VALUES (1)");
        db.Exec("ROLLBACK");
        return true;
    };
    // The unit asked to keep its row, yet Run must report false, because the row went with the
    // transaction.
    EXPECT_FALSE(commits.Run(lost));
    EXPECT_TRUE(Rows(db).empty());
    auto next = [&db] {
        db.Run("INSERT INTO t (n) VALUES (2)");
        return true;
    };
    // The next unit must get a new transaction rather than fail on the one that ended.
    EXPECT_TRUE(commits.Run(next));
    EXPECT_EQ(Rows(db), std::set<int64_t>{2});
}

// Units that arrive while a batch runs share the next one; when one of them loses the
// transaction, those after it must not run, and be committed, on their own.
TEST(GroupCommitTest, AUnitAfterALostTransactionIsNotCommittedOnItsOwn) {
    ScratchDir scratch;
    SqlDatabase db(scratch.File("units.db"));
    db.Exec("CREATE TABLE t (n INTEGER PRIMARY KEY)");
    GroupCommit commits(db);
    std::vector<std::thread> threads;
    bool lostCommitted = true, afterCommitted = true;
    auto first = [&] {
        // Holds the batch until both later units wait for the next one.
        threads.emplace_back([&] {
            lostCommitted = commits.Run([&db] {
                db.Run("INSERT INTO t (n) VALUES (1)");
                db.Exec("ROLLBACK");
                return true;
            });
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        threads.emplace_back([&] {
            afterCommitted = commits.Run([&db] {
                db.Run("INSERT INTO t (n) VALUES (2)");
                return true;
            });
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return true;
    };
    EXPECT_TRUE(commits.Run(first));
    for (auto& t : threads)
        t.join();
    EXPECT_FALSE(lostCommitted);
    EXPECT_FALSE(afterCommitted);
    EXPECT_TRUE(Rows(db).empty());
}

}  // namespace
