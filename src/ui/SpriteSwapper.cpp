/*
 * Switches an image between two sprite names, with the sprite now shown serving as the state.
 */
#include "ui/SpriteSwapper.h"

#include "engine/GameObject.h"

namespace ui {

void SpriteSwapper::Awake() {
    image = gameObject->GetComponent<engine::Image>();
}

void SpriteSwapper::SwapSprite() {
    // Any sprite other than `enabledSprite` counts as off, so swapping turns it on.
    if (image)
        SetEnabled(image->sprite != enabledSprite);
}

void SpriteSwapper::SetEnabled(bool spriteEnabled) {
    if (image)
        image->sprite = spriteEnabled ? enabledSprite : disabledSprite;
}

}  // namespace ui
