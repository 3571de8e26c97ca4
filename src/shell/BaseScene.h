#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventLog.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Task.h"

#include "shell/Popup.h"

// The base of every scene: the scene's UI canvas and its stack of modal popups, each with the
// dark panel that lies under it and takes the pointer outside it.
class BaseScene : public engine::Behaviour {
  public:
    static constexpr float kPanelAlpha = 0.859375f;
    static constexpr float kPanelFadeTime = 0.2f;

    engine::GameObject* canvas = nullptr;
    std::vector<engine::GameObject*> currentPopups;
    std::vector<engine::GameObject*> currentPanels;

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
    bool HasOpenPopups() const { return !currentPopups.empty(); }
    // The top popup's object, or nullptr.
    engine::GameObject* TopPopup() const {
        return currentPopups.empty() ? nullptr : currentPopups.back();
    }

    // Fade an image's alpha linearly to the panel alpha / to 0 over `time` seconds.
    void FadeIn(engine::Image* image, float time);
    void FadeOut(engine::Image* image, float time, std::function<void()> onComplete);

    // The resource path each open popup was opened from, bottom first.
    std::vector<std::string> OpenPopupPaths() const;

  private:
    static engine::Task OpenPopupTask(BaseScene* scene, std::string path,
                                      std::function<void(engine::GameObject*)> onOpened);
    static engine::Task Fade(uint64_t imageOwner, engine::Image* image, float to, float time,
                             std::function<void()> onComplete);
    std::vector<std::string> popupPaths_;
};
