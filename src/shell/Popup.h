#pragma once
#include <functional>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"

class BaseScene;

// A modal popup, opened by a scene from a template (BaseScene::OpenPopup). It fires `onOpen`
// when it starts and `onClose` when it closes; with an animator, closing plays "Close" first.
class Popup : public engine::Behaviour {
  public:
    BaseScene* parentScene = nullptr;
    std::vector<std::function<void()>> onOpen;
    std::vector<std::function<void()>> onClose;
    engine::Animator* animator = nullptr;

    void Awake() override;
    void Start() override;
    // Closes this popup: tells the listeners, pops the scene's top popup and removes the object
    // (0.5 s after the "Close" trigger when it has an animator).
    virtual void Close();
};
