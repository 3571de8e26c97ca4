/*
 * Hands the stored scene, duration and color to Transition.
 */
#include "shell/SceneTransition.h"

#include "shell/Transition.h"

void SceneTransition::PerformTransition() {
    Transition::LoadLevel(scene, duration, color);
}
