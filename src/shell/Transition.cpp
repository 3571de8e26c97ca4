/*
 * Builds an overlay object for one scene change and runs the change as a task on it. Start creates
 * the object, marks it to outlive the load and starts Run, which fades out, loads, waits a frame,
 * fades in and destroys the object. With fromDark the first fade is skipped and the overlay begins
 * opaque.
 */
#include "shell/Transition.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace shell {

void Transition::LoadLevel(const std::string& level, double duration, Color fadeColor) {
    Start(level, duration, fadeColor, false);
}

void Transition::LoadFirstLevel(const std::string& level, double duration, Color fadeColor) {
    Start(level, duration, fadeColor, true);
}

void Transition::Start(const std::string& level, double duration, Color fadeColor, bool fromDark) {
    // Checked before anything is created, so an unknown name leaves no overlay behind.
    if (!World::HasScene(level)) {
        Log::Error("unknown scene: " + level);
        return;
    }
    GameObject* root = World::Get().Create("Transition");
    World::Get().DontDestroyOnLoad(root);
    GameObject* canvasObject = root->CreateChild("TransitionCanvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    GameObject* overlayObject = canvasObject->CreateChild("Overlay");
    overlayObject->AddComponent<RectTransform>(Vec2{0, 0}, true);
    auto* image = overlayObject->AddComponent<Image>();
    image->color = fadeColor;
    image->color.a = fromDark ? 1 : 0;
    auto* transition = root->AddComponent<Transition>();
    transition->overlay = image;
    root->StartTask(Run(transition, level, duration, fromDark));
}

// The name is taken by value: the task goes on after the caller's string may be gone.
Task Transition::Run(Transition* self, std::string level, double duration, bool fromDark) {
    const float shown = 1.0f;
    if (!fromDark)
        co_await Fade(self->overlay, 0, shown, duration / 2);
    World::Get().LoadScene(level);
    // The scene is built at the end of this frame.
    co_await NextFrame();
    co_await Fade(self->overlay, shown, 0, duration / 2);
    World::Get().Destroy(self->gameObject);
}

Task Transition::Fade(Image* image, float from, float to, double time) {
    image->color.a = from;
    for (double t = 0; t < time;) {
        co_await NextFrame();
        t += Time::DeltaTime();
        // Clamped because the last frame can overshoot: with time 0.5 and t 0.52 the factor is 1,
        // not 1.04.
        image->color.a = from + (to - from) * static_cast<float>(std::min(1.0, t / time));
    }
    // Needed for a time of 0 or less, where the loop body does not run.
    image->color.a = to;
}

}  // namespace shell
