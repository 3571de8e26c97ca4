#pragma once
#include "engine/Component.h"

namespace engine {
class Image;
}

namespace cash {

// A bar with a maximum and a value: its fill picture shows value / maximum, kept within 0…1.
class SliderBar : public engine::Component {
  public:
    engine::Image* fill = nullptr;
    double maxValue = 1;
    double value = 0;

    void Set(double maximum, double current);
    // The shown part, 0…1 (0 for a maximum of 0 or less).
    float Fraction() const;
};

}  // namespace cash
