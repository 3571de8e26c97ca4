/*
 * Moves an object along a sine wave around the position stored in `Start`.
 */
#include "ui/Bobbing.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace ui {

void Bobbing::Start() {
    rest_ = gameObject->localPosition;
}

void Bobbing::Update() {
    // With the default period, 0.4 s is a quarter cycle: the sine is 1 and the object stands
    // `height` above rest.
    const double phase = 2 * std::numbers::pi * engine::Time::Now() / period;
    gameObject->localPosition = rest_;
    gameObject->localPosition.y += height * static_cast<float>(std::sin(phase));
}

}  // namespace ui
