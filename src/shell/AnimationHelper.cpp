/*
 * Runs tweens through one loop: Animate advances a progress value by frame time, shapes it with
 * the curve and hands it to a setter. The property tweens differ only in their setter; Tween turns
 * away a null target and OnTarget wraps the setter in a check by object id. Targets are kept as
 * raw pointers next to that id, so a pointer is followed only after the id has been checked.
 * ShakeLocalPosition chains two tweens, and AnimateParallel starts its tasks on a host and waits
 * on a count they share.
 */
#include "shell/AnimationHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"

using engine::Color;
using engine::Curve;
using engine::GameObject;
using engine::Quaternion;
using engine::Task;
using engine::Vec2;
using engine::Vec3;

namespace shell {

namespace {

// Frame-time sums that reach an end exactly (four steps of 0.25) may land a rounding error
// short of it; within this distance t has reached the end.
constexpr double kEndTolerance = 1e-6;

// std::lerp is exact at both ends, so a finished tween sits exactly on its end value.
Vec3 Lerp(Vec3 a, Vec3 b, float s) {
    // s is not clamped: from 0 to 10, s = 1.1 gives 11, which lets an overshooting curve pass the
    // end value.
    return {std::lerp(a.x, b.x, s), std::lerp(a.y, b.y, s), std::lerp(a.z, b.z, s)};
}
Vec2 Lerp(Vec2 a, Vec2 b, float s) {
    return {std::lerp(a.x, b.x, s), std::lerp(a.y, b.y, s)};
}
Color Blend(Color a, Color b, float s) {
    // Clamped because a curve may overshoot; each channel stays between its two end values.
    s = engine::Clamp01(s);
    return {std::lerp(a.r, b.r, s), std::lerp(a.g, b.g, s), std::lerp(a.b, b.b, s),
            std::lerp(a.a, b.a, s)};
}

// The id of the object a target lives on; 0 for a component that is on no object.
uint64_t IdOf(const GameObject* obj) {
    return obj ? obj->Id() : 0;
}
uint64_t IdOf(const engine::Component* c) {
    return c ? IdOf(c->gameObject) : 0;
}
// Whether the target may still be touched.
bool Alive(uint64_t id) {
    // Id 0 has no object to look up and counts as alive, so whoever starts the tween must keep
    // such a target alive until it ends.
    return id == 0 || engine::World::Get().FindById(id) != nullptr;
}

// A setter that acts on `target` only while the object it lives on exists.
template <typename T, typename Set>
AnimationHelper::LerpFunction OnTarget(T* target, Set set) {
    // The id is read now, while the target exists; asking the pointer for it in a later frame
    // could touch a destroyed object.
    return [target, id = IdOf(target), set](float s) {
        if (Alive(id))
            set(*target, s);
    };
}

// The tween of one property: nothing to do without a target.
template <typename T, typename Set>
Task Tween(float duration, T* target, Curve curve, const char* what, Set set) {
    // Tween is a plain function, not a coroutine: a null target is logged at the call itself, and
    // the caller gets an empty task.
    if (!target) {
        engine::Log::Error(std::string("AnimationHelper: ") + what + " without a target");
        return Task{};
    }
    return AnimationHelper::Animate(duration, OnTarget(target, set), std::move(curve), 0, 1);
}

}  // namespace

Task AnimationHelper::Animate(float duration, LerpFunction lerpFunction, Curve curve,
                              float tInitialValue, float tDirection, FrameTime frameTime) {
    // With the straight line filled in here, the calls below need no check for an unset curve.
    if (!curve)
        curve = [](float t) { return t; };
    // In double: float steps summed in float fall short of the end they should reach.
    double t = std::isnan(tInitialValue) ? 0 : tInitialValue;
    while (true) {
        // Both end tests are strict, so a forward tween can start at exactly 0 and a backward one
        // at exactly 1. With duration 1 and frames of 0.25, the passes set 0.25, 0.5, 0.75 and 1;
        // the fifth finds t past 1, sets 1 again and ends.
        if (t < 0) {
            lerpFunction(curve(0));
            co_return;
        }
        if (t > 1) {
            lerpFunction(curve(1));
            co_return;
        }
        const double dt = frameTime ? frameTime() : engine::Time::DeltaTime();
        // The sign picks the end and the size scales the speed: direction 2 with a frame of 0.25
        // and duration 1 adds 0.5. It must not be 0 with a positive duration, or t never moves and
        // the task does not end. The jump of 2 is wider than the range 0 to 1, so it lands past
        // the end from any t inside it.
        const double direction = tDirection;
        // A duration of 0 (or less, or NaN) jumps to the end in the direction of travel.
        t += duration > 0 ? dt / duration * direction : (direction < 0 ? -2 : 2);
        // Reaching the end is not enough, as the tests at the top want t beyond it: 0.9999995 is
        // lifted to 1.000001, so the next pass ends the tween.
        if (direction > 0 && t >= 1 - kEndTolerance)
            t = std::max(t, 1 + kEndTolerance);
        else if (direction < 0 && t <= kEndTolerance)
            t = std::min(t, -kEndTolerance);
        // Clamped before the curve, which therefore never sees a t outside 0 to 1; a long frame
        // that takes t to 1.25 still gives curve(1).
        lerpFunction(curve(static_cast<float>(std::clamp(t, 0.0, 1.0))));
        co_await engine::NextFrame();
    }
}

Task AnimationHelper::AnimateLocalPosition(float duration, GameObject* transform, Vec3 startPos,
                                           Vec3 endPos, Curve curve) {
    // The setter copies both positions, since it runs in frames after this call has returned.
    return Tween(duration, transform, std::move(curve), "AnimateLocalPosition",
                 [startPos, endPos](GameObject& o, float s) {
                     o.localPosition = Lerp(startPos, endPos, s);
                 });
}

Task AnimationHelper::AnimateGlobalPosition(float duration, GameObject* transform, Vec3 startPos,
                                            Vec3 endPos, Curve curve) {
    // Goes through SetPosition, as writing localPosition would take the global values as relative
    // to the parent.
    return Tween(
        duration, transform, std::move(curve), "AnimateGlobalPosition",
        [startPos, endPos](GameObject& o, float s) { o.SetPosition(Lerp(startPos, endPos, s)); });
}

Task AnimationHelper::AnimateAnchoredPosition(float duration, engine::RectTransform* rect,
                                              Vec2 startPos, Vec2 endPos, Curve curve) {
    return Tween(duration, rect, std::move(curve), "AnimateAnchoredPosition",
                 [startPos, endPos](engine::RectTransform& r, float s) {
                     // A component on no object has id 0 and passes the check in OnTarget, so the
                     // object is tested here.
                     if (!r.gameObject)
                         return;
                     const Vec2 p = Lerp(startPos, endPos, s);
                     // Only x and y are written; z keeps whatever value it has.
                     r.gameObject->localPosition.x = p.x;
                     r.gameObject->localPosition.y = p.y;
                 });
}

Task AnimationHelper::AnimateLocalScale(float duration, GameObject* transform, Vec3 startScale,
                                        Vec3 endScale, Curve curve) {
    return Tween(duration, transform, std::move(curve), "AnimateLocalScale",
                 [startScale, endScale](GameObject& o, float s) {
                     // From scale 0 to 1, a curve value of 1.1 shows the object at 1.1 until the
                     // curve comes back.
                     o.localScale = Lerp(startScale, endScale, s);
                 });
}

Task AnimationHelper::AnimateLocalEulerAngles(float duration, GameObject* transform,
                                              Vec3 startAngle, Vec3 endAngle, Curve curve) {
    return Tween(duration, transform, std::move(curve), "AnimateLocalEulerAngles",
                 [startAngle, endAngle](GameObject& o, float s) {
                     // From 350 to 10 degrees the blend goes back through 180 at s = 0.5, not
                     // forward across 360; pass 370 as the end for the short way.
                     o.SetLocalEulerAngles(Lerp(startAngle, endAngle, s));
                 });
}

Task AnimationHelper::AnimateGlobalEulerAngles(float duration, GameObject* transform,
                                               Vec3 startAngle, Vec3 endAngle, Curve curve) {
    return Tween(duration, transform, std::move(curve), "AnimateGlobalEulerAngles",
                 [startAngle, endAngle](GameObject& o, float s) {
                     // The angles are blended before the quaternion is made: 0 to 360 stays a full
                     // turn, while a blend of the two end rotations, which are the same, would not
                     // move.
                     o.SetRotation(Quaternion::Euler(Lerp(startAngle, endAngle, s)));
                 });
}

Task AnimationHelper::AnimateLocalRotation(float duration, GameObject* transform,
                                           Quaternion startRotation, Quaternion endRotation,
                                           Curve curve) {
    return Tween(duration, transform, std::move(curve), "AnimateLocalRotation",
                 [startRotation, endRotation](GameObject& o, float s) {
                     // With s clamped, a curve value of 1.1 holds the end rotation instead of
                     // turning past it.
                     o.localRotation =
                         Quaternion::LerpNormalized(startRotation, endRotation, engine::Clamp01(s));
                 });
}

Task AnimationHelper::AnimateGlobalRotation(float duration, GameObject* transform,
                                            Quaternion startRotation, Quaternion endRotation,
                                            Curve curve) {
    return Tween(duration, transform, std::move(curve), "AnimateGlobalRotation",
                 [startRotation, endRotation](GameObject& o, float s) {
                     o.SetRotation(Quaternion::LerpNormalized(startRotation, endRotation,
                                                              engine::Clamp01(s)));
                 });
}

Task AnimationHelper::AnimateMaterialColor(float duration, engine::Material* material,
                                           std::string propertyName, Color startColor,
                                           Color endColor, Curve curve) {
    return Tween(
        duration, material, std::move(curve), "AnimateMaterialColor",
        [name = std::move(propertyName), startColor, endColor](engine::Material& m, float s) {
            // The setter owns the property name, because it needs it each frame after the call is
            // over.
            m.SetColor(name, Blend(startColor, endColor, s));
        });
}

Task AnimationHelper::AnimateImageColor(float duration, engine::Image* image, Color startColor,
                                        Color endColor, Curve curve) {
    return Tween(duration, image, std::move(curve), "AnimateImageColor",
                 [startColor, endColor](engine::Image& i, float s) {
                     // Alpha is blended with the other channels, so two colours that differ only
                     // in alpha make a fade.
                     i.color = Blend(startColor, endColor, s);
                 });
}

Task AnimationHelper::AnimateTextColor(float duration, engine::Text* text, Color startColor,
                                       Color endColor, Curve curve) {
    return Tween(duration, text, std::move(curve), "AnimateTextColor",
                 [startColor, endColor](engine::Text& t, float s) {
                     t.color = Blend(startColor, endColor, s);
                 });
}

Task AnimationHelper::ShakeLocalPosition(float duration, GameObject* transform, Vec3 startPos,
                                         Curve curve, float amount, float tremor, float phase) {
    if (!transform) {
        engine::Log::Error("AnimationHelper: ShakeLocalPosition without a target");
        co_return;
    }
    // Taken before the first wait: the object may be destroyed during the shake, and its pointer
    // could not be asked then.
    const uint64_t id = transform->Id();
    co_await Animate(duration,
                     OnTarget(transform,
                              [startPos, amount, tremor, phase](GameObject& o, float s) {
                                  // The factor s makes the offset grow from 0: with amount 10 it
                                  // is at most 5 on each axis at s = 0.5 and 10 at s = 1. The
                                  // angles are in radians, and y swings at 0.6 of the rate of x,
                                  // so the two drift apart.
                                  const float x = std::sin(tremor * s + phase) * s * amount;
                                  const float y = std::cos(phase + tremor * s * 0.6f) * s * amount;
                                  o.localPosition = startPos + Vec3{x, y, 0};
                              }),
                     std::move(curve), 0, 1);
    // Animate also ends normally when the target is gone, so this test must come before
    // localPosition is read below.
    if (!Alive(id))
        co_return;
    // The shake stops at its widest on the straight line: amount 10 with tremor and phase 0 ends
    // 10 above startPos. The way back therefore begins where the object stands now.
    co_await AnimateLocalPosition(0.05f, transform, transform->localPosition, startPos);
}

Task AnimationHelper::RunWithCallBack(Task enumerator, std::function<void()> whenDone) {
    // The callback is reached only if the inner task ends; when the host stops this task first, it
    // is not called.
    co_await enumerator;
    if (whenDone)
        whenDone();
}

Task AnimationHelper::AnimateParallel(GameObject* host, std::vector<Task> enumerators) {
    if (!host) {
        engine::Log::Error("AnimationHelper: AnimateParallel without a host");
        co_return;
    }
    // Shared with the callbacks, since the started tasks can outlive this one if it is stopped; a
    // plain local would be gone when they count down.
    auto counter = std::make_shared<int>(0);
    std::vector<engine::TaskHandle> handles;
    for (auto& enumerator : enumerators) {
        // Counted before the start, so a task that ends inside StartTask brings the count back to
        // 0, not below it.
        ++*counter;
        handles.push_back(
            host->StartTask(RunWithCallBack(std::move(enumerator), [counter] { --*counter; })));
    }
    // Tasks the host stopped (destroyed or deactivated) never count down: stop waiting for them.
    auto anyRunning = [&handles] {
        for (const auto& h : handles)
            if (h.Running())
                return true;
        return false;
    };
    // Both conditions are needed: if one of three tasks was stopped, the count stays at 1 after
    // the others end, and only the handles show that nothing is left to wait for.
    while (*counter > 0 && anyRunning())
        co_await engine::NextFrame();
}

}  // namespace shell
