/*
 * Interpolates floats over time for the current thread. Value appends a tween, and Move builds on
 * it with a 0 to 1 tween whose callback places an object; Tick then advances the list and fires
 * the callbacks. Cancelling only marks a tween dead, and Tick erases the dead ones after its walk,
 * so indices hold while callbacks run.
 */
#include "engine/Tweens.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {
thread_local Tweens* current = nullptr;
}

Tweens::Tweens() {
    current = this;
}
Tweens::~Tweens() {
    // A newer instance may have taken over the pointer, which must then stay.
    if (current == this)
        current = nullptr;
}
Tweens& Tweens::Get() {
    return *current;
}

int Tweens::Value(float from, float to, float duration, std::function<void(float)> onUpdate,
                  Ease ease, uint64_t owner) {
    Tween t{nextId_++, owner, from, to, duration, 0, ease, std::move(onUpdate), nullptr};
    tweens_.push_back(std::move(t));
    return tweens_.back().id;
}

int Tweens::Move(GameObject* obj, Vec3 to, float duration, Ease ease) {
    // The start position is captured now, but the object is looked up by id on each update, so one
    // destroyed meanwhile is skipped instead of reached through a stale pointer.
    Vec3 from = obj->Position();
    uint64_t id = obj->Id();
    return Value(
        0, 1, duration,
        [id, from, to](float v) {
            if (GameObject* o = World::Get().FindById(id))
                o->SetPosition(Vec3::Lerp(from, to, v));
        },
        ease, id);
}

void Tweens::OnComplete(int id, std::function<void()> onComplete) {
    for (auto& t : tweens_)
        if (t.id == id) {
            t.onComplete = std::move(onComplete);
            return;
        }
}

void Tweens::Cancel(int id) {
    for (auto& t : tweens_)
        if (t.id == id)
            t.dead = true;
}

bool Tweens::IsTweening(int id) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const Tween& t) { return t.id == id && !t.dead; });
}

void Tweens::CancelOwnedBy(uint64_t owner) {
    for (auto& t : tweens_)
        if (t.owner == owner)
            t.dead = true;
}

void Tweens::Tick(float dt) {
    // Callbacks may start or cancel tweens: walk by index over the tweens present now.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        if (tweens_[i].dead)
            continue;
        Tween& t = tweens_[i];
        t.elapsed += dt;
        // A zero or negative duration finishes on the first tick. The small margin absorbs
        // rounding in the sum: 0.5 s at 1/60 s a tick ends on tick 30.
        float p = !(t.duration > 0) || t.elapsed >= t.duration - 1e-6
                      ? 1.f
                      : static_cast<float>(t.elapsed / t.duration);
        float v = t.from + (t.to - t.from) * Evaluate(t.ease, p);
        if (t.onUpdate) {
            // Moved out for the call, as the vector may grow inside the callback; index i
            // still names this tween afterwards, since tweens are only erased after the walk.
            auto update = std::move(t.onUpdate);
            update(v);
            tweens_[i].onUpdate = std::move(update);
        }
        // The update may have cancelled its own tween, and then completion must not fire.
        if (p >= 1 && !tweens_[i].dead) {
            // Marked before the callback runs, so IsTweening is already false inside it.
            tweens_[i].dead = true;
            auto done = std::move(tweens_[i].onComplete);
            if (done)
                done();
        }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

}  // namespace engine
