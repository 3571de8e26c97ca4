/*
 * Makes sibling toggles behave as one choice: a press goes through `mayTurnOn` to `SetIsOn`, which
 * switches the siblings off before this one on. `Change` does the work for each and ignores a
 * state already set.
 */
#include "ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "ui/AnimatedButton.h"
#include "ui/UiFactory.h"

using engine::GameObject;

namespace ui {

void Toggle::Change(bool on) {
    if (isOn == on)
        return;
    // State and checkmark are updated first, so listeners see the new values.
    isOn = on;
    if (checkmark)
        checkmark->SetActive(on);
    auto listeners = onValueChanged;
    for (auto& f : listeners)
        f(on);
}

void Toggle::SetIsOn(bool on) {
    if (on && gameObject->Parent())
        for (const auto& sibling : gameObject->Parent()->Children())
            if (auto* other = sibling->GetComponent<Toggle>(); other && other != this)
                other->Change(false);
    Change(on);
}

Toggle* Toggle::Create(GameObject* parent, const std::string& name, engine::Vec2 size,
                       engine::Vec2 position) {
    // No action is passed, since the toggle it needs doesn't exist yet; it is added below.
    AnimatedButton* button = UiFactory::Button(parent, name, "", size, position, nullptr);
    GameObject* obj = button->gameObject;
    obj->GetComponent<engine::Image>()->sprite = "OptionCard";
    auto* toggle = obj->AddComponent<Toggle>();
    // For a 200 by 100 card the mark is 35 square, centred at (80, 30), near the top right corner.
    toggle->checkmark =
        UiFactory::Picture(obj, "Checkmark", "Tick", {size.y * 0.35f, size.y * 0.35f},
                           {size.x / 2 - size.y * 0.2f, size.y / 2 - size.y * 0.2f})
            ->gameObject;
    toggle->checkmark->SetActive(false);
    // Pressing a toggle that is on leaves it on.
    button->onClick.push_back([toggle] {
        if (!toggle->mayTurnOn || toggle->mayTurnOn())
            toggle->SetIsOn(true);
    });
    return toggle;
}

}  // namespace ui
