/*
 * Moves and fades a pooled text in a coroutine that advances once a frame and ends by returning
 * the object to its pool.
 */
#include "puzzle/FloatingScoreText.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace puzzle {

void FloatingScoreText::Rise() {
    gameObject->StartTask(Animate(this));
}

engine::Task FloatingScoreText::Animate(FloatingScoreText* self) {
    engine::GameObject* obj = self->gameObject;
    auto* text = obj->GetComponent<engine::Text>();
    // The rise is relative to this height, so the object must be placed before the animation
    // starts.
    const float startY = obj->localPosition.y;
    // A reused object is still transparent from its last fade.
    if (text)
        text->color.a = 1;
    for (float t = 0; t < kDuration;) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
        // A long last frame can pass kDuration; the cap stops the text at exactly kRise.
        const float p = std::min(1.f, t / kDuration);
        obj->localPosition.y = startY + kRise * p;
        // At t = 0.75 half of the fade has passed, so alpha is 0.5.
        if (text && t > kFadeDelay)
            text->color.a = 1 - std::min(1.f, (t - kFadeDelay) / (kDuration - kFadeDelay));
    }
    engine::ObjectPool::ReturnObject(obj);
}

}  // namespace puzzle
