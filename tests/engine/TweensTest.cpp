/*
 * Checks the easing curves by themselves, then drives tweens frame by frame through an App.
 * Starting a tween returns an id, which is used to attach a completion callback, ask whether it
 * still runs or cancel it. Updates come only from later frames, so OnComplete can be attached
 * after the start even when the duration is zero.
 */
#include "engine/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/App.h"
#include "engine/World.h"

using namespace engine;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The curves are listed by hand, so a new one is covered only once it is added here.
    const Ease all[] = {Ease::Linear,  Ease::InQuad,   Ease::OutQuad, Ease::InOutQuad,
                        Ease::InCubic, Ease::OutCubic, Ease::OutBack, Ease::OutBounce};
    for (Ease e : all) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6) << static_cast<int>(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6) << static_cast<int>(e);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.f);   // overshoots on the way
    EXPECT_FLOAT_EQ(Evaluate(Curve{}, 0.3f), 0.3f);  // no curve: the straight line
}

TEST(Tweens, ValueReachesItsEndInTheFrameItsDurationEndsAndCompletesOnce) {
    App app;
    std::vector<float> values;
    int completed = 0;
    int id = Tweens::Get().Value(10, 20, 1.0f, [&](float v) { values.push_back(v); });
    Tweens::Get().OnComplete(id, [&] { ++completed; });
    // These 59 frames stop just short of the end. Sixty steps of 1/60 may add up to slightly less
    // than 1, and the tween must still finish in the 60th.
    app.RunFor(59.0 / 60);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Tweens::Get().IsTweening(id));
    app.Step();
    EXPECT_EQ(completed, 1) << "a one-second tween took more than 60 frames";
    ASSERT_EQ(values.size(), 60u);
    // The first update comes after one frame, not at the start value: 10 + 10 * 1/60.
    EXPECT_FLOAT_EQ(values.front(), 10 + 10.f / 60);
    EXPECT_FLOAT_EQ(values.back(), 20);
    app.RunFor(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(values.size(), 60u);
    EXPECT_FALSE(Tweens::Get().IsTweening(id));
}

TEST(Tweens, CancelStopsUpdatesWithoutCompleting) {
    App app;
    int updates = 0, completed = 0;
    int id = Tweens::Get().Value(0, 1, 0.5f, [&](float) { ++updates; });
    Tweens::Get().OnComplete(id, [&] { ++completed; });
    app.RunFor(0.1);
    Tweens::Get().Cancel(id);
    const int before = updates;
    // Longer than the 0.4 s that were left, so a tween still alive would have updated and
    // completed by now.
    app.RunFor(1);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::Get().Count(), 0u);
}

TEST(Tweens, ZeroOrNaNDurationEndsInTheFirstFrame) {
    App app;
    for (float d : {0.f, -1.f, std::nanf("")}) {
        // Lies outside the tween's range of 0 to 5, so it can't pass for an update. The callbacks
        // hold references to these loop variables, so the tween must end before the iteration
        // does.
        float last = -1;
        int completed = 0;
        int id = Tweens::Get().Value(0, 5, d, [&](float v) { last = v; });
        Tweens::Get().OnComplete(id, [&] { ++completed; });
        app.Step();
        EXPECT_FLOAT_EQ(last, 5) << d;
        EXPECT_EQ(completed, 1) << d;
    }
}

TEST(Tweens, MoveOfADestroyedObjectEndsSilently) {
    App app;
    GameObject* o = World::Get().Create("o");
    int completed = 0;
    int id = Tweens::Get().Move(o, {10, 0, 0}, 1.0f, Ease::OutQuad);
    Tweens::Get().OnComplete(id, [&] { ++completed; });
    app.RunFor(0.5);
    // Halfway through, OutQuad has covered 0.75 of the way, about 7.5, where a straight line would
    // be at about 5.
    EXPECT_GT(o->localPosition.x, 5);
    World::Get().Destroy(o);
    app.RunFor(1);
    EXPECT_FALSE(Tweens::Get().IsTweening(id));
    EXPECT_EQ(completed, 0);
}

TEST(Tweens, CallbacksMayStartAndCancelTweens) {
    App app;
    std::vector<int> order;
    int second = 0;
    int first = Tweens::Get().Value(0, 1, 0, [&](float) {
        order.push_back(1);
        // Captured by reference, since second gets its id only after this tween is created; the
        // callback first runs in the Step below.
        Tweens::Get().Cancel(second);
        for (int i = 0; i < 20; ++i)  // grows the list while it is walked
            Tweens::Get().Value(0, 1, 1, [&](float) { order.push_back(3); });
    });
    second = Tweens::Get().Value(0, 1, 1, [&](float) { order.push_back(2); });
    app.Step();
    // The cancelled tween got no update, though it was due later in this same frame, and the
    // twenty new ones wait for the next frame, which brings the total to 21.
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_FALSE(Tweens::Get().IsTweening(first));
    app.Step();
    EXPECT_EQ(order.size(), 21u);
}
