/*
 * Checks that a scripted tap runs its frame without touching the app's own platform and puts that
 * platform back afterwards. A platform that counts its calls shows this, and a second case starts
 * with no platform at all.
 */
#include <gtest/gtest.h>

#include "app/ScriptedPointer.h"
#include "engine/App.h"
#include "engine/Platform.h"

using app::ScriptedPointer;

namespace {

// Counts the frames it takes part in.
class CountingPlatform : public engine::Platform {
  public:
    bool PollEvents() override {
        ++polls;
        return true;
    }
    void Render(engine::World&) override { ++renders; }
    int polls = 0;
    int renders = 0;
};

}  // namespace

TEST(ScriptedPointerTest, TheTapFrameRunsOnItsOwnInputAndGivesThePlatformBack) {
    struct Case {
        bool withPlatform;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        engine::App app;
        CountingPlatform window;
        engine::Platform* before = c.withPlatform ? &window : nullptr;
        app.SetPlatform(before);
        ScriptedPointer::TapFrame(app, {10, 20});
        EXPECT_EQ(app.GetPlatform(), before);
        // The counter is still zero, so the tap's frame did not poll the window.
        EXPECT_EQ(window.polls, 0);
        if (c.withPlatform) {
            // An ordinary step now polls and renders the window once, which shows that the
            // restored platform is in use again.
            app.Step();
            EXPECT_EQ(window.polls, 1);
            EXPECT_EQ(window.renders, 1);
        }
        app.SetPlatform(nullptr);
    }
}
