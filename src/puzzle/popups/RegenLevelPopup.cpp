/*
 * Runs two tasks side by side on the popup's object: one redraws the dots, the other closes the
 * popup.
 */
#include "puzzle/popups/RegenLevelPopup.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Texts.h"

using ui::Popup;

namespace puzzle {

void RegenLevelPopup::Start() {
    Popup::Start();
    gameObject->StartTask(Animate(this));
    gameObject->StartTask(CloseLater(this));
}

engine::Task RegenLevelPopup::Animate(RegenLevelPopup* self) {
    const std::string base = engine::Texts::Get("regen.text");
    // The count cycles 1, 2, 3, 1: 3 % 3 + 1 is 1. The loop has no exit of its own.
    for (int dots = 1;; dots = dots % 3 + 1) {
        if (self->text)
            self->text->text = base + std::string(static_cast<size_t>(dots), '.');
        co_await engine::Wait(kDotInterval);
    }
}

engine::Task RegenLevelPopup::CloseLater(RegenLevelPopup* self) {
    co_await engine::Wait(kShowTime);
    self->Close();
}

}  // namespace puzzle
