/*
 * Registers its own object with the world as soon as it wakes.
 */
#include "shell/DontDestroyScript.h"

#include "engine/World.h"

namespace shell {

void DontDestroyScript::Awake() {
    engine::World::Get().DontDestroyOnLoad(gameObject);
}

}  // namespace shell
