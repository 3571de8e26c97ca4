/*
 * Drives the home screen's settings menu by pressing its buttons and checks what each press leaves
 * behind. SetUp launches the app, loads the home scene and finds the menu, and only then starts
 * event recording. Press() goes through the input layer and the button's own click, and the tests
 * then read the results from the event log, the preferences, the open popups or the sprites.
 * Reading the event log empties it, so the order of those checks matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Vantro/Scripts/Setting/FeedbackButton.h"
#include "Vantro/Scripts/Setting/FollowUsView.h"
#include "engine/App.h"
#include "engine/EventLog.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "shell/BuildSettings.h"
#include "shell/DropDownMenu.h"
#include "shell/HomeScene.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/VibrationController.h"
#include "ui/AnimatedButton.h"
#include "ui/SpriteSwapper.h"

using namespace engine;

using shell::BuildSettings;
using shell::DropDownMenu;
using shell::HomeScene;
using shell::VibrationController;
using ui::AnimatedButton;
using ui::SpriteSwapper;
using vantro::FeedbackButton;
using vantro::FollowUsView;
using Env = ShellTestEnvironment;
using Json = nlohmann::ordered_json;

namespace {

// The home screen's fold-out menu, opened by its gear.
class SettingsMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The page addresses are the shipped build settings.
        std::ifstream shipped(TAPSTACK_RESOURCES_DIR "/Settings/build_settings.json");
        // Written before the launch, so that the app starts with the shipped settings in its
        // resources.
        env.Resources().Write(BuildSettings::kResource,
                              std::string(std::istreambuf_iterator<char>(shipped), {}));
        Env::Launch(app);
        home = Env::Load<HomeScene>(app, "HomeScene");
        menu = home->canvas->GetComponentInChildren<DropDownMenu>();
        ASSERT_NE(menu, nullptr);
        EventLog::SetRecording(true);
    }
    void TearDown() override { EventLog::SetRecording(false); }
    // A press as the window makes it: it begins on the button, which then clicks.
    void Press(GameObject* root, const std::string& name) {
        GameObject* obj = root->Find(name);
        ASSERT_NE(obj, nullptr) << name;
        ASSERT_TRUE(obj->ActiveInHierarchy()) << name;
        // Reports where the press began before the click is made. The menu stays open for a press
        // on one of its own buttons and folds for one elsewhere, so a click without this step
        // would not act like a real press.
        Input::InterfacePressed(obj->Id());
        ASSERT_TRUE(obj->GetComponent<AnimatedButton>()->Click()) << name;
        // Gives the app 0.6 seconds to carry out what the click started before the caller looks at
        // the result.
        app.RunFor(0.6);
    }
    void OpenMenu() {
        Press(menu->gameObject, "Gear");
        ASSERT_FALSE(menu->optionsMenuCollapsed);
    }
    std::vector<Json> EventsWith(const char* key) {
        std::vector<Json> found;
        // Take() empties the whole log, so events without `key` are lost to later calls. A test
        // that needs two kinds of event has to collect them in one go.
        for (auto& e : EventLog::Take())
            if (e.contains(key))
                found.push_back(e);
        return found;
    }

    Env env;
    App app;
    HomeScene* home = nullptr;
    DropDownMenu* menu = nullptr;
};

}  // namespace

TEST_F(SettingsMenuTest, TheGearUnfoldsTheMenuWhoseButtonsKeepItOpen) {
    EXPECT_EQ(menu->gameObject->Find("MenuPanel")->ActiveSelf(), false);
    OpenMenu();
    for (const char* row : {"Vibration", "Privacy", "FollowUs", "Agreement"})
        EXPECT_TRUE(menu->gameObject->Find(row)->ActiveInHierarchy()) << row;
    Press(menu->gameObject, "Privacy");
    EXPECT_FALSE(menu->optionsMenuCollapsed);
    // A press elsewhere on the screen folds it.
    Press(home->canvas, "Sound");
    EXPECT_TRUE(menu->optionsMenuCollapsed);
}

TEST_F(SettingsMenuTest, PrivacyLogsAndOpensThePrivacyPage) {
    std::vector<std::string> lines;
    // The sink holds a reference to the local `lines`, so it is removed again before the checks
    // and before the list goes out of scope.
    Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    OpenMenu();
    Press(menu->gameObject, "Privacy");
    Log::SetSink(nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Privacy button clicked"), lines.end());
    // In these expected values the outer braces are the vector, the next pair one JSON object and
    // the innermost pair one member. Comparing the whole vector also proves that no second page
    // was opened.
    EXPECT_EQ(EventsWith("openURL"),
              (std::vector<Json>{{{"openURL", "https://www.vantro-games.example/privacy"}}}));
}

TEST_F(SettingsMenuTest, TheReviewButtonHidesItselfAndWouldOpenTheStorePage) {
    OpenMenu();
    GameObject* feedback = menu->gameObject->Find("Feedback");
    EXPECT_FALSE(feedback->ActiveSelf());
    feedback->SetActive(true);
    EXPECT_FALSE(feedback->ActiveSelf()) << "hidden again whenever it is enabled";
    // OnClick() is called directly because Press() demands an active object, and this button hides
    // itself as soon as it is enabled.
    feedback->GetComponent<FeedbackButton>()->OnClick();
    EXPECT_EQ(EventsWith("openURL"),
              (std::vector<Json>{{{"openURL", "market://details?id=com.vantro.tapstack"}}}));
}

TEST_F(SettingsMenuTest, FollowUsShowsTheViewWhoseLinkOpensTheMakersPageAndOkClosesIt) {
    OpenMenu();
    Press(menu->gameObject, "FollowUs");
    ASSERT_EQ(home->OpenPopupPaths(), (std::vector<std::string>{FollowUsView::kTemplate}));
    // The link leaves the view open, which is why Ok can be pressed on the same top popup
    // afterwards.
    Press(home->TopPopup(), "Link");
    EXPECT_EQ(EventsWith("openURL"),
              (std::vector<Json>{{{"openURL", "https://www.vantro-games.example/"}}}));
    Press(home->TopPopup(), "Ok");
    EXPECT_FALSE(home->HasOpenPopups());
}

TEST_F(SettingsMenuTest, TheAgreementButtonAsksTheNativeSideForItsDialog) {
    OpenMenu();
    Press(menu->gameObject, "Agreement");
    EXPECT_EQ(
        EventsWith("sdk"),
        (std::vector<Json>{{{"sdk", "showAgreementPermissionPop"}, {"args", Json::array()}}}));
}

// The switch shows the run's state, flips and stores it, and plays a tick when it turns on.
TEST_F(SettingsMenuTest, TheVibrationSwitchFlipsTheRunsSwitchAndTicksWhenOn) {
    OpenMenu();
    GameObject* icon = menu->gameObject->Find("Vibration/Icon");
    EXPECT_EQ(icon->GetComponent<SpriteSwapper>()->image->sprite, "VibrationOn");
    Press(menu->gameObject, "Vibration");
    // The fallback of -1 tells a stored 0 from a switch that was never stored.
    EXPECT_EQ(Prefs::GetInt(VibrationController::kEnabledKey, -1), 0);
    EXPECT_EQ(icon->GetComponent<SpriteSwapper>()->image->sprite, "VibrationOff");
    // This check also empties the log, so the single haptic event found below must come from the
    // second press, the one that turns the switch on.
    EXPECT_TRUE(EventsWith("haptic").empty());
    Press(menu->gameObject, "Vibration");
    EXPECT_EQ(Prefs::GetInt(VibrationController::kEnabledKey, -1), 1);
    EXPECT_EQ(EventsWith("haptic"), (std::vector<Json>{{{"haptic", "Selection"}}}));
}
