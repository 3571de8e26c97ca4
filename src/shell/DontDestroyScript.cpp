/*
 * Asks the world in Awake to keep this object when scenes change.
 */
#include "shell/DontDestroyScript.h"

#include "engine/World.h"

void DontDestroyScript::Awake() {
    engine::World::Get().DontDestroyOnLoad(gameObject);
}
