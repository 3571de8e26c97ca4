/*
 * Adds stars and stored records to the shared end popup. Show lets the base fill the common parts,
 * then reports the win, turns the score into stars and writes the records to Prefs under keys
 * ending in the level's id, so that each level keeps its own.
 */
#include "puzzle/popups/WinPopup.h"

#include <climits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefs.h"
#include "engine/StoredCount.h"
#include "puzzle/GameScene.h"
#include "puzzle/PuzzleServices.h"

using engine::Prefs;

namespace puzzle {

void WinPopup::Start() {
    EndGamePopup::Start();
    engine::Log::Debug("过关结果打点：成功");
}

void WinPopup::Show(GameScene& scene) {
    EndGamePopup::Show(scene);
    PuzzleServices::Get().reportOperation("LevelSuccess", std::to_string(scene.level.id));
    const int s = scene.gameState.score;
    const std::string id = std::to_string(scene.level.id);
    const int old = engine::ReadStoredCount("level_stars_" + id, puzzle::Level::kMaxStars);
    // Three stars keep the popup as it is made; fewer grey out the rest. A replay never
    // lowers the stored stars, and a starless win stores none.
    const int stars = scene.level.StarsFor(s);
    SetStars(stars);
    if (stars > 0 && old <= stars)
        Prefs::SetInt("level_stars_" + id, stars);
    // A tie writes nothing here, while an equal star count above is stored again.
    if (s > engine::ReadStoredCount("level_score_" + id, INT_MAX))
        Prefs::SetInt("level_score_" + id, s);
}

void WinPopup::SetStars(int stars) {
    if (stars < 0 || stars > 2)
        return;
    shownStars = stars;
    engine::Image* images[] = {star1, star2, star3};
    engine::ParticleSystem* particles[] = {star1Particles, star2Particles, star3Particles};
    // With 1 star the loop runs for i = 1 and 2, so `star2` and `star3` get the disabled sprite
    // and their particles are switched off.
    for (int i = stars; i < 3; ++i) {
        if (images[i])
            images[i]->sprite = disabledStarSprite;
        if (particles[i])
            particles[i]->gameObject->SetActive(false);
    }
}

}  // namespace puzzle
