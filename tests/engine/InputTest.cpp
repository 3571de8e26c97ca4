/*
 * Checks when pointer events fed between frames become visible to game code. An event belongs to
 * the next step: the down and up flags last for that one frame, while the held state lasts from
 * press to release. Presses taken by the interface follow a separate path that marks a press as
 * begun without showing the game a button.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/App.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Notes, each frame, what the pointer did in it.
class PointerProbe : public Behaviour {
  public:
    // One entry is added per frame, so the index in each list is the step number.
    void Update() override {
        downs.push_back(Input::GetMouseButtonDown(0));
        ups.push_back(Input::GetMouseButtonUp(0));
        held.push_back(Input::GetMouseButton(0));
    }
    std::vector<bool> downs, ups, held;
};
}  // namespace

TEST(Input, APressFedBetweenFramesIsSeenByTheNextFrameOnly) {
    App app;
    auto* probe = World::Get().Create("probe")->AddComponent<PointerProbe>();
    // A frame without input comes first, so the expected lists start with false and the press
    // shows at index 1.
    app.Step();
    Input::PointerDown({100, 200});
    app.Step();
    app.Step();
    Input::PointerUp({110, 210});
    app.Step();
    app.Step();
    EXPECT_EQ(probe->downs, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(probe->held, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(probe->ups, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(Input::MousePosition(), (Vec2{110, 210}));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));  // only the primary pointer
}

TEST(Input, ANewAppStartsWithThePointerUp) {
    {
        // This app goes away with the pointer still down; the next one must not inherit the press.
        App earlier;
        Input::PointerDown({5, 5});
        earlier.Step();
    }
    App app;
    auto* probe = World::Get().Create("probe")->AddComponent<PointerProbe>();
    app.Step();
    EXPECT_EQ(probe->held, (std::vector<bool>{false}));
    EXPECT_EQ(probe->downs, (std::vector<bool>{false}));
}

// A press the interface took is a press that began, told apart from the game's pointer, for
// one frame.
TEST(Input, AnInterfacePressBeginsAPressForOneFrameWithoutReachingTheGame) {
    App app;
    struct Frame {
        bool began, gameDown;
        uint64_t pressed;
    };
    std::vector<Frame> frames;
    // The hook samples all three answers within a frame, since they are gone by the next one.
    app.AddFrameHook([&frames] {
        frames.push_back(
            {Input::PressBegan(), Input::GetMouseButtonDown(0), Input::PressedInterfaceObject()});
    });
    Input::InterfacePressed(42);
    app.Step();
    app.Step();
    // With 0 a press begins but no interface object is named, so only the began flag shows.
    Input::InterfacePressed(0);
    app.Step();
    Input::PointerDown({5, 5});
    app.Step();
    ASSERT_EQ(frames.size(), 4u);
    const Frame expected[] = {
        {true, false, 42}, {false, false, 0}, {true, false, 0}, {true, true, 0}};
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i].began, expected[i].began);
        EXPECT_EQ(frames[i].gameDown, expected[i].gameDown);
        EXPECT_EQ(frames[i].pressed, expected[i].pressed);
    }
}
