/*
 * The first caller to find no batch running becomes the runner for all waiting units, while later
 * callers queue up for the next batch and sleep.
 */
#include "server/GroupCommit.h"

bool GroupCommit::Run(const std::function<bool()>& work) {
    Unit unit;
    unit.work = &work;
    std::unique_lock lock(mutex_);
    waiting_.push_back(&unit);
    while (!unit.done) {
        if (running_) {
            finished_.wait(lock);
            continue;
        }
        // No batch is running: this thread runs every unit waiting, its own among them.
        running_ = true;
        std::vector<Unit*> batch;
        // Emptied under the lock, so units arriving during the run collect for the next batch.
        batch.swap(waiting_);
        lock.unlock();
        RunBatch(batch);
        lock.lock();
        running_ = false;
        // Set under the lock and last: once done, a caller may return and its Unit is gone from
        // the stack.
        for (Unit* u : batch)
            u->done = true;
        finished_.notify_all();
    }
    if (unit.error)
        std::rethrow_exception(unit.error);
    return unit.committed;
}

void GroupCommit::RunBatch(const std::vector<Unit*>& batch) {
    bool committed = false;
    try {
        db_.Exec("BEGIN IMMEDIATE");
        try {
            for (Unit* u : batch) {
                db_.Exec("SAVEPOINT unit");
                bool keep = false;
                try {
                    keep = (*u->work)();
                } catch (...) {
                    u->error = std::current_exception();
                }
                if (!keep)
                    db_.Exec("ROLLBACK TO unit");
                // ROLLBACK TO undoes the changes but leaves the savepoint open, so the release is
                // needed either way.
                db_.Exec("RELEASE unit");
            }
            db_.Exec("COMMIT");
            committed = true;
        } catch (...) {
            db_.Exec("ROLLBACK");
        }
    } catch (...) {
        // The transaction could not even begin or end: nothing of the batch is kept.
    }
    // Tells of the whole batch: a unit that chose to undo its work also gets true when the commit
    // succeeds.
    for (Unit* u : batch)
        u->committed = committed;
}
