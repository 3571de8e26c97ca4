#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/Text.h"

namespace vantro {

// The common message popup of the SDK layer (template "Vantro/PopupView"): one at a time, with
// one pending callback that its OK button invokes. A newly created popup closes itself after
// 2 seconds without calling back.
class PopupView : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Vantro/PopupView";
    static constexpr double kAutoCloseSeconds = 2.0;

    static thread_local PopupView* instance;
    static thread_local engine::GameObject* s_popup;
    static thread_local std::function<void()> s_callback;

    engine::GameObject* closeButton = nullptr;
    engine::GameObject* yesBtn01 = nullptr;
    engine::GameObject* yesBtn02 = nullptr;
    engine::GameObject* cancelBtn02 = nullptr;
    // The description as given (what the popup says); it is drawn as `descriptionLines`.
    engine::Text* descriptionText = nullptr;
    // The description broken into lines that fit the popup at a readable size.
    engine::Text* descriptionLines = nullptr;

    // Shows the description (creating the popup under the scene's "Canvas" when there is none)
    // and makes `callback` the pending callback, replacing any earlier one. With `withClose`
    // the popup has a close button; `single` gives it one OK button, else OK and cancel.
    static PopupView* Show(std::function<void()> callback, bool withClose,
                           const std::string& description, bool single);

    // `text` broken into lines of at most `width` units (a wide character counts two, any other
    // one), after a space or a comma where there is one, else between wide characters.
    static std::string BreakIntoLines(const std::string& text, int width);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Closes the popup, then invokes the pending callback.
    void OnOK();
    // Hides and removes the popup without calling back.
    void OnClose();

  private:
    void Remove();
    static engine::Task AutoClose(PopupView* self);
    bool closed_ = false;
};

}  // namespace vantro
