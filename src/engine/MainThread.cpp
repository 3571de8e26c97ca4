#include "engine/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex mutex;
std::vector<std::function<void()>> queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        batch.swap(queue);
    }
    for (auto& work : batch)
        work();
}

}  // namespace engine
