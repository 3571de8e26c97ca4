#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

using namespace engine;

namespace {

Task Steps(std::vector<std::string>* log) {
    log->push_back("start");
    co_await Wait(0.5);
    log->push_back("after 0.5");
    co_await NextFrame();
    log->push_back("next frame");
}

Task Outer(std::vector<std::string>* log) {
    log->push_back("outer");
    co_await Steps(log);
    log->push_back("outer done");
}

Task Countdown(int* left, TaskHandle* self) {
    while (true) {
        if (*left <= 0) {
            self->Stop();  // stopping itself while running must be safe
            co_return;
        }
        --*left;
        co_await Wait(1);
    }
}

}  // namespace

TEST(Task, RunsAtOnceThenOnGameTime) {
    App app;
    std::vector<std::string> log;
    GameObject* owner = World::Get().Create("owner");
    owner->StartTask(Steps(&log));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    app.RunFor(0.49);
    EXPECT_EQ(log.size(), 1u);
    app.Step();
    ASSERT_EQ(log.size(), 2u);
    app.Step();
    EXPECT_EQ(log.back(), "next frame");
    EXPECT_EQ(Scheduler::Get().Count(), 0u);
}

TEST(Task, NestedTaskRunsInsideItsParent) {
    App app;
    std::vector<std::string> log;
    World::Get().Create("o")->StartTask(Outer(&log));
    app.RunFor(1);
    EXPECT_EQ(
        log, (std::vector<std::string>{"outer", "start", "after 0.5", "next frame", "outer done"}));
}

TEST(Task, DestroyingOrDeactivatingTheOwnerStopsItsTasks) {
    App app;
    std::vector<std::string> a, b;
    GameObject* o1 = World::Get().Create("o1");
    GameObject* o2 = World::Get().Create("o2");
    o1->StartTask(Outer(&a));
    o2->StartTask(Outer(&b));
    World::Get().Destroy(o1);
    o2->SetActive(false);
    app.RunFor(1);
    EXPECT_EQ(a, (std::vector<std::string>{"outer", "start"}));
    EXPECT_EQ(b, (std::vector<std::string>{"outer", "start"}));
    EXPECT_EQ(Scheduler::Get().Count(), 0u);
}

TEST(Task, HandleStopsATaskEvenFromInsideIt) {
    App app;
    int left = 3;
    TaskHandle handle;
    handle = World::Get().Create("o")->StartTask(Countdown(&left, &handle));
    EXPECT_TRUE(handle.Running());
    EXPECT_EQ(left, 2);
    app.RunFor(3.1);
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(handle.Running());
}

TEST(Task, WaitUntilResumesInTheFrameThePredicateHolds) {
    App app;
    bool flag = false;
    std::vector<std::string> log;
    struct F {
        static Task Run(bool* flag, std::vector<std::string>* log) {
            co_await WaitUntil([flag] { return *flag; });
            log->push_back("go");
        }
    };
    World::Get().Create("o")->StartTask(F::Run(&flag, &log));
    app.RunFor(1);
    EXPECT_TRUE(log.empty());
    flag = true;
    app.Step();
    EXPECT_EQ(log.size(), 1u);
}
