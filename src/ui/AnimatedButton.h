#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace ui {

// The game's button: a click plays "Pressed", fires `onClick` 0.1 s later and keeps the button
// blocked for 0.5 s, so that it reacts at most once per half second.
class AnimatedButton : public engine::Behaviour {
  public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    // A click fires `onClick` this long after it (until then its popup's other buttons take no
    // click) and blocks the button this long after that.
    static constexpr double kActionDelay = 0.1;
    static constexpr double kBlockAfterAction = 0.4;
    engine::Animator* animator = nullptr;
    bool blockInput = false;
    // What the click opens (a popup's template) when that has large art registered with
    // `engine::ArtForecast`: it is announced at the click, so that it is painted during the
    // action delay and not in the first frame that shows it.
    std::string opens;

    void Awake() override;
    void OnEnable() override { blockInput = false; }
    // A pointer click on the button (the window's pointer or the driver's `press`).
    // False when the click was not taken.
    bool Click();

  private:
    static engine::Task ClickSequence(AnimatedButton* self);
};

}  // namespace ui
