/*
 * Routes an element's clicks to the virtual OnClick of the derived button.
 */
#include "Vantro/Scripts/Ad/VTButton.h"

#include "engine/GameObject.h"
#include "ui/AnimatedButton.h"

using ui::AnimatedButton;

namespace vantro {

void VTButton::Start() {
    button = gameObject->GetComponent<AnimatedButton>();
    if (!button)
        button = gameObject->AddComponent<AnimatedButton>();
    // Cleared first, so running Start again does not make one click call OnClick twice.
    button->onClick.clear();
    button->onClick.push_back([this] { OnClick(); });
}

}  // namespace vantro
