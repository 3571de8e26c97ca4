#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
class Image;
class Material;
class RectTransform;
class Text;
}  // namespace engine

namespace shell {

// Stateless tweens as tasks: each returned task is started on a scene object by the caller and
// resumes once per frame until its tween ends. Every property tween runs on Animate. Targets are
// looked up each frame, so a tween whose target was destroyed leaves it alone and still ends on
// time. Arguments are taken by value when the operation is called: later changes by the caller
// do not reach a running tween.
class AnimationHelper {
  public:
    // Receives the shaped value of t each frame.
    using LerpFunction = std::function<void(float)>;
    // The seconds one frame adds; empty: the frame loop's step.
    using FrameTime = std::function<float()>;

    // Walks t from `tInitialValue` in `tDirection` by frame time / `duration` per frame and hands
    // curve(clamp(t, 0, 1)) to `lerpFunction` (no curve: the straight line). The frame in which t
    // passes an end sets that end; one more frame sets it again and ends. A t outside [0, 1] at
    // the start sets that end at once and ends without waiting; a duration of 0 sets the end in
    // the first frame and ends in the next.
    static engine::Task Animate(float duration, LerpFunction lerpFunction, engine::Curve curve = {},
                                float tInitialValue = 0, float tDirection = 1,
                                FrameTime frameTime = {});

    // Property tweens: start + s × (end − start) for shaped value s; positions, scales and angles
    // follow an overshooting curve, rotations and colours clamp s to [0, 1].
    static engine::Task AnimateLocalPosition(float duration, engine::GameObject* transform,
                                             engine::Vec3 startPos, engine::Vec3 endPos,
                                             engine::Curve curve = {});
    static engine::Task AnimateGlobalPosition(float duration, engine::GameObject* transform,
                                              engine::Vec3 startPos, engine::Vec3 endPos,
                                              engine::Curve curve = {});
    // The element's anchored position: its centre relative to its parent's centre.
    static engine::Task AnimateAnchoredPosition(float duration, engine::RectTransform* rect,
                                                engine::Vec2 startPos, engine::Vec2 endPos,
                                                engine::Curve curve = {});
    static engine::Task AnimateLocalScale(float duration, engine::GameObject* transform,
                                          engine::Vec3 startScale, engine::Vec3 endScale,
                                          engine::Curve curve = {});
    // Euler angles in degrees, blended componentwise (no shortest-path wrap).
    static engine::Task AnimateLocalEulerAngles(float duration, engine::GameObject* transform,
                                                engine::Vec3 startAngle, engine::Vec3 endAngle,
                                                engine::Curve curve = {});
    static engine::Task AnimateGlobalEulerAngles(float duration, engine::GameObject* transform,
                                                 engine::Vec3 startAngle, engine::Vec3 endAngle,
                                                 engine::Curve curve = {});
    // Normalised linear blend of the two quaternions.
    static engine::Task AnimateLocalRotation(float duration, engine::GameObject* transform,
                                             engine::Quaternion startRotation,
                                             engine::Quaternion endRotation,
                                             engine::Curve curve = {});
    static engine::Task AnimateGlobalRotation(float duration, engine::GameObject* transform,
                                              engine::Quaternion startRotation,
                                              engine::Quaternion endRotation,
                                              engine::Curve curve = {});
    static engine::Task AnimateMaterialColor(float duration, engine::Material* material,
                                             std::string propertyName, engine::Color startColor,
                                             engine::Color endColor, engine::Curve curve = {});
    static engine::Task AnimateImageColor(float duration, engine::Image* image,
                                          engine::Color startColor, engine::Color endColor,
                                          engine::Curve curve = {});
    static engine::Task AnimateTextColor(float duration, engine::Text* text,
                                         engine::Color startColor, engine::Color endColor,
                                         engine::Curve curve = {});

    // A shake that grows with the shaped value s: local position = startPos + (sin(tremor × s +
    // phase), cos(phase + tremor × s × 0.6), 0) × s × amount; then 0.05 s back to startPos.
    static engine::Task ShakeLocalPosition(float duration, engine::GameObject* transform,
                                           engine::Vec3 startPos, engine::Curve curve, float amount,
                                           float tremor, float phase);

    // Runs `enumerator` to its end, then calls `whenDone` once.
    static engine::Task RunWithCallBack(engine::Task enumerator, std::function<void()> whenDone);

    // Starts every task of the list at once on `host` and ends when all have ended (or when the
    // host stopped them); an empty list ends at once.
    static engine::Task AnimateParallel(engine::GameObject* host,
                                        std::vector<engine::Task> enumerators);
};

}  // namespace shell
