/*
 * Keeps a bar's fill picture in step with its value and maximum.
 */
#include "cash/shared/SliderBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Image.h"

namespace cash {

void SliderBar::Set(double maximum, double current) {
    maxValue = maximum;
    value = current;
    if (fill)
        fill->fillAmount = Fraction();
}

float SliderBar::Fraction() const {
    // The negated test also catches a maximum that is NaN.
    if (!(maxValue > 0) || !std::isfinite(value))
        return 0;
    return static_cast<float>(std::clamp(value / maxValue, 0.0, 1.0));
}

}  // namespace cash
