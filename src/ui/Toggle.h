#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace ui {

// An option of a group of toggles (the toggles that share a parent): pressing it turns it on
// and the others of its group off. Its "Checkmark" shows while it is on; each change of its
// state is told to `onValueChanged`.
class Toggle : public engine::Behaviour {
  public:
    bool isOn = false;
    engine::GameObject* checkmark = nullptr;
    std::vector<std::function<void(bool)>> onValueChanged;
    // Asked when the toggle is pressed; false leaves it as it is (the owner says why).
    std::function<bool()> mayTurnOn;

    // Sets the state; turning it on turns the other toggles of the group off. Listeners hear of
    // every change (the ones turned off first).
    void SetIsOn(bool on);

    // A pressable toggle named `name` (the driver presses it by that name) under `parent`, with
    // an option card picture and its checkmark.
    static Toggle* Create(engine::GameObject* parent, const std::string& name, engine::Vec2 size,
                          engine::Vec2 position);

  private:
    void Change(bool on);
};

}  // namespace ui
