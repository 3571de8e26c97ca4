#include "shell/AnimationHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"

using namespace engine;

using shell::AnimationHelper;

namespace {

// What one run of Animate set, frame by frame, and the frame it ended in (0: the start).
struct TweenRun {
    std::vector<float> values;
    // Stays -1 when the task was still running at the last check.
    int endedAfterSteps = -1;
};

// Runs Animate on a throwaway host until it ends. The frame time comes from a lambda, so the
// values depend on the arguments alone and not on the App's clock.
TweenRun Drive(App& app, float frameTime, float duration, float t0, float direction,
               Curve curve = {}) {
    TweenRun run;
    GameObject* host = World::Get().Create("host");
    TaskHandle h = host->StartTask(AnimationHelper::Animate(
        duration, [&run](float v) { run.values.push_back(v); }, std::move(curve), t0, direction,
        [frameTime] { return frameTime; }));
    // Running is read before each step, so a task that ends within StartTask gives 0. The limit
    // keeps a tween that never ends from hanging the test.
    for (int steps = 0; steps < 100; ++steps) {
        if (!h.Running()) {
            run.endedAfterSteps = steps;
            break;
        }
        app.Step();
    }
    // The setter holds a reference to run, so a task still going must be stopped with its host
    // before this function returns.
    World::Get().Destroy(host);
    return run;
}

void ExpectValues(const std::vector<float>& got, const std::vector<float>& expected) {
    // A failed ASSERT_EQ leaves only this helper. That keeps the loop from indexing past the
    // shorter vector, while the calling test goes on.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-5) << "frame " << i;
}

}  // namespace

TEST(AnimationHelper, AnimateStepsByFrameTimeAndSetsTheEndTwice) {
    App app;
    struct Case {
        const char* what;
        float frameTime, duration, t0, direction;
        std::vector<float> values;
        int endedAfterSteps;
    };
    // In each frame t moves by frameTime / duration in the given direction. From halfway, 0.25 / 2
    // = 0.125 gives .625, .75, .875 and 1, and one more frame sets 1 again: five values, four
    // steps. A t that starts outside 0 to 1 is clamped, set once, and the task ends within
    // StartTask.
    const Case cases[] = {
        {"10 fps over 1 s", 0.1f, 1, 0, 1, {.1f, .2f, .3f, .4f, .5f, .6f, .7f, .8f, .9f, 1, 1}, 10},
        {"exact quarters", 0.25f, 1, 0, 1, {.25f, .5f, .75f, 1, 1}, 4},
        {"backwards from 1", 0.25f, 1, 1, -1, {.75f, .5f, .25f, 0, 0}, 4},
        {"duration 0", 0.1f, 0, 0, 1, {1, 1}, 1},
        {"from halfway", 0.25f, 2, 0.5f, 1, {.625f, .75f, .875f, 1, 1}, 4},
        {"t beyond 1 at the start", 0.1f, 1, 1.5f, 1, {1}, 0},
        {"t below 0 at the start", 0.1f, 1, -0.5f, 1, {0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TweenRun run = Drive(app, c.frameTime, c.duration, c.t0, c.direction);
        ExpectValues(run.values, c.values);
        EXPECT_EQ(run.endedAfterSteps, c.endedAfterSteps);
    }
}

TEST(AnimationHelper, AnimateShapesTWithTheCurve) {
    App app;
    TweenRun run = Drive(app, 0.25f, 1, 0, 1, CurveOf(Ease::InQuad));
    // InQuad squares t: 0.25, 0.5 and 0.75 become 1/16, 1/4 and 9/16, while the end stays 1.
    ExpectValues(run.values, {1.f / 16, 0.25f, 9.f / 16, 1, 1});
}

TEST(AnimationHelper, LocalPositionOverOneSecondAtSixtyFps) {
    App app;
    GameObject* o = World::Get().Create("o");
    TaskHandle h =
        o->StartTask(AnimationHelper::AnimateLocalPosition(1, o, {0, 0, 0}, {6, -12, 3}));
    EXPECT_FLOAT_EQ(o->localPosition.x, 0.1f) << "the first frame already moves";
    // StartTask was frame 1, so the loop covers frames 2 to 59 and the step after it is frame 60,
    // which reaches the end.
    for (int k = 2; k <= 59; ++k) {
        app.Step();
        EXPECT_NEAR(o->localPosition.x, 6.f * k / 60, 1e-4) << k;
    }
    app.Step();
    EXPECT_EQ(o->localPosition, (Vec3{6, -12, 3}));
    EXPECT_TRUE(h.Running());
    // Moved away by hand, because setting the same end again could not be seen otherwise.
    o->localPosition = {100, 0, 0};
    app.Step();
    EXPECT_EQ(o->localPosition, (Vec3{6, -12, 3})) << "the end is set a second time";
    EXPECT_FALSE(h.Running());
}

TEST(AnimationHelper, PropertyTweensSetTheirPropertyHalfwayAndAtTheEnd) {
    App app;
    GameObject* parent = World::Get().Create("parent");
    // The offset makes local and global positions differ: global x 14 is local x 4.
    parent->localPosition = {10, 0, 0};
    GameObject* o = parent->CreateChild("o");
    auto* rect = o->AddComponent<RectTransform>();
    auto* image = o->AddComponent<Image>();
    auto* text = o->AddComponent<Text>();
    auto* material = o->AddComponent<Material>();
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 0};
    const Color purple{0.5f, 0, 0.5f, 0.5f};
    const Quaternion q0 = Quaternion::Euler({0, 0, 0}), q1 = Quaternion::Euler({0, 0, 90});

    // Each case pairs a tween with closures that read back its own property. The cases run one
    // after another on the same object, which works because each tween is given its start value
    // and does not depend on what the previous one left.
    struct Case {
        const char* what;
        Task task;
        std::function<void()> expectHalf, expectEnd;
    };
    std::vector<Case> cases;
    cases.push_back({"local position", AnimationHelper::AnimateLocalPosition(1, o, {0, 0}, {2, 4}),
                     [&] {
                         EXPECT_EQ(o->localPosition, (Vec3{1, 2}));
                     },
                     [&] {
                         EXPECT_EQ(o->localPosition, (Vec3{2, 4}));
                     }});
    cases.push_back({"global position",
                     AnimationHelper::AnimateGlobalPosition(1, o, {10, 0}, {14, 0}),
                     [&] { EXPECT_NEAR(o->Position().x, 12, 1e-4); },
                     [&] { EXPECT_NEAR(o->localPosition.x, 4, 1e-4); }});
    cases.push_back({"anchored position",
                     AnimationHelper::AnimateAnchoredPosition(1, rect, {0, 0}, {-20, 40}),
                     [&] {
                         EXPECT_EQ(o->localPosition, (Vec3{-10, 20}));
                     },
                     [&] {
                         EXPECT_EQ(o->localPosition, (Vec3{-20, 40}));
                     }});
    cases.push_back({"local scale", AnimationHelper::AnimateLocalScale(1, o, {1, 1, 1}, {3, 3, 1}),
                     [&] {
                         EXPECT_EQ(o->localScale, (Vec3{2, 2, 1}));
                     },
                     [&] {
                         EXPECT_EQ(o->localScale, (Vec3{3, 3, 1}));
                     }});
    cases.push_back({"local euler angles",
                     AnimationHelper::AnimateLocalEulerAngles(1, o, {0, 0, 0}, {0, 0, 90}),
                     [&] { EXPECT_NEAR(o->LocalEulerAngles().z, 45, 1e-3); },
                     [&] { EXPECT_NEAR(o->LocalEulerAngles().z, 90, 1e-3); }});
    cases.push_back({"global euler angles",
                     AnimationHelper::AnimateGlobalEulerAngles(1, o, {0, 0, 20}, {0, 0, 60}),
                     [&] { EXPECT_NEAR(o->Rotation().EulerAngles().z, 40, 1e-3); },
                     [&] { EXPECT_NEAR(o->Rotation().EulerAngles().z, 60, 1e-3); }});
    cases.push_back({"local rotation", AnimationHelper::AnimateLocalRotation(1, o, q0, q1),
                     [&] { EXPECT_NEAR(o->LocalEulerAngles().z, 45, 1e-3); },
                     [&] { EXPECT_NEAR(o->LocalEulerAngles().z, 90, 1e-3); }});
    cases.push_back({"global rotation", AnimationHelper::AnimateGlobalRotation(1, o, q0, q1),
                     [&] { EXPECT_NEAR(o->Rotation().EulerAngles().z, 45, 1e-3); },
                     [&] { EXPECT_NEAR(o->Rotation().EulerAngles().z, 90, 1e-3); }});
    cases.push_back({"material colour",
                     AnimationHelper::AnimateMaterialColor(1, material, "_Color", red, blue),
                     [&] { EXPECT_EQ(material->GetColor("_Color"), purple); },
                     [&] { EXPECT_EQ(material->GetColor("_Color"), blue); }});
    cases.push_back({"image colour", AnimationHelper::AnimateImageColor(1, image, red, blue),
                     [&] { EXPECT_EQ(image->color, purple); },
                     [&] { EXPECT_EQ(image->color, blue); }});
    cases.push_back({"text colour", AnimationHelper::AnimateTextColor(1, text, red, blue),
                     [&] { EXPECT_EQ(text->color, purple); },
                     [&] { EXPECT_EQ(text->color, blue); }});

    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TaskHandle h = o->StartTask(
            AnimationHelper::RunWithCallBack(std::move(c.task), nullptr));  // ends with the tween
        // Frame times of 1/60 s: after 29 more frames s is one half (within float rounding).
        app.RunFor(29.0 / 60);
        c.expectHalf();
        // Thirty frames of the tween remain and one more repeats the end, so 60 frames are ample.
        app.RunFor(1);
        c.expectEnd();
        EXPECT_FALSE(h.Running());
    }
}

TEST(AnimationHelper, OvershootReachesPositionsButRotationsAndColoursClamp) {
    App app;
    GameObject* o = World::Get().Create("o");
    auto* image = o->AddComponent<Image>();
    // Gives 1.5 at t = 1. The position follows it past the target, 10 * 1.5 = 15, but the rotation
    // stops at 90 and not 135, and the colour channels at 1. The three tweens can share one object
    // because each writes a different property.
    const Curve overshoot = [](float t) { return t * 1.5f; };
    o->StartTask(AnimationHelper::AnimateLocalPosition(1, o, {0, 0}, {10, 0}, overshoot));
    o->StartTask(AnimationHelper::AnimateLocalRotation(1, o, Quaternion::Euler({0, 0, 0}),
                                                       Quaternion::Euler({0, 0, 90}), overshoot));
    o->StartTask(
        AnimationHelper::AnimateImageColor(1, image, {0, 0, 0, 1}, {1, 1, 1, 1}, overshoot));
    app.RunFor(1.5);
    EXPECT_FLOAT_EQ(o->localPosition.x, 15);
    EXPECT_NEAR(o->LocalEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
}

TEST(AnimationHelper, ShakeGrowsThenSettlesExactlyOnTheStart) {
    App app;
    GameObject* o = World::Get().Create("o");
    const Vec3 start{0.3f, -1.7f, 2};
    const float amount = 0.4f, tremor = 37, phase = 0.9f;
    TaskHandle h = o->StartTask(
        AnimationHelper::ShakeLocalPosition(0.5f, o, start, {}, amount, tremor, phase));
    // A frame of 1/60 s over 0.5 s moves s by 1/30. The offset is scaled by s, so it starts small:
    // on x, sin(37/30 + 0.9) * 0.4 / 30 is about 0.011.
    const float s = 1.f / 30;  // the first frame of half a second
    EXPECT_NEAR(o->localPosition.x, start.x + std::sin(tremor * s + phase) * s * amount, 1e-5);
    EXPECT_NEAR(o->localPosition.y, start.y + std::cos(phase + tremor * s * 0.6f) * s * amount,
                1e-5);
    app.RunFor(0.45);
    EXPECT_NE(o->localPosition, start);
    app.RunFor(0.5);
    EXPECT_FALSE(h.Running());
    // At s = 1 the formula alone would leave sin(37.9) * 0.4, about 0.08 on x, so an exact match
    // needs the start itself to be set at the end.
    EXPECT_EQ(o->localPosition, start);
}

TEST(AnimationHelper, RunWithCallBackCallsOnceAtTheEnd) {
    App app;
    GameObject* o = World::Get().Create("o");
    int calls = 0;
    float last = -1;
    // The callback checks that the tween has already set 1, which proves the order. The second
    // RunFor goes well past the end, so a repeated call would be counted.
    o->StartTask(AnimationHelper::RunWithCallBack(
        AnimationHelper::Animate(0.5f, [&](float v) { last = v; }), [&] {
            EXPECT_EQ(last, 1) << "called before its task ended";
            ++calls;
        }));
    app.RunFor(0.4);
    EXPECT_EQ(calls, 0);
    app.RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST(AnimationHelper, ParallelEndsWhenItsLongestTaskEnds) {
    App app;
    GameObject* host = World::Get().Create("host");
    GameObject* a = World::Get().Create("a");
    GameObject* b = World::Get().Create("b");
    std::vector<Task> tasks;
    tasks.push_back(AnimationHelper::AnimateLocalPosition(0.25f, a, {0, 0}, {1, 0}));
    tasks.push_back(AnimationHelper::AnimateLocalPosition(0.5f, b, {0, 0}, {2, 0}));
    TaskHandle h = host->StartTask(AnimationHelper::AnimateParallel(host, std::move(tasks)));
    EXPECT_GT(a->localPosition.x, 0) << "every task starts at once";
    EXPECT_GT(b->localPosition.x, 0);
    // About 22 frames in all: a needed 15 and is done, while b needs 30 and keeps the parallel
    // running.
    app.RunFor(0.35);
    EXPECT_EQ(a->localPosition.x, 1);
    EXPECT_TRUE(h.Running());
    // Steps to the very frame in which b reaches its end, so the exact frame checks below do not
    // hang on rounding in RunFor. The bound ends the loop if b never arrives.
    for (int i = 0; i < 120 && b->localPosition.x != 2; ++i)
        app.Step();
    ASSERT_EQ(b->localPosition.x, 2);
    // b sets its end once more in the next frame, and the parallel sees it ended in the one after.
    app.Step();
    EXPECT_TRUE(h.Running());
    app.Step();
    EXPECT_FALSE(h.Running());

    // With no tasks there is nothing to wait for, so it ends within StartTask.
    TaskHandle empty = host->StartTask(AnimationHelper::AnimateParallel(host, {}));
    EXPECT_FALSE(empty.Running());
}

TEST(AnimationHelper, ParallelOnAHostThatGoesAwayEnds) {
    App app;
    // The parallel runs on runner, its tween on host. With one object for both, destroying it
    // would stop the parallel too, and the test would not show that it notices the loss of its
    // host.
    GameObject* runner = World::Get().Create("runner");
    GameObject* host = World::Get().Create("host");
    std::vector<Task> tasks;
    tasks.push_back(AnimationHelper::AnimateLocalScale(5, host, {1, 1, 1}, {2, 2, 2}));
    TaskHandle h = runner->StartTask(AnimationHelper::AnimateParallel(host, std::move(tasks)));
    app.RunFor(0.5);
    World::Get().Destroy(host);
    app.RunFor(0.1);
    EXPECT_FALSE(h.Running()) << "waits for ever on tasks its host stopped";
}

TEST(AnimationHelper, ATweenWhoseTargetWasDestroyedLeavesItAloneAndEndsOnTime) {
    App app;
    // The tasks live on runner, so they outlive target and its image, and each has to notice by
    // itself that its target is gone.
    GameObject* runner = World::Get().Create("runner");
    GameObject* target = World::Get().Create("target");
    auto* image = target->AddComponent<Image>();
    TaskHandle move =
        runner->StartTask(AnimationHelper::AnimateLocalPosition(1, target, {}, {1, 1}));
    TaskHandle tint =
        runner->StartTask(AnimationHelper::AnimateImageColor(1, image, {}, {0, 0, 0, 0}));
    TaskHandle shake =
        runner->StartTask(AnimationHelper::ShakeLocalPosition(1, target, {}, {}, 1, 10, 0));
    app.RunFor(0.3);
    World::Get().Destroy(target);
    app.RunFor(0.5);  // under the address sanitizer, a touch of the freed target fails here
    // After 0.8 s the tweens still keep to their duration of 1 s, though they have nothing left to
    // move. After 1.1 s they are over.
    EXPECT_TRUE(move.Running());
    app.RunFor(0.3);
    EXPECT_FALSE(move.Running());
    EXPECT_FALSE(tint.Running());
    EXPECT_FALSE(shake.Running());
}

TEST(AnimationHelper, NoTargetGivesATaskThatEndsAtOnce) {
    App app;
    GameObject* o = World::Get().Create("o");
    // The three calls cover an object, a component and the shake. Each task must already be over
    // when StartTask returns.
    EXPECT_FALSE(o->StartTask(AnimationHelper::AnimateLocalPosition(1, nullptr, {}, {})).Running());
    EXPECT_FALSE(o->StartTask(AnimationHelper::AnimateTextColor(1, nullptr, {}, {})).Running());
    EXPECT_FALSE(
        o->StartTask(AnimationHelper::ShakeLocalPosition(1, nullptr, {}, {}, 1, 1, 1)).Running());
}
