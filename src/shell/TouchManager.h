#pragma once
#include "engine/Component.h"
#include "engine/Task.h"

namespace shell {

// The touch guard against double taps on buttons: a guarded button does nothing while
// `isTouchNow` is set; otherwise it calls resetIsTouchNow() and acts.
class TouchManager : public engine::Behaviour {
  public:
    static thread_local TouchManager* instance;
    bool isTouchNow = false;

    void Awake() override;
    void OnDestroy() override;
    // Takes the guard for one second.
    void resetIsTouchNow();

  private:
    static engine::Task Release(TouchManager* self);
};

}  // namespace shell
