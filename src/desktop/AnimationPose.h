#pragma once
#include <string>

namespace desktop {

// How an animation trigger changes the look of an object `elapsed` seconds after it was set:
// a scale about the object's centre, an offset in units of the object's own size, a rotation
// and an alpha factor. Unknown triggers and "Reset" leave the object as it is.
struct AnimationPose {
    float scaleX = 1, scaleY = 1;
    float offsetX = 0, offsetY = 0;  // fractions of the object's width/height, y up
    float rotation = 0;              // degrees, counter-clockwise
    float alpha = 1;

    // "Pressed" (dip), "SuggestedMatch" (pulse while it lasts), "NoMatches" (shake), "Falling"
    // (stretch then squash on landing), "GoalAchieved" (pop), "Close" (shrink and fade out).
    static AnimationPose For(const std::string& trigger, double elapsed);
    // The opening of a popup: grows from 0.7 with an overshoot and fades in.
    static AnimationPose Opening(double elapsed);
};

}  // namespace desktop
