#include "server/GroupCommit.h"

namespace server {

bool GroupCommit::Run(const std::function<bool()>& work) {
    Unit unit;
    unit.work = &work;
    std::unique_lock lock(mutex_);
    waiting_.push_back(&unit);
    while (!unit.done) {
        if (running_) {
            unit.wake.wait(lock);
            continue;
        }
        // No batch is running: this thread runs every unit waiting, its own among them.
        running_ = true;
        std::vector<Unit*> batch;
        batch.swap(waiting_);
        lock.unlock();
        RunBatch(batch);
        lock.lock();
        running_ = false;
        // Only the callers of this batch, and one that waits to run the next, are woken; the
        // lock is held so that no caller can return (and its unit go) before it is told.
        for (Unit* u : batch) {
            u->done = true;
            u->wake.notify_one();
        }
        if (!waiting_.empty())
            waiting_.front()->wake.notify_one();
    }
    if (unit.error)
        std::rethrow_exception(unit.error);
    return unit.committed;
}

void GroupCommit::RunBatch(const std::vector<Unit*>& batch) {
    bool committed = false;
    try {
        // Every unit keeps its work in the common case, so the batch first runs without a
        // savepoint per unit; only when one is undone is the whole transaction rolled back and
        // the batch run again with savepoints, so that the undone unit goes alone. A lone unit
        // is the transaction itself and needs none.
        committed = Attempt(batch, false) || Attempt(batch, true);
    } catch (...) {
        // The transaction could not begin or end, or was lost: nothing of the batch is kept.
    }
    for (Unit* u : batch)
        u->committed = committed;
}

bool GroupCommit::Attempt(const std::vector<Unit*>& batch, bool savepoints) {
    const bool alone = batch.size() == 1;
    db_.Run("BEGIN IMMEDIATE");
    try {
        bool keptAny = false;
        for (Unit* u : batch) {
            if (savepoints)
                db_.Run("SAVEPOINT unit");
            bool keep = false;
            u->error = nullptr;
            try {
                keep = (*u->work)();
            } catch (...) {
                u->error = std::current_exception();
            }
            // A failure that ends the transaction (a full disk, an I/O error) loses the batch:
            // what came after would otherwise run, and be committed, on its own.
            if (!db_.InTransaction())
                throw SqlDatabase::Failure("the transaction ended under its work");
            keptAny = keptAny || keep;
            if (!keep && !savepoints && !alone) {
                db_.Run("ROLLBACK");
                return false;  // run again, each unit in a savepoint of its own
            }
            if (savepoints) {
                if (!keep)
                    db_.Run("ROLLBACK TO unit");
                db_.Run("RELEASE unit");
            }
        }
        db_.Run(keptAny ? "COMMIT" : "ROLLBACK");
        return true;
    } catch (...) {
        db_.Exec("ROLLBACK");
        throw;
    }
}

}  // namespace server
