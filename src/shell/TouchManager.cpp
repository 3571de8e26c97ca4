/*
 * Raises a touch flag for a second: resetIsTouchNow sets it and starts the Release task, which
 * clears it after the wait.
 */
#include "shell/TouchManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace shell {

thread_local TouchManager* TouchManager::instance = nullptr;

void TouchManager::Awake() {
    instance = this;
}

void TouchManager::OnDestroy() {
    // Awake replaces the pointer without a check, so a newer manager's pointer must survive this
    // one's end.
    if (instance == this)
        instance = nullptr;
}

void TouchManager::resetIsTouchNow() {
    isTouchNow = true;
    engine::Log::Debug("isTouchNow = true");
    gameObject->StartTask(Release(this));
}

engine::Task TouchManager::Release(TouchManager* self) {
    co_await engine::Wait(1.0);
    self->isTouchNow = false;
    engine::Log::Debug("isTouchNow = false");
}

}  // namespace shell
