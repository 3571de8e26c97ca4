#include "desktop/PointerRouter.h"

#include <gtest/gtest.h>

#include "desktop/DemoScene.h"
#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Device.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScene.h"
#include "ui/Popup.h"
#include "ui/UiFactory.h"

using namespace engine;
using desktop::PointerRouter;
using ui::AnimatedButton;
using ui::UiFactory;
using Outcome = PointerRouter::Outcome;

namespace {

// A 450×800 view: the 720×1280 canvas at 0.625 pixels per unit, centred.
constexpr float kScale = 0.625f;
Vec2 CanvasPoint(float x, float y) {
    return {225 + x * kScale, 400 - y * kScale};
}

class PointerRouterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Device::SetScreenSize(450, 800);
        demo.Build();
        Frame();
    }
    // One frame, laid out as the window would draw it.
    void Frame() {
        app.Step();
        layout.Build(World::Get(), 450, 800, Time::Now());
    }
    Outcome Tap(Vec2 p) {
        Input::BeginFrame();
        Outcome o = router.Down(layout, World::Get(), p);
        router.Up(layout, World::Get(), p);
        return o;
    }

    App app;
    DemoScene demo;
    desktop::DrawList layout;
    PointerRouter router;
};

TEST_F(PointerRouterTest, ReleaseOverTheHudButtonClicksIt) {
    EXPECT_EQ(Tap(CanvasPoint(0, -560)), Outcome::Button);
    app.RunFor(0.2);
    EXPECT_EQ(demo.hudClicks, 1);
}

// The game sees that a press began on the interface, and on which button, without a pointer.
TEST_F(PointerRouterTest, APressOnTheInterfaceIsToldAsAnInterfacePress) {
    Input::BeginFrame();
    Outcome o = router.Down(layout, World::Get(), CanvasPoint(0, -560));
    ASSERT_EQ(o, Outcome::Button);
    bool blocked = false;
    AnimatedButton* hud =
        PointerRouter::ButtonAt(layout, World::Get(), CanvasPoint(0, -560), &blocked);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(Input::PressBegan());
    EXPECT_EQ(Input::PressedInterfaceObject(), hud->gameObject->Id());
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    router.Up(layout, World::Get(), CanvasPoint(0, -560));
    Input::BeginFrame();
    EXPECT_EQ(router.Down(layout, World::Get(), {200, 400}), Outcome::Game);
    EXPECT_EQ(Input::PressedInterfaceObject(), 0u);
}

TEST_F(PointerRouterTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    Input::BeginFrame();
    EXPECT_EQ(router.Down(layout, World::Get(), CanvasPoint(0, -560)), Outcome::Button);
    EXPECT_FALSE(router.Up(layout, World::Get(), CanvasPoint(0, 0)));
    app.RunFor(0.2);
    EXPECT_EQ(demo.hudClicks, 0);
}

TEST_F(PointerRouterTest, PressOnTheBoardGoesToTheGameInViewPixels) {
    Input::BeginFrame();
    Vec2 p{200, 400};
    EXPECT_EQ(router.Down(layout, World::Get(), p), Outcome::Game);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), p);
    EXPECT_FALSE(router.Up(layout, World::Get(), p));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(PointerRouterTest, OpenPopupTakesEveryPressButItsOwnButtons) {
    demo.OpenPopup();
    Frame();  // first drawn: the popup starts growing
    app.RunFor(0.5);
    Frame();
    ASSERT_TRUE(demo.scene->HasOpenPopups());
    // The HUD button and the board lie under the dark panel.
    EXPECT_EQ(Tap(CanvasPoint(0, -560)), Outcome::Blocked);
    EXPECT_EQ(Tap({200, 400}), Outcome::Blocked);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::PressBegan()) << "the dark panel took the press";
    EXPECT_EQ(Input::PressedInterfaceObject(), 0u);
    // The popup's own button takes the press.
    bool blocked = false;
    AnimatedButton* ok =
        PointerRouter::ButtonAt(layout, World::Get(), CanvasPoint(0, -150), &blocked);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->gameObject->name, "Ok");
    app.RunFor(0.2);
    EXPECT_EQ(demo.hudClicks, 0);
}

TEST_F(PointerRouterTest, CanvasGroupThatDoesNotBlockRaycastsLetsThePressThrough) {
    auto* group = demo.hudButton->gameObject->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    Frame();
    EXPECT_EQ(Tap(CanvasPoint(0, -560)), Outcome::Game);
    app.RunFor(0.2);
    EXPECT_EQ(demo.hudClicks, 0);
}

TEST_F(PointerRouterTest, InactiveOrNonInteractableButtonsTakeNothing) {
    demo.hudButton->interactable = false;
    EXPECT_EQ(Tap(CanvasPoint(0, -560)), Outcome::Game);
    demo.hudButton->interactable = true;
    demo.hudButton->gameObject->SetActive(false);
    Frame();
    EXPECT_EQ(Tap(CanvasPoint(0, -560)), Outcome::Game);
}

// A shown modal canvas over an open popup: only its own button takes the pointer; the
// popup's button, the HUD and the board lie under it. Hidden again, the popup has it back.
TEST_F(PointerRouterTest, AModalCanvasTakesThePointerAboveThePopup) {
    demo.OpenPopup();
    app.RunFor(0.5);
    GameObject* dialog = World::Get().Create("Dialog");
    auto* canvas = dialog->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 1000;
    canvas->modal = true;
    dialog->AddComponent<RectTransform>(Vec2{0, 0}, true);
    dialog->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
    int answers = 0;
    UiFactory::Button(dialog, "Answer", "", {200, 100}, {0, 300}, [&answers] { ++answers; });
    Frame();
    ASSERT_EQ(layout.Modal(), dialog);
    EXPECT_EQ(PointerRouter::ButtonAt(layout, World::Get(), CanvasPoint(0, -150), nullptr), nullptr)
        << "the popup's button lies under the dialog";
    EXPECT_EQ(Tap(CanvasPoint(0, -560)), Outcome::Blocked);
    EXPECT_EQ(Tap({200, 400}), Outcome::Blocked);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::PressBegan()) << "the dark panel took the press";
    EXPECT_EQ(Input::PressedInterfaceObject(), 0u);
    EXPECT_EQ(Tap(CanvasPoint(0, 300)), Outcome::Button);
    app.RunFor(0.2);
    EXPECT_EQ(answers, 1);

    dialog->SetActive(false);
    Frame();
    EXPECT_EQ(layout.Modal(), nullptr);
    AnimatedButton* ok =
        PointerRouter::ButtonAt(layout, World::Get(), CanvasPoint(0, -150), nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->gameObject->name, "Ok");
}

}  // namespace

// The layout is the frame last drawn: a button or a modal canvas destroyed since then takes
// nothing (and is not looked at), whichever of them it is.
TEST_F(PointerRouterTest, WhatWasDestroyedSinceTheLastDrawTakesNothing) {
    struct Case {
        const char* name;
        bool modal;
    };
    // The modal dialog first: the HUD button must still be there for it to cover.
    for (const Case c : {Case{"modal dialog", true}, Case{"HUD button", false}}) {
        GameObject* gone = demo.hudButton->gameObject;
        if (c.modal) {
            gone = World::Get().Create("Dialog");
            auto* canvas = gone->AddComponent<Canvas>();
            canvas->modal = true;
            gone->AddComponent<RectTransform>(Vec2{0, 0}, true);
        }
        Frame();
        World::Get().Destroy(gone);
        app.Step();  // destroyed at the end of the frame; the layout is not rebuilt
        EXPECT_EQ(Tap(CanvasPoint(0, -560)), c.modal ? Outcome::Button : Outcome::Game) << c.name;
    }
}
