/*
 * Instantiates the template named by `gameManager`, without a parent, when no manager lives.
 */
#include "shell/Loader.h"

#include "engine/Templates.h"
#include "shell/TapstackManager.h"

void Loader::Awake() {
    if (!TapstackManager::instance)
        engine::Templates::Instantiate(gameManager, nullptr);
}
