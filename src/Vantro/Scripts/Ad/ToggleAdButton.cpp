/*
 * Keeps one flag, showing, that decides both which hook a click calls and which label is
 * displayed.
 */
#include "Vantro/Scripts/Ad/ToggleAdButton.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace vantro {

void ToggleAdButton::Start() {
    VTButton::Start();
    Relabel();
}

void ToggleAdButton::OnClick() {
    if (showing)
        HideAd();
    else
        ShowAd();
    // Flipped before Relabel, which reads the new value: after ShowAd the label is HideLabel().
    showing = !showing;
    Relabel();
}

void ToggleAdButton::Relabel() {
    if (auto* label = gameObject->GetComponentInChildren<engine::Text>(true))
        label->text = showing ? HideLabel() : ShowLabel();
}

}  // namespace vantro
