/*
 * Runs a popup's life from its open listeners to its removal, and keeps its buttons from acting
 * together. `Close` and `OnDestroy` both take it off the scene's stack; after a normal close the
 * second finds no entry left.
 */
#include "ui/Popup.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "ui/BaseScene.h"

namespace ui {

void Popup::Awake() {
    animator = gameObject->GetComponent<engine::Animator>();
}

void Popup::Start() {
    // Iterates over a copy, so a listener may change `onOpen` while it runs.
    auto listeners = onOpen;
    for (auto& f : listeners)
        f();
}

void Popup::SetParentScene(BaseScene* scene) {
    parentScene = scene;
    parentSceneObject_ = engine::ObjectHandle(scene ? scene->gameObject : nullptr);
}

BaseScene* Popup::LiveParentScene() const {
    return parentScene && parentSceneObject_.Get() ? parentScene : nullptr;
}

bool Popup::TakeButtonGuard(uint64_t buttonId, double seconds) {
    const double now = engine::Time::Now();
    // If button 7 acts at 10.0 for 0.1 s, button 8 is refused at 10.05 but accepted at 10.1;
    // button 7 itself may renew its hold.
    if (closing_ || (actingButton_ != buttonId && now < actingUntil_))
        return false;
    actingButton_ = buttonId;
    actingUntil_ = now + seconds;
    return true;
}

void Popup::OnDestroy() {
    if (BaseScene* scene = LiveParentScene())
        scene->ClosePopup(gameObject);
}

void Popup::Close() {
    if (closing_)
        return;
    // Set before the listeners run, so that one calling `Close` again returns at once.
    closing_ = true;
    auto listeners = onClose;
    for (auto& f : listeners)
        f();
    if (BaseScene* scene = LiveParentScene())
        scene->ClosePopup(gameObject);
    if (animator) {
        animator->SetTrigger("Close");
        engine::World::Get().Destroy(gameObject, 0.5);
    } else {
        engine::World::Get().Destroy(gameObject);
    }
}

}  // namespace ui
