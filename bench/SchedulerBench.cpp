#include <benchmark/benchmark.h>

#include "engine/App.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

using namespace engine;

namespace {

Task Sleeper() {
    co_await Wait(1e9);
}

Task EveryFrame() {
    while (true)
        co_await NextFrame();
}

// One scheduler frame over tasks that all wait for a later time: the cost of looking at them.
void BM_SchedulerFrameWaiting(benchmark::State& state) {
    App app;
    GameObject* owner = World::Get().Create("owner");
    for (int64_t i = 0; i < state.range(0); ++i)
        owner->StartTask(Sleeper());
    double now = 0;
    for (auto _ : state) {
        now += 1.0 / 60;
        Scheduler::Get().Tick(now);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SchedulerFrameWaiting)->Arg(10000);

// One scheduler frame in which every task resumes and waits for the next frame again.
void BM_SchedulerFrameAllResume(benchmark::State& state) {
    App app;
    GameObject* owner = World::Get().Create("owner");
    for (int64_t i = 0; i < state.range(0); ++i)
        owner->StartTask(EveryFrame());
    double now = 0;
    for (auto _ : state) {
        now += 1.0 / 60;
        Scheduler::Get().Tick(now);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SchedulerFrameAllResume)->Arg(10000);

}  // namespace
