#pragma once
#include <functional>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/ObjectHandle.h"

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
    // A popup destroyed without closing leaves its scene's stack.
    void OnDestroy() override;
    // Closes this popup once: tells the listeners, takes exactly this popup (and its panel) off
    // the scene's stack and removes the object (0.5 s after the "Close" trigger when it has an
    // animator). Later calls do nothing.
    virtual void Close();
    bool IsClosing() const { return closing_; }

    // Sets `parentScene`; the popup checks that the scene still lives before it calls it.
    void SetParentScene(BaseScene* scene);
    // `parentScene` while its object lives, else nullptr.
    BaseScene* LiveParentScene() const;

  private:
    engine::ObjectHandle parentSceneObject_;
    bool closing_ = false;
};
