/*
 * Checks the home screen and what opens from it: the sound and music switches, the way to the
 * level map, and the settings popup with its save, reset, help and about actions. The fixture only
 * launches the environment. Each test first writes the preferences it needs and then loads the
 * scene, so the screen is built from them. Clicks go through the real buttons by name, and the
 * results are read from the preferences, the sprites, the music source and the list of open
 * popups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Device.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "shell/AlertPopup.h"
#include "shell/BackgroundMusic.h"
#include "shell/HomeScene.h"
#include "shell/SettingsPopup.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"
#include "ui/AnimatedButton.h"
#include "ui/SpriteSwapper.h"

using namespace engine;

using shell::AlertPopup;
using shell::BackgroundMusic;
using shell::HomeScene;
using shell::SettingsPopup;
using shell::SoundManager;
using shell::TapstackManager;
using ui::AnimatedButton;
using Env = ShellTestEnvironment;

namespace {

class HomeSceneTest : public ::testing::Test {
  protected:
    void SetUp() override { Env::Launch(app); }
    HomeScene* LoadHome() { return Env::Load<HomeScene>(app, "HomeScene"); }
    // The name is looked up below the given root, so the same name can mean a home button or one
    // in a popup, as "Sound" and "Music" do. A failed ASSERT leaves only this helper.
    void Click(GameObject* root, const std::string& name) {
        GameObject* obj = root->Find(name);
        ASSERT_NE(obj, nullptr) << name;
        ASSERT_TRUE(obj->GetComponent<AnimatedButton>()->Click()) << name;
        app.RunFor(0.2);
    }
    // Through the fold-out menu, the one settings entry: the gear, then its settings row.
    SettingsPopup* OpenSettings(HomeScene* home) {
        // When there is no gear the settings row is clicked directly.
        if (home->canvas->Find("Gear"))
            Click(home->canvas, "Gear");
        Click(home->canvas, "Settings");
        return home->TopPopup()->GetComponent<SettingsPopup>();
    }

    Env env;
    App app;
};

}  // namespace

// The versions go to the debug log and to the settings' about box, not over the home screen.
TEST_F(HomeSceneTest, LogsTheVersionsAndTheAboutBoxShowsThem) {
    // The device info is shared by the whole process, so the original is kept here and put back
    // once the about box is open.
    const DeviceInfo original = Device::Get();
    DeviceInfo info = original;
    info.versionName = "2.3.1";
    info.versionCode = 231;
    Device::Set(info);
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
    HomeScene* home = LoadHome();
    // The sink holds a reference to the local list of lines, so it has to go before the test ends.
    Log::SetSink(nullptr);
    EXPECT_EQ(home->canvas->Find("Version"), nullptr);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Application.version:2.3.1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VersionCode:231"), lines.end());
    SettingsPopup* settings = OpenSettings(home);
    Click(settings->gameObject, "Info");
    auto* about = home->TopPopup()->GetComponent<AlertPopup>();
    Device::Set(original);
    // The about box also holds the credits, so the version is searched for within its text.
    EXPECT_NE(about->text->text.find(Texts::Format("about.version", {"2.3.1", "231"})),
              std::string::npos)
        << about->text->text;
}

TEST_F(HomeSceneTest, SoundAndMusicButtonsShowAndFlipTheSwitches) {
    // Stored before the scene loads, so the sound button must start out as off while the music
    // button shows on.
    Prefs::SetInt("sound_enabled", 0);
    HomeScene* home = LoadHome();
    EXPECT_EQ(home->soundButton->image->sprite, "SoundOff");
    EXPECT_EQ(home->musicButton->image->sprite, "MusicOn");
    Click(home->canvas, "Sound");
    Click(home->canvas, "Music");
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 1);
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 0);
    EXPECT_EQ(home->soundButton->image->sprite, "SoundOn");
    EXPECT_EQ(home->musicButton->image->sprite, "MusicOff");
    // The switch acts on the playing music at once, besides changing the preference.
    EXPECT_TRUE(BackgroundMusic::instance->audioSource->mute);
}

TEST_F(HomeSceneTest, PlayGoesToTheLevelMap) {
    HomeScene* home = LoadHome();
    Click(home->canvas, "Play");
    // Gives the scene change half a second on top of the wait in Click.
    app.RunFor(0.5);
    EXPECT_EQ(World::Get().ActiveScene(), "LevelScene");
}

TEST_F(HomeSceneTest, SettingsSaveStoresTheChoicesAndRefreshesTheHomeButtons) {
    Prefs::SetInt("avatar_selected", 0);
    HomeScene* home = LoadHome();
    SettingsPopup* settings = OpenSettings(home);
    ASSERT_NE(settings, nullptr);
    // The popup starts from the stored settings, here sound on and the first avatar.
    EXPECT_EQ(settings->soundSlider, 1);
    EXPECT_TRUE(settings->avatar0Mark->ActiveSelf());
    EXPECT_FALSE(settings->avatar1Mark->ActiveSelf());
    GameObject* popup = settings->gameObject;
    Click(popup, "Avatar1");
    Click(popup, "Sound");
    Click(popup, "Notifications");
    EXPECT_EQ(Prefs::GetInt("avatar_selected"), 0) << "nothing is stored before Save";
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 1);
    Click(popup, "Save");
    EXPECT_EQ(Prefs::GetInt("avatar_selected"), 1);
    EXPECT_EQ(Prefs::GetInt("notifications_enabled"), 0);
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 0);
    // Music was not clicked, so saving must keep it on.
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 1);
    // The home screen is still loaded under the popup, so saving has to refresh its button as well
    // as the preference.
    EXPECT_EQ(home->soundButton->image->sprite, "SoundOff");
}

TEST_F(HomeSceneTest, SavingMusicOnAgainUnmutesIt) {
    // Turned off through the manager, so the popup opens with music off and the one click on it
    // means on.
    SoundManager::instance->SetMusicEnabled(false);
    HomeScene* home = LoadHome();
    SettingsPopup* settings = OpenSettings(home);
    Click(settings->gameObject, "Music");
    Click(settings->gameObject, "Save");
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 1);
    // Storing the preference is not enough: the music source that was muted must sound again.
    EXPECT_FALSE(BackgroundMusic::instance->audioSource->mute);
}

TEST_F(HomeSceneTest, ResetProgressClearsTheCounterAndTheStars) {
    Prefs::SetInt("next_level", 12);
    // Level 1 is the low end of the reset range, and 30 and 31 lie on either side of its upper
    // limit.
    for (int n : {1, 30, 31})
        Prefs::SetInt("level_stars_" + std::to_string(n), 3);
    Prefs::SetInt("level_score_1", 900);
    TapstackManager::instance->lastSelectedLevel = 11;
    HomeScene* home = LoadHome();
    Click(OpenSettings(home)->gameObject, "ResetProgress");
    // The default of -1 tells a counter stored as 0 from one that was deleted.
    EXPECT_EQ(Prefs::GetInt("next_level", -1), 0);
    EXPECT_EQ(TapstackManager::instance->lastSelectedLevel, 0);
    EXPECT_FALSE(Prefs::HasKey("level_stars_1"));
    EXPECT_FALSE(Prefs::HasKey("level_stars_30"));
    EXPECT_TRUE(Prefs::HasKey("level_stars_31")) << "only levels 1–30 are reset";
    // The reset covers the counter and the stars, and a level's score stays.
    EXPECT_EQ(Prefs::GetInt("level_score_1"), 900);
}

TEST_F(HomeSceneTest, HelpAndInfoOpenAlertsOverTheSettings) {
    struct Case {
        const char* button;
        std::string title;
        std::string text;
    };
    HomeScene* home = LoadHome();
    SettingsPopup* settings = OpenSettings(home);
    // The expected about text is put together from the popup's own credits and the current
    // version, so it follows changes to either.
    for (const Case& c : {Case{"Help", Texts::Get("help.title"), Texts::Get("help.text")},
                          Case{"Info", Texts::Get("about.title"),
                               settings->credits + "\n" + HomeScene::VersionText()}}) {
        Click(settings->gameObject, c.button);
        // The alert is stacked on the settings and does not replace them, so both paths are
        // listed, the upper one last.
        ASSERT_EQ(home->OpenPopupPaths(),
                  (std::vector<std::string>{"Popups/SettingsPopup", "Popups/AlertPopup"}));
        auto* alert = home->TopPopup()->GetComponent<AlertPopup>();
        EXPECT_EQ(alert->title->text, c.title);
        EXPECT_EQ(alert->text->text, c.text);
        Click(alert->gameObject, "Close");
        EXPECT_EQ(home->OpenPopupPaths(), std::vector<std::string>{"Popups/SettingsPopup"});
        // Leaves time for the closed alert to go before the next round clicks the settings again.
        app.RunFor(0.4);
    }
}
