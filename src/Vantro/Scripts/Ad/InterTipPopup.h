#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Task.h"

namespace vantro {

// The short notice before an interstitial (template "Vantro/InterTipPopup"): it shows for a
// moment, then closes and lets the interstitial go on.
class InterTipPopup : public engine::Behaviour {
  public:
    static constexpr const char* kTemplate = "Vantro/InterTipPopup";
    static constexpr double kShowSeconds = 1.5;

    // Opens the notice under the scene's "Canvas"; `then` runs once it has closed (at once
    // when the template is missing).
    static void Show(std::function<void()> then);

    void Start() override;

  private:
    static engine::Task CloseLater(InterTipPopup* self);
    std::function<void()> then_;
};

}  // namespace vantro
