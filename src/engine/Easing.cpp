/*
 * Maps t to an eased value with one closed formula per curve, keeping no state; each curve runs
 * from 0 to 1, and t is not clamped.
 */
#include "engine/Easing.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            // Overshoots before settling: it peaks near 1.1 at t of about 0.58.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::OutBounce: {
            const float n = 7.5625f, d = 2.75f;
            if (t < 1 / d)
                return n * t * t;
            if (t < 2 / d) {
                // Centres t on this arc's lowest point, so t = 0.5 gives 0.7656, just above the
                // 0.75 floor.
                t -= 1.5f / d;
                return n * t * t + 0.75f;
            }
            if (t < 2.5f / d) {
                t -= 2.25f / d;
                return n * t * t + 0.9375f;
            }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
