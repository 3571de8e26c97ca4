#pragma once
#include <functional>

namespace engine {

// Easing curves for tweens, evaluated at t in [0, 1].
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutBack, OutBounce };
float Evaluate(Ease ease, float t);

// An animation curve: any function of t; an empty curve is the straight line.
using Curve = std::function<float(float)>;
inline float Evaluate(const Curve& curve, float t) {
    return curve ? curve(t) : t;
}
inline Curve CurveOf(Ease ease) {
    return [ease](float t) { return Evaluate(ease, t); };
}

}  // namespace engine
