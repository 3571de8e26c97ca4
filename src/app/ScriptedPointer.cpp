/*
 * Swaps itself in as the app's platform for one step, presses the pointer when polled, then
 * restores the old platform before releasing the pointer.
 */
#include "app/ScriptedPointer.h"

#include "engine/Input.h"

namespace app {

void ScriptedPointer::TapFrame(engine::App& app, engine::Vec2 screen) {
    ScriptedPointer pointer(screen);
    engine::Platform* previous = app.GetPlatform();
    app.SetPlatform(&pointer);
    app.Step();
    app.SetPlatform(previous);
    engine::Input::PointerUp(screen);
}

bool ScriptedPointer::PollEvents() {
    engine::Input::PointerDown(screen_);
    return true;
}

}  // namespace app
