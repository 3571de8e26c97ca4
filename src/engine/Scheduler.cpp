#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
thread_local Scheduler* current = nullptr;
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::Scheduler() {
    current = this;
}
Scheduler::~Scheduler() {
    StopAll();
    if (current == this)
        current = nullptr;
}
Scheduler& Scheduler::Get() {
    return *current;
}

void TaskHandle::Stop() {
    if (id_)
        Scheduler::Get().Stop(id_);
}
bool TaskHandle::Running() const {
    return id_ && Scheduler::Get().Running(id_);
}

void Wait::await_suspend(std::coroutine_handle<> h) const {
    auto& s = Scheduler::Get();
    // A negative or NaN wait is a wait of one frame, never a task that sleeps for ever.
    const double seconds = seconds_ > 0 ? seconds_ : 0;
    s.SuspendCurrent(h, s.Now() + seconds, nullptr);
}
void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    Scheduler::Get().SuspendCurrent(h, -1, nullptr);
}
void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    Scheduler::Get().SuspendCurrent(h, -1, pred_);
}

TaskHandle Scheduler::Start(Task task, uint64_t owner) {
    if (!task.Valid() || task.Done())
        return {};
    auto runner = std::make_unique<Runner>();
    runner->id = nextId_++;
    runner->owner = owner;
    runner->leaf = task.GetHandle();
    runner->root = std::move(task);
    Runner* r = runner.get();
    runners_.push_back(std::move(runner));
    TaskHandle handle(r->id);
    Resume(*r);
    Sweep();
    return handle;
}

void Scheduler::SuspendCurrent(std::coroutine_handle<> leaf, double wakeTime,
                               std::function<bool()> pred) {
    if (current_.empty()) {
        Log::Error("a task waited outside the scheduler");
        return;
    }
    Runner* r = current_.back();
    r->leaf = leaf;
    // A wait that ends in this very frame still yields to the next one.
    r->wakeTime = wakeTime;
    r->pred = std::move(pred);
}

void Scheduler::Resume(Runner& r) {
    current_.push_back(&r);
    r.running = true;
    r.wakeTime = -1;
    r.pred = nullptr;
    r.leaf.resume();
    r.running = false;
    current_.pop_back();
    if (r.root.Done())
        r.stopped = true;
    if (r.stopped)
        sweepNeeded_ = true;
}

void Scheduler::Stop(uint64_t taskId) {
    for (auto& r : runners_)
        if (r->id == taskId && !r->stopped) {
            r->stopped = true;
            sweepNeeded_ = true;
        }
    if (current_.empty())
        Sweep();
}

bool Scheduler::Running(uint64_t taskId) const {
    for (auto& r : runners_)
        if (r->id == taskId)
            return !r->stopped;
    return false;
}

int Scheduler::CountOwnedBy(uint64_t owner) const {
    int n = 0;
    for (const auto& r : runners_)
        if (r->owner == owner && !r->stopped)
            ++n;
    return n;
}

void Scheduler::StopOwnedBy(uint64_t owner) {
    for (auto& r : runners_)
        if (r->owner == owner && !r->stopped) {
            r->stopped = true;
            sweepNeeded_ = true;
        }
    if (current_.empty())
        Sweep();
}

void Scheduler::StopAll() {
    for (auto& r : runners_)
        r->stopped = true;
    sweepNeeded_ = true;
    if (current_.empty())
        Sweep();
}

void Scheduler::Sweep() {
    if (!sweepNeeded_ || !current_.empty() || ticking_)
        return;
    sweepNeeded_ = false;
    // Frames are destroyed outside the erase: a destroyed frame may stop further tasks.
    std::vector<std::unique_ptr<Runner>> dead;
    auto it = std::stable_partition(runners_.begin(), runners_.end(),
                                    [](const auto& r) { return !r->stopped || r->running; });
    std::move(it, runners_.end(), std::back_inserter(dead));
    runners_.erase(it, runners_.end());
    dead.clear();
    if (sweepNeeded_)
        Sweep();
}

void Scheduler::Tick(double now) {
    now_ = now;
    const uint64_t lastId = nextId_ - 1;  // tasks started during this tick wait for the next
    // A predicate runs outside any task and may stop or start tasks: the list only grows while
    // it is walked, and the stopped ones are swept after the walk.
    const bool outer = !ticking_;
    ticking_ = true;
    for (size_t i = 0; i < runners_.size(); ++i) {
        Runner* r = runners_[i].get();
        if (r->id > lastId || r->stopped || r->running)
            continue;
        bool due = r->pred ? r->pred() : r->wakeTime <= now_ + kTimeEpsilon;
        if (due && !r->stopped)
            Resume(*r);
    }
    if (outer)
        ticking_ = false;
    Sweep();
}

}  // namespace engine
