/*
 * Runs two tasks side by side from Start: one changes the text, the other closes the popup when
 * the show time is over.
 */
#include "puzzle/popups/RegenLevelPopup.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace puzzle {

void RegenLevelPopup::Start() {
    Popup::Start();
    gameObject->StartTask(Animate(this));
    gameObject->StartTask(CloseLater(this));
}

engine::Task RegenLevelPopup::Animate(RegenLevelPopup* self) {
    static const char* const kTexts[] = {"Regenerating level.", "Regenerating level..",
                                         "Regenerating level..."};
    // The index runs 0, 1, 2, 0 and so on; the loop has no end of its own, so closing is left to
    // CloseLater.
    for (int i = 0;; i = (i + 1) % 3) {
        if (self->text)
            self->text->text = kTexts[i];
        co_await engine::Wait(kDotInterval);
    }
}

engine::Task RegenLevelPopup::CloseLater(RegenLevelPopup* self) {
    co_await engine::Wait(kShowTime);
    self->Close();
}

}  // namespace puzzle
