#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventLog.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ObjectHandle.h"
#include "engine/Task.h"

#include "ui/Popup.h"

namespace ui {

// The base of every scene: the scene's UI canvas and its stack of modal popups, each with the
// dark panel that lies under it and takes the pointer outside it. The stack holds checked
// handles: a popup destroyed in any way is never reached through it.
class BaseScene : public engine::Behaviour {
  public:
    static constexpr float kPanelAlpha = 0.859375f;
    static constexpr float kPanelFadeTime = 0.2f;

    engine::GameObject* canvas = nullptr;
    // Open popups, bottom first, and the panel under each (same index).
    std::vector<engine::ObjectHandle> currentPopups;
    std::vector<engine::ObjectHandle> currentPanels;

    // Opens the popup template at `popupName` over a dark panel; `onOpened` gets the popup's
    // component of type T once it is in place. `darkenBackground` is kept for callers: every
    // popup gets the panel. An unknown path opens nothing.
    template <typename T>
    void OpenPopup(const std::string& popupName, std::function<void(T*)> onOpened = nullptr,
                   bool darkenBackground = true) {
        (void)darkenBackground;
        std::function<void(engine::GameObject*)> cb;
        if (onOpened)
            cb = [onOpened](engine::GameObject* obj) {
                if (T* p = obj->GetComponent<T>())
                    onOpened(p);
            };
        gameObject->StartTask(OpenPopupTask(this, popupName, std::move(cb)));
    }
    void OpenPopup(const std::string& popupName) { OpenPopup<Popup>(popupName); }

    void CloseCurrentPopup();
    // Pops the top popup and its panel; the panel fades out and is removed.
    void ClosePopup();
    // Takes exactly `popup` off the stack, wherever it is, with its own panel; the popups above
    // it keep theirs. A popup that is not on the stack changes nothing.
    void ClosePopup(const engine::GameObject* popup);
    // Whether a live popup is open.
    bool HasOpenPopups() const { return TopPopup() != nullptr; }
    // The topmost live popup's object, or nullptr.
    engine::GameObject* TopPopup() const;

    // Fade an image's alpha linearly to the panel alpha / to 0 over `time` seconds.
    void FadeIn(engine::Image* image, float time);
    void FadeOut(engine::Image* image, float time, std::function<void()> onComplete);

    // The live scene whose canvas holds `element`, or nullptr.
    static BaseScene* Holding(const engine::GameObject* element);

    // The resource path each open popup was opened from, bottom first.
    std::vector<std::string> OpenPopupPaths() const;

  private:
    // Removes entry `index` of the stack and fades its panel out.
    void RemoveEntry(size_t index);
    // Drops the entries of popups that were destroyed without closing.
    void DropDestroyed();
    static engine::Task OpenPopupTask(BaseScene* scene, std::string path,
                                      std::function<void(engine::GameObject*)> onOpened);
    static engine::Task Fade(uint64_t imageOwner, engine::Image* image, float to, float time,
                             std::function<void()> onComplete);
    std::vector<std::string> popupPaths_;
};

}  // namespace ui
