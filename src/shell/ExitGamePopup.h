#pragma once
#include "ui/Popup.h"

namespace shell {

class SceneTransition;

// Asks before leaving a level: leaving costs one life and goes to the scene of the popup's
// transition; resuming closes it.
class ExitGamePopup : public ui::Popup {
  public:
    SceneTransition* transition = nullptr;

    void Awake() override;
    void OnExitButtonPressed();
    void OnResumeButtonPressed();

  private:
    // Set once the player left: a second press during the fade costs nothing more.
    bool leaving_ = false;
};

}  // namespace shell
