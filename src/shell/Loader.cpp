/*
 * Builds the manager object from its template when a Loader wakes and none exists.
 */
#include "shell/Loader.h"

#include "engine/Templates.h"
#include "shell/TapstackManager.h"

namespace shell {

void Loader::Awake() {
    if (!TapstackManager::instance)
        engine::Templates::Instantiate(gameManager, nullptr);
}

}  // namespace shell
