#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "server/SqlDatabase.h"

namespace server {

// Runs units of work on one SQLite connection from many threads. Each unit runs alone in a
// savepoint of its own, so that it is kept or undone as a whole, while the units that arrive
// while a commit is being flushed to disk share the next transaction and so one flush: with
// synchronous=FULL the flush, not the work, is what a commit costs. A batch first runs without
// savepoints, as units mostly keep their work; when one is undone, the batch is rolled back
// whole and run again with a savepoint per unit, so a unit's work may run twice and must change
// nothing but the database and what it reports to its caller. A batch of one unit needs no
// savepoint, and a batch that keeps nothing is rolled back rather than flushed. A caller learns
// only after the commit whether its unit is on disk, so nothing is acknowledged before it is
// durable. Thread-safe; the connection must not be used otherwise while units can run.
class GroupCommit {
  public:
    explicit GroupCommit(SqlDatabase& db) : db_(db) {}

    // Runs `work` in its own savepoint of a shared transaction and waits for the commit.
    // `work` returns true to keep its changes, false to undo them; an exception out of it
    // undoes them too and is thrown again to this caller once the commit is done. Returns
    // false when the transaction could not be committed: the work's changes are lost.
    bool Run(const std::function<bool()>& work);

  private:
    struct Unit {
        const std::function<bool()>* work = nullptr;
        bool done = false;
        bool committed = false;
        std::exception_ptr error;
        std::condition_variable wake;  // its caller waits on it
    };
    // Runs a batch of units in one transaction and commits it.
    void RunBatch(const std::vector<Unit*>& batch);
    // One run of the batch, with or without a savepoint per unit: true once the transaction
    // ended as its units asked, false when a unit was undone in a run without savepoints (the
    // transaction is rolled back). Throws when the transaction failed.
    bool Attempt(const std::vector<Unit*>& batch, bool savepoints);

    SqlDatabase& db_;
    std::mutex mutex_;
    std::vector<Unit*> waiting_;  // each on its caller's stack; the caller waits until it is done
    bool running_ = false;        // a thread is running a batch
};

}  // namespace server
