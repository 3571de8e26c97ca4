/*
 * Drives the in-game settings popup and the exit confirmation inside a small scene, in simulated
 * time. The fixture launches the app, registers the scene and loads it; the tests then open a
 * popup by its path, press buttons by name and read the outcome from the stored preferences, the
 * icon sprites, the lives and the active scene. Popups and clicks take effect some frames later,
 * so opening and pressing are followed by a stretch of simulated time before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/App.h"
#include "engine/Canvas.h"
#include "engine/EventLog.h"
#include "engine/Image.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "shell/ExitGamePopup.h"
#include "shell/InGameSettingsPopup.h"
#include "shell/LivesSystem.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/VibrationController.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScene.h"

using namespace engine;

using shell::ExitGamePopup;
using shell::InGameSettingsPopup;
using shell::LivesSystem;
using shell::VibrationController;
using ui::AnimatedButton;
using ui::BaseScene;

namespace {

// A level-like scene: the popup canvas "Canvas" and the settings button on "BackgroundCanvas".
void BuildLevelLikeScene() {
    GameObject* canvas = World::Get().Create("Canvas");
    canvas->AddComponent<Canvas>();
    // The button starts on the other canvas, so a test can tell whether the popup moved it to
    // "Canvas" and back.
    World::Get().Create("BackgroundCanvas")->CreateChild("SettingsButton");
    World::Get().Create("LevelLike")->AddComponent<BaseScene>()->canvas = canvas;
}

class InGameSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ShellTestEnvironment::Launch(app);
        // The name has to be registered before Load can ask for it.
        World::RegisterScene("LevelLike", BuildLevelLikeScene);
        scene = ShellTestEnvironment::Load<BaseScene>(app, "LevelLike");
    }
    InGameSettingsPopup* Open() {
        scene->OpenPopup("Popups/InGameSettingsPopup");
        // The popup is built in a later frame; without this run TopPopup() would not yet return
        // it.
        app.RunFor(0.05);
        return scene->TopPopup()->GetComponent<InGameSettingsPopup>();
    }
    std::string IconOf(const std::string& button) {
        return scene->TopPopup()->Find(button + "/Icon")->GetComponent<Image>()->sprite;
    }
    void Press(const std::string& button) {
        // A failed ASSERT leaves Press but not the calling test. A button fires a tenth of a
        // second after its click, so 0.15 s is enough to see the effect.
        ASSERT_TRUE(scene->TopPopup()->Find(button)->GetComponent<AnimatedButton>()->Click());
        app.RunFor(0.15);
    }
    std::string SettingsButtonParent() const {
        return World::Get().FindByName("SettingsButton")->Parent()->name;
    }

    // Members are destroyed in reverse order, so the app goes before the environment it was
    // launched with.
    ShellTestEnvironment env;
    App app;
    BaseScene* scene = nullptr;
};

}  // namespace

TEST_F(InGameSettingsTest, IconsShowTheStoredSwitchesAndTheSettingsButtonRisesAboveThePanel) {
    struct Case {
        int sound, vibration;
        const char* soundIcon;
        const char* vibrationIcon;
    };
    // The two cases swap both values, so an icon that followed the wrong switch would fail.
    for (const Case c :
         {Case{1, 0, "SoundOn", "VibrationOff"}, Case{0, 1, "SoundOff", "VibrationOn"}}) {
        Prefs::SetInt("sound_enabled", c.sound);
        VibrationController::vibrationsEnabled = c.vibration == 1;
        Open();
        EXPECT_EQ(IconOf("Sound"), c.soundIcon);
        EXPECT_EQ(IconOf("Vibration"), c.vibrationIcon);
        EXPECT_EQ(SettingsButtonParent(), "Canvas");
        scene->CloseCurrentPopup();
        app.RunFor(0.3);
    }
}

TEST_F(InGameSettingsTest, SoundAndMusicButtonsToggleTheSwitchesAndSwapTheirIcons) {
    Open();
    Press("Sound");
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 0);
    EXPECT_EQ(IconOf("Sound"), "SoundOff");
    // With the 0.15 s in Press this puts 0.65 s between presses, longer than the half second for
    // which a button refuses a new click.
    app.RunFor(0.5);
    Press("Music");
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 0);
    EXPECT_EQ(IconOf("Music"), "MusicOff");
    app.RunFor(0.5);
    Press("Sound");
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 1);
}

// The in-game vibration button flips the run's one switch, the home menu's: it stores
// "VibrationsEnabled", shows it, and a tick plays once it is on.
TEST_F(InGameSettingsTest, VibrationFlipsTheOneSwitchAndVibrates) {
    ASSERT_NE(VibrationController::instance, nullptr);
    const bool before = VibrationController::vibrationsEnabled;
    Open();
    EventLog::SetRecording(true);
    // Drops what was logged so far, so that the count below covers the two presses.
    EventLog::Take();
    Press("Vibration");
    EXPECT_EQ(VibrationController::vibrationsEnabled, !before);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Prefs::GetInt("VibrationsEnabled", -1), before ? 0 : 1);
    EXPECT_EQ(IconOf("Vibration"), before ? "VibrationOff" : "VibrationOn");
    EXPECT_FALSE(Prefs::HasKey("vibration_enabled"));
    app.RunFor(0.5);
    Press("Vibration");
    EXPECT_EQ(VibrationController::vibrationsEnabled, before);
    int haptics = 0;
    // Whatever the starting value, two presses switch it on exactly once: from on, the second does
    // it; from off, the first.
    for (const auto& e : EventLog::Take())
        haptics += e.contains("haptic") && e["haptic"] == "Selection";
    EventLog::SetRecording(false);
    EXPECT_EQ(haptics, 1) << "one of the two presses turned it on";
}

TEST_F(InGameSettingsTest, ExitPutsTheButtonBackAndAsksBeforeLeaving) {
    Open();
    Press("Exit");
    app.RunFor(0.1);
    EXPECT_EQ(SettingsButtonParent(), "BackgroundCanvas");
    // The list holds the one path, so the settings popup has closed and does not lie under the
    // question.
    EXPECT_EQ(scene->OpenPopupPaths(), std::vector<std::string>{"Popups/ExitGamePopup"});
}

TEST_F(InGameSettingsTest, LeavingCostsOneLifeOnceAndGoesToTheLevelMap) {
    scene->OpenPopup("Popups/ExitGamePopup");
    app.RunFor(0.05);
    auto* popup = scene->TopPopup()->GetComponent<ExitGamePopup>();
    Press("Exit");
    app.RunFor(0.2);
    // Calling the handler directly goes round the button's own block on repeated clicks, so the
    // popup itself must ignore the second call.
    popup->OnExitButtonPressed();  // again during the fade
    EXPECT_EQ(LivesSystem::Lives(), ShellTestEnvironment::kMaxLives - 1);
    app.RunFor(0.4);
    EXPECT_EQ(World::Get().ActiveScene(), "LevelScene");
}

TEST_F(InGameSettingsTest, ResumeClosesWithoutCost) {
    scene->OpenPopup("Popups/ExitGamePopup");
    app.RunFor(0.05);
    Press("Resume");
    EXPECT_FALSE(scene->HasOpenPopups());
    EXPECT_EQ(LivesSystem::Lives(), ShellTestEnvironment::kMaxLives);
    // Twice the 0.75 s after which the leaving test finds the map active, so a delayed scene
    // change would show here.
    app.RunFor(1.5);
    EXPECT_EQ(World::Get().ActiveScene(), "LevelLike");
}
