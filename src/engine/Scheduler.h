#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Task.h"

namespace engine {

// Runs the started tasks of this thread's app: once per frame it resumes each task whose wait
// is over, in the order the tasks were started. Game time only.
class Scheduler {
  public:
    Scheduler();
    ~Scheduler();
    static Scheduler& Get();

    // Starts a task owned by the object with id `owner` (0: owned by nobody). It runs at once
    // until its first wait.
    TaskHandle Start(Task task, uint64_t owner);
    void Stop(uint64_t taskId);
    bool Running(uint64_t taskId) const;
    void StopOwnedBy(uint64_t owner);
    // The number of tasks of that owner that have not finished or been stopped.
    int CountOwnedBy(uint64_t owner) const;
    void StopAll();
    // Sets the game time of the frame that begins, so that waits started before the tick (from
    // behaviours' Update) count from this frame's time.
    void BeginFrame(double now) { now_ = now; }
    // Advances to game time `now` and resumes every task that is due.
    void Tick(double now);
    double Now() const { return now_; }
    size_t Count() const { return runners_.size(); }

    // Used by the awaiters: the task being resumed records what it waits for.
    void SuspendCurrent(std::coroutine_handle<> leaf, double wakeTime, std::function<bool()> pred);

  private:
    struct Runner {
        uint64_t id;
        uint64_t owner;
        Task root;
        std::coroutine_handle<> leaf;
        double wakeTime = 0;
        std::function<bool()> pred;
        bool stopped = false;
        bool running = false;
    };
    void Resume(Runner& r);
    void Sweep();

    std::vector<std::unique_ptr<Runner>> runners_;
    std::vector<Runner*> current_;  // nested resumes: tasks started by tasks
    uint64_t nextId_ = 1;
    double now_ = 0;
    bool sweepNeeded_ = false;
    bool ticking_ = false;  // frames are kept while Tick walks the list
};

}  // namespace engine
