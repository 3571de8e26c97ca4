/*
 * Checks the dialog that stands in for the WeChat consent page in the simulated SDK. A loginWX
 * call leaves a login pending, the next frame shows the dialog, and Allow, Deny or the
 * simulation's own answer settles it and takes the dialog away. Tokens arrive as SDK messages and
 * are gathered in got. Both the dialog's state and the clickable buttons are read after Frame,
 * which steps the app and lays it out again.
 */
#include "Vantro/Scripts/VTSDK/SimulatedWeChatLoginView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Vantro/Scripts/AdsTestRun.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "Vantro/Scripts/VTSDK/WindowClicks.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/World.h"

using vantro::SdkMessages;
using vantro::SimulatedWeChatLoginView;

using Outcome = WindowClicks::Outcome;

namespace {

constexpr int kWidth = WindowClicks::kWidth;

// The view in a run of the simulated SDK, drawn and clicked the way the window does it.
class SimulatedWeChatLoginViewTest : public ::testing::Test {
  protected:
    // Members are built in the order of their declaration: the run comes first, and got exists
    // before the subscription that writes to it. The dialog is looked up once here, while it is
    // still hidden.
    SimulatedWeChatLoginViewTest()
        : tokens(
              SdkMessages::Subscribe(vantro::SdkMessageNames::kReceiveWXToken,
                                     [this](const std::string& token) { got.push_back(token); })) {
        view = engine::World::Get()
                   .Create("SimulatedWeChatLogin")
                   ->AddComponent<SimulatedWeChatLoginView>();
        dialog = view->gameObject->Find("WeChatLogin");
        Frame();
    }
    void Frame() { clicks.Frame(run.App()); }
    std::optional<engine::Vec2> ButtonCentre(const std::string& name) const {
        return clicks.ButtonCentre(name);
    }
    Outcome Tap(engine::Vec2 p) { return clicks.Tap(p); }

    AdsTestRun run;
    std::vector<std::string> got;
    SdkMessages::Subscription tokens;
    SimulatedWeChatLoginView* view = nullptr;
    engine::GameObject* dialog = nullptr;
    WindowClicks clicks;
};

TEST_F(SimulatedWeChatLoginViewTest, ShownOnlyWhileALoginWaitsAndSaysItIsSimulated) {
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->ActiveSelf());
    EXPECT_FALSE(ButtonCentre("Allow"));
    run.Sim().Call("loginWX", {});
    Frame();
    ASSERT_TRUE(dialog->ActiveSelf());
    // Being the layout's modal object is what lets the dialog hold back presses that miss its
    // buttons.
    EXPECT_EQ(clicks.layout.Modal(), dialog);
    const std::string title = dialog->Find("Title")->GetComponent<engine::Text>()->text;
    EXPECT_NE(title.find("Simulated WeChat login"), std::string::npos);
    EXPECT_NE(title.find("模拟微信登录"), std::string::npos);
    // A press beside the buttons falls on the dialog, not on the game under it.
    EXPECT_EQ(Tap({kWidth / 2.f, 40}), Outcome::Blocked);
    // The blocked press must not show up in the input the game reads, and it must not settle the
    // login either.
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(run.Sim().WeChatLoginPending());
    // The driver's answer takes the dialog away too.
    run.Sim().Deny();
    Frame();
    EXPECT_FALSE(dialog->ActiveSelf());
}

// A click on Allow logs in with a fresh token; a click on Deny ends the login with none.
TEST_F(SimulatedWeChatLoginViewTest, ClickingAllowOrDenySettlesTheLogin) {
    const struct {
        const char* button;
        size_t tokens;
    } cases[] = {{"Allow", 1}, {"Deny", 0}};
    for (const auto& c : cases) {
        got.clear();
        run.Sim().Call("loginWX", {});
        Frame();
        auto centre = ButtonCentre(c.button);
        ASSERT_TRUE(centre) << c.button;
        EXPECT_EQ(Tap(*centre), Outcome::Button) << c.button;
        // The token is delivered in a later frame, so time has to pass before counting; for Deny
        // the same wait shows that none comes.
        run.App().RunFor(0.3);
        EXPECT_FALSE(run.Sim().WeChatLoginPending()) << c.button;
        EXPECT_EQ(got.size(), c.tokens) << c.button;
        if (c.tokens) {
            // Only the prefix is compared, because the rest differs from login to login.
            EXPECT_EQ(got[0].rfind("simwx", 0), 0u) << got[0];
        }
        // Rebuilds the layout, which RunFor leaves as it was, so that the button check below sees
        // the current screen.
        Frame();
        EXPECT_FALSE(dialog->ActiveSelf()) << c.button;
        EXPECT_FALSE(ButtonCentre(c.button)) << c.button;
    }
}

}  // namespace
