/*
 * Opens a timed notice and runs a continuation once it closes. Show stores the continuation on the
 * new popup, Start launches the timer task, and CloseLater destroys the popup and calls on.
 */
#include "Vantro/Scripts/Ad/InterTipPopup.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace vantro {

void InterTipPopup::Show(std::function<void()> then) {
    engine::GameObject* canvas = engine::World::Get().FindByName("Canvas");
    engine::GameObject* popup = engine::Templates::Instantiate(kTemplate, canvas);
    InterTipPopup* tip = popup ? popup->GetComponent<InterTipPopup>() : nullptr;
    // Without a popup there is no timer to run the continuation, so it runs here.
    if (!tip) {
        if (then)
            then();
        return;
    }
    tip->then_ = std::move(then);
}

void InterTipPopup::Start() {
    gameObject->StartTask(CloseLater(this));
}

engine::Task InterTipPopup::CloseLater(InterTipPopup* self) {
    co_await engine::Wait(kShowSeconds);
    // Moved to a local so that the call no longer depends on the popup, which is destroyed next.
    std::function<void()> then = std::move(self->then_);
    engine::World::Get().Destroy(self->gameObject);
    if (then)
        then();
}

}  // namespace vantro
