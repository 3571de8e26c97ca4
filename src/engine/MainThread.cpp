#include "engine/MainThread.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex mutex;
std::vector<std::function<void()>> queue;
// Set while the queue holds work: most frames find nothing and need not take the lock, which
// every frame loop of the process would otherwise contend for.
std::atomic<bool> pending{false};
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
    pending.store(true, std::memory_order_release);
}

void MainThread::Drain() {
    if (!pending.load(std::memory_order_acquire))
        return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(queue);
        pending.store(false, std::memory_order_relaxed);
    }
    for (auto& work : batch)
        work();
}

}  // namespace engine
