/*
 * Works out poses as pure functions of a trigger name and the elapsed seconds. Nothing is kept
 * between calls, so the same time gives the same pose in whatever order it is asked for. For picks
 * a curve by name, while Opening is a separate curve for popups.
 */
#include "desktop/AnimationPose.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
constexpr float kPi = 3.14159265358979f;

// 0 → 1 → 0 over `duration` (a smooth bump).
float Bump(double t, double duration) {
    if (t <= 0 || t >= duration)
        return 0;
    return std::sin(static_cast<float>(t / duration) * kPi);
}

// An ease-out with overshoot (back easing), t in 0..1.
float EaseOutBack(float t) {
    const float c1 = 1.70158f, c3 = c1 + 1;
    // The exponents are whole numbers, so pow accepts the negative base t - 1; the curve starts at
    // 0 and ends at 1.
    return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
}
}  // namespace

AnimationPose AnimationPose::For(const std::string& trigger, double t) {
    AnimationPose p;
    if (t < 0)
        return p;
    const float ft = static_cast<float>(t);
    if (trigger == "Pressed") {
        float k = 1 - 0.12f * Bump(t, 0.2);
        p.scaleX = p.scaleY = k;
    } else if (trigger == "SuggestedMatch") {
        // Pulses until another trigger replaces it.
        float k = 1 + 0.09f * (0.5f - 0.5f * std::cos(ft * 2 * kPi / 0.8f));
        p.scaleX = p.scaleY = k;
    } else if (trigger == "NoMatches") {
        if (t < 0.6) {
            float decay = 1 - ft / 0.6f;
            p.offsetX = 0.1f * decay * std::sin(ft * 2 * kPi * 7);
            p.rotation = 6 * decay * std::sin(ft * 2 * kPi * 5);
        }
    } else if (trigger == "Falling") {
        if (t < 0.15) {
            float k = Bump(t, 0.3);
            p.scaleX = 1 - 0.08f * k;
            p.scaleY = 1 + 0.1f * k;
        } else if (t < 0.45) {
            float k = Bump(t - 0.15, 0.3);
            p.scaleX = 1 + 0.14f * k;
            p.scaleY = 1 - 0.16f * k;
            p.offsetY = -0.08f * k;
        }
    } else if (trigger == "GoalAchieved") {
        float k = Bump(t, 0.45);
        p.scaleX = p.scaleY = 1 + 0.35f * k;
        p.rotation = 10 * k * std::sin(ft * 2 * kPi * 3);
    } else if (trigger == "Close") {
        // The clamp holds the end pose, scale 0.7 and alpha 0, after 0.3 s; the other one-shot
        // triggers return to neutral.
        float k = std::clamp(ft / 0.3f, 0.f, 1.f);
        p.scaleX = p.scaleY = 1 - 0.3f * k * k;
        p.alpha = 1 - k;
    }
    return p;
}

AnimationPose AnimationPose::Opening(double t) {
    AnimationPose p;
    float k = std::clamp(static_cast<float>(t) / 0.3f, 0.f, 1.f);
    p.scaleX = p.scaleY = 0.7f + 0.3f * EaseOutBack(k);
    // Full opacity comes at k = 0.5, 0.15 s in, before the growth ends.
    p.alpha = std::min(1.f, k * 2);
    return p;
}

}  // namespace desktop
