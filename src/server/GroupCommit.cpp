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
    // A lone unit is the transaction itself: no savepoint to set and release.
    const bool alone = batch.size() == 1;
    bool committed = false;
    try {
        db_.Run("BEGIN IMMEDIATE");
        try {
            bool keptAny = false;
            for (Unit* u : batch) {
                if (!alone)
                    db_.Run("SAVEPOINT unit");
                bool keep = false;
                try {
                    keep = (*u->work)();
                } catch (...) {
                    u->error = std::current_exception();
                }
                keptAny = keptAny || keep;
                if (alone)
                    break;
                if (!keep)
                    db_.Run("ROLLBACK TO unit");
                db_.Run("RELEASE unit");
            }
            db_.Run(keptAny ? "COMMIT" : "ROLLBACK");
            committed = true;
        } catch (...) {
            db_.Exec("ROLLBACK");
        }
    } catch (...) {
        // The transaction could not even begin or end: nothing of the batch is kept.
    }
    for (Unit* u : batch)
        u->committed = committed;
}

}  // namespace server
