/*
 * Picks a level button's look by comparing its number with the current level: equal is current,
 * lower is played, higher is locked.
 */
#include "shell/LevelButton.h"

#include "engine/Prefs.h"
#include "engine/StoredCount.h"
#include "puzzle/level/Level.h"

namespace shell {

void LevelButton::Refresh(int current) {
    if (numberText)
        numberText->text = std::to_string(numLevel);
    const bool isCurrent = numLevel == current;
    const bool played = numLevel < current;
    if (image)
        image->sprite = isCurrent ? currentSprite : (played ? playedSprite : lockedSprite);
    if (shine)
        shine->SetActive(isCurrent);
    // Only played levels read their stored stars. A count of 2 lights stars 0 and 1 and leaves
    // star 2 as "StarOff"; for other levels the stars are hidden.
    const int lit = played ? engine::ReadStoredCount("level_stars_" + std::to_string(numLevel),
                                                     puzzle::Level::kMaxStars)
                           : 0;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        if (!stars[i])
            continue;
        stars[i]->gameObject->SetActive(played);
        stars[i]->sprite = i < lit ? "Star" : "StarOff";
    }
}

}  // namespace shell
