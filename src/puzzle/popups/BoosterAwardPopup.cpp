/*
 * Starts the base popup, then a task on the popup's own object that waits and closes it.
 */
#include "puzzle/popups/BoosterAwardPopup.h"

#include "engine/GameObject.h"

using ui::Popup;

namespace puzzle {

void BoosterAwardPopup::Start() {
    Popup::Start();
    gameObject->StartTask(CloseLater(this));
}

engine::Task BoosterAwardPopup::CloseLater(BoosterAwardPopup* self) {
    co_await engine::Wait(kShowTime);
    self->Close();
}

}  // namespace puzzle
