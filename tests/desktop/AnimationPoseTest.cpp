/*
 * Samples the pose that a trigger name and the seconds since it give, and checks when it differs
 * from rest. Poses come from static functions of name and time, so no object or clock is needed.
 */
#include "desktop/AnimationPose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using desktop::AnimationPose;

namespace {

// Rest means scale 1, offset 0, rotation 0 and alpha 1, within small tolerances for float
// rounding.
bool IsRest(const AnimationPose& p) {
    return std::fabs(p.scaleX - 1) < 1e-4f && std::fabs(p.scaleY - 1) < 1e-4f &&
           std::fabs(p.offsetX) < 1e-4f && std::fabs(p.offsetY) < 1e-4f &&
           std::fabs(p.rotation) < 1e-3f && std::fabs(p.alpha - 1) < 1e-4f;
}

TEST(AnimationPoseTest, EachTriggerMovesDuringItsAnimationAndSettles) {
    struct Case {
        const char* trigger;
        double during, after;
    };
    const Case cases[] = {{"Pressed", 0.1, 0.3},
                          {"NoMatches", 0.13, 0.7},
                          {"Falling", 0.3, 0.5},
                          {"GoalAchieved", 0.2, 0.5}};
    for (const auto& c : cases) {
        EXPECT_FALSE(IsRest(AnimationPose::For(c.trigger, c.during))) << c.trigger;
        EXPECT_TRUE(IsRest(AnimationPose::For(c.trigger, c.after))) << c.trigger;
    }
}

TEST(AnimationPoseTest, SuggestedMatchPulsesUntilReplacedAndResetRests) {
    bool moved = false;
    // A pulse may pass through rest at a single instant, so 3 to 8 seconds is sampled in tenths
    // and one moved pose is enough.
    for (double t = 0; t < 5; t += 0.1)
        moved |= !IsRest(AnimationPose::For("SuggestedMatch", t + 3));
    EXPECT_TRUE(moved);
    EXPECT_TRUE(IsRest(AnimationPose::For("Reset", 0.1)));
    EXPECT_TRUE(IsRest(AnimationPose::For("NoSuchTrigger", 0.1)));
}

TEST(AnimationPoseTest, CloseFadesOutAndOpeningFadesIn) {
    EXPECT_LT(AnimationPose::For("Close", 0.15).alpha, 1);
    // Close ends invisible instead of returning to rest.
    EXPECT_EQ(AnimationPose::For("Close", 0.4).alpha, 0);
    EXPECT_LT(AnimationPose::Opening(0).alpha, 0.01f);
    EXPECT_TRUE(IsRest(AnimationPose::Opening(0.5)));
}

}  // namespace
