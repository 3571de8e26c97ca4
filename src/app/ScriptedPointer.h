#pragma once
#include "engine/App.h"
#include "engine/Math.h"
#include "engine/Platform.h"

namespace app {

// A headless stand-in for the window's input: it makes the primary pointer go down at a
// screen point in the next frame, runs that frame and lets the pointer up again.
class ScriptedPointer : public engine::Platform {
  public:
    // Runs one frame of `app` in which the pointer goes down at `screen` (pixels, origin top
    // left); the platform `app` had is back afterwards.
    static void TapFrame(engine::App& app, engine::Vec2 screen);

    bool PollEvents() override;
    void Render(engine::World&) override {}

  private:
    explicit ScriptedPointer(engine::Vec2 screen) : screen_(screen) {}
    engine::Vec2 screen_;
};

}  // namespace app
