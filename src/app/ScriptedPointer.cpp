#include "app/ScriptedPointer.h"

#include "engine/Input.h"

void ScriptedPointer::TapFrame(engine::App& app, engine::Vec2 screen) {
    ScriptedPointer pointer(screen);
    app.SetPlatform(&pointer);
    app.Step();
    app.SetPlatform(nullptr);
    engine::Input::PointerUp(screen);
}

bool ScriptedPointer::PollEvents() {
    engine::Input::PointerDown(screen_);
    return true;
}
