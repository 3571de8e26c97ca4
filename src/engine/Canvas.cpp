#include "engine/Canvas.h"

#include <cmath>

namespace engine {

float Canvas::ScaleFactor(int w, int h) const {
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;  // no screen yet (minimised window): unscaled rather than NaN
    // Blend the two fits in log space, as canvas scalers do.
    float lw = std::log2(static_cast<float>(w) / referenceResolution.x);
    float lh = std::log2(static_cast<float>(h) / referenceResolution.y);
    return std::pow(2.f, lw + (lh - lw) * match);
}

Vec2 Canvas::Size(int w, int h) const {
    float s = ScaleFactor(w, h);
    return {static_cast<float>(w) / s, static_cast<float>(h) / s};
}

}  // namespace engine
