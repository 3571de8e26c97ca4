#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/ObjectHandle.h"

namespace ui {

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

    // The popup-wide guard beside each button's own: for `seconds` of game time after one of its
    // buttons takes a click (until its action has run) no other of its buttons takes one, and
    // once the popup closes none does, so no two of its actions run. False when `buttonId` may
    // not act now.
    bool TakeButtonGuard(uint64_t buttonId, double seconds);

    // Sets `parentScene`; the popup checks that the scene still lives before it calls it.
    void SetParentScene(BaseScene* scene);
    // `parentScene` while its object lives, else nullptr.
    BaseScene* LiveParentScene() const;

  private:
    engine::ObjectHandle parentSceneObject_;
    bool closing_ = false;
    // The object id of the button that acted last and the game time until which it holds the
    // popup (a time, not a release, so that a button hidden by its own action frees it too).
    uint64_t actingButton_ = 0;
    double actingUntil_ = 0;
};

}  // namespace ui
