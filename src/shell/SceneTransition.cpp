/*
 * Starts a level load with the component's scene, duration and color.
 */
#include "shell/SceneTransition.h"

#include "shell/Transition.h"

namespace shell {

void SceneTransition::PerformTransition() {
    Transition::LoadLevel(scene, duration, color);
}

}  // namespace shell
