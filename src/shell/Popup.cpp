/*
 * Runs a popup from its start to its close, calling the listeners from copies of the lists, so
 * that one may add or remove listeners while the loop runs.
 */
#include "shell/Popup.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "shell/BaseScene.h"

void Popup::Awake() {
    animator = gameObject->GetComponent<engine::Animator>();
}

void Popup::Start() {
    auto listeners = onOpen;
    for (auto& f : listeners)
        f();
}

void Popup::Close() {
    auto listeners = onClose;
    for (auto& f : listeners)
        f();
    if (parentScene)
        parentScene->ClosePopup();
    if (animator) {
        animator->SetTrigger("Close");
        engine::World::Get().Destroy(gameObject, 0.5);
    } else {
        engine::World::Get().Destroy(gameObject);
    }
}
