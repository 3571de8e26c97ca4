#pragma once
#include <optional>
#include <string>

#include "desktop/DrawList.h"
#include "desktop/PointerRouter.h"
#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"

// Frames of an app laid out and clicked the way the window does it, on a phone-sized screen.
class WindowClicks {
  public:
    static constexpr int kWidth = 360, kHeight = 640;
    using Outcome = desktop::PointerRouter::Outcome;

    WindowClicks() { engine::Device::SetScreenSize(kWidth, kHeight); }

    // One frame of the app, then the layout of what it draws.
    void Frame(engine::App& app) {
        app.Step();
        layout.Build(engine::World::Get(), kWidth, kHeight, engine::Time::Now());
    }
    // The centre of the drawn button of that name, if it is on screen.
    std::optional<engine::Vec2> ButtonCentre(const std::string& name) const {
        for (const auto& t : layout.Targets())
            if (t.object->name == name && t.object->ActiveInHierarchy())
                return t.centre;
        return std::nullopt;
    }
    // A press and release at one screen point.
    Outcome Tap(engine::Vec2 p) {
        engine::Input::BeginFrame();
        Outcome o = router.Down(layout, engine::World::Get(), p);
        router.Up(layout, engine::World::Get(), p);
        return o;
    }

    desktop::DrawList layout;
    desktop::PointerRouter router;
};
