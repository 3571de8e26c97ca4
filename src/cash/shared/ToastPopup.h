#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/Text.h"

namespace cash {

// A short message over the scene (template "Hongbao/ToastPopup", placed under "Canvas"): it
// removes itself 2 seconds after it starts.
class ToastPopup : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Hongbao/ToastPopup";
    static constexpr double kLifetime = 2.0;
    // Toasts show above popups and the marquee.
    static constexpr int kSortingOrder = 300;

    engine::Text* TipText = nullptr;

    void Start() override;
    void ChangeTipText(const std::string& tip);

    // Places a toast with the text under the scene's "Canvas" (the scene root without one).
    static ToastPopup* Show(const std::string& tip);
    // Registers the template.
    static void Register();

  private:
    static engine::Task RemoveLater(engine::GameObject* self);
};

}  // namespace cash
