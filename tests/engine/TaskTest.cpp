/*
 * Runs coroutine tasks on game objects and steps an App by hand, so that each resume can be pinned
 * to one frame. StartTask runs a body at once up to its first wait, and later frames resume it
 * until it ends, its handle stops it or its owner is destroyed or deactivated. Frames last 1/60 s,
 * which the counts below rely on. The bodies report through pointers into the test, so those
 * variables must live as long as the task can resume.
 */
#include <gtest/gtest.h>

#include <cmath>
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

// Awaiting a Task starts it within the same call and holds this body until it has ended, so
// "start" is logged before StartTask returns.
Task Outer(std::vector<std::string>* log) {
    log->push_back("outer");
    co_await Steps(log);
    log->push_back("outer done");
}

// With *left at 3 the first run lowers it to 2, the wakes at 1 s and 2 s lower it to 1 and 0, and
// the wake at 3 s takes the stopping branch.
Task Countdown(int* left, TaskHandle* self) {
    while (true) {
        if (*left <= 0) {
            self->Stop();  // stopping itself while running must be safe
            // Stop returns into this running body, so without co_return the loop would go on and
            // take *left below zero.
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
    // 0.49 s comes to 29 whole frames, and the 30th, run by the Step below, reaches 0.5 s.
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
    // Both lines were logged inside StartTask, before the owner went away; "after 0.5" would show
    // that a stopped nested task had woken.
    EXPECT_EQ(a, (std::vector<std::string>{"outer", "start"}));
    EXPECT_EQ(b, (std::vector<std::string>{"outer", "start"}));
    EXPECT_EQ(Scheduler::Get().Count(), 0u);
}

TEST(Task, HandleStopsATaskEvenFromInsideIt) {
    App app;
    int left = 3;
    TaskHandle handle;
    // The first run happens before handle is assigned, so left must start above zero or the body
    // would call Stop on a handle that doesn't yet refer to it.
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
    // A coroutine copies its parameters into its frame, but a lambda's captures stay in the lambda
    // object. A static function with pointer parameters therefore stays valid after this
    // statement, where a temporary capturing lambda would be gone.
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

namespace {
// Counts before it waits, so *frames is 1 once started and grows by one for each frame in which
// the task is resumed.
Task Forever(int* frames) {
    while (true) {
        ++*frames;
        co_await NextFrame();
    }
}
Task WaitsFor(double seconds, bool* done) {
    co_await Wait(seconds);
    *done = true;
}
}  // namespace

TEST(Task, PredicateMayStopItsOwnAndOtherTasks) {
    App app;
    GameObject* o = World::Get().Create("o");
    int before = 0, after = 0;
    o->StartTask(Forever(&before));
    TaskHandle self, victim;
    struct F {
        // Takes pointers because both handles are assigned only after this body has reached its
        // wait.
        static Task Run(TaskHandle* self, TaskHandle* victim) {
            co_await WaitUntil([self, victim] {
                victim->Stop();
                self->Stop();  // the predicate belongs to the task being stopped
                // The predicate never holds, so only Stop can end this task.
                return false;
            });
        }
    };
    self = o->StartTask(F::Run(&self, &victim));
    victim = o->StartTask(Forever(&after));
    int third = 0;
    o->StartTask(Forever(&third));
    app.Step();
    EXPECT_FALSE(self.Running());
    EXPECT_FALSE(victim.Running());
    EXPECT_EQ(before, 2);
    // Stays at 1, its count from starting: the predicate stopped the victim earlier in the frame,
    // before its turn to resume.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(third, 2) << "a task after the stopped ones was skipped in that frame";
    app.Step();
    EXPECT_EQ(third, 3);
}

TEST(Task, WaitOfNothingOrNaNResumesNextFrame) {
    App app;
    GameObject* o = World::Get().Create("o");
    // Ordering comparisons with NaN are false, so a plain "now >= wake time" check would never let
    // the third task go.
    const double waits[] = {0, -1, std::nan("")};
    bool done[3] = {};
    for (int i = 0; i < 3; ++i)
        o->StartTask(WaitsFor(waits[i], &done[i]));
    app.Step();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(done[i]) << waits[i];
}

TEST(Task, WaitStartedInUpdateCountsFromThatFrame) {
    App app;
    app.RunFor(1);
    bool done = false;
    // Begins the wait from inside a frame, unlike the other tests, which start their tasks between
    // frames.
    struct Starter : Behaviour {
        explicit Starter(bool* d) : done(d) {}
        void Start() override { gameObject->StartTask(WaitsFor(0.5, done)); }
        bool* done;
    };
    World::Get().Create("o")->AddComponent<Starter>(&done);
    app.Step();  // starts at 61/60 s
    // Half a second from 61/60 s is 91/60 s. These 29 frames end at 90/60 s, where a wait counted
    // from the previous frame would already have woken.
    app.RunFor(29.0 / 60);
    EXPECT_FALSE(done) << "woke before half a second had passed";
    app.Step();
    EXPECT_TRUE(done);
}

TEST(Task, StoppingTheOwnerFromInsideTheTaskEndsItAtItsNextWait) {
    App app;
    GameObject* o = World::Get().Create("o");
    std::vector<std::string> log;
    struct F {
        static Task Run(GameObject* o, std::vector<std::string>* log) {
            log->push_back("before");
            // Deactivating the owner can't break off a body that is running, so the next line is
            // still logged and the task ends at the co_await.
            o->SetActive(false);
            log->push_back("still running until it waits");
            co_await NextFrame();
            log->push_back("never");
        }
    };
    o->StartTask(F::Run(o, &log));
    app.RunFor(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "still running until it waits"}));
    EXPECT_EQ(Scheduler::Get().Count(), 0u);
}

TEST(Task, CountOwnedByCountsOnlyLiveTasksOfThatOwner) {
    App app;
    std::vector<std::string> log;
    GameObject* o1 = World::Get().Create("o1");
    GameObject* o2 = World::Get().Create("o2");
    o1->StartTask(Steps(&log));
    TaskHandle stopped = o1->StartTask(Steps(&log));
    o2->StartTask(Steps(&log));
    stopped.Stop();
    EXPECT_EQ(Scheduler::Get().CountOwnedBy(o1->Id()), 1);
    EXPECT_EQ(Scheduler::Get().CountOwnedBy(o2->Id()), 1);
    // Steps needs 30 frames for its wait and one more for NextFrame, well within these 60.
    app.RunFor(1);  // every task ran to its end
    EXPECT_EQ(Scheduler::Get().CountOwnedBy(o1->Id()), 0);
    EXPECT_EQ(Scheduler::Get().CountOwnedBy(o2->Id()), 0);
}
