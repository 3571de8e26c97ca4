/*
 * Switches a star mark by sprite name alone; the image's sprite is the only lit state.
 */
#include "puzzle/hud/ProgressStar.h"

#include "engine/Image.h"

namespace puzzle {

void ProgressStar::Activate() {
    if (image)
        image->sprite = onSprite;
}

bool ProgressStar::IsActive() const {
    return image && image->sprite == onSprite;
}

}  // namespace puzzle
