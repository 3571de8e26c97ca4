/*
 * Runs the settings popup on a working copy of the stored choices. Start loads the copy, the
 * avatar and switch handlers change it and redraw through ShowValues, and OnSaveButtonPressed
 * applies it, so closing without saving drops the changes. Resetting progress and switching the
 * language take effect at once, without a save.
 */
#include "shell/SettingsPopup.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Texts.h"
#include "engine/World.h"
#include "shell/AlertPopup.h"
#include "shell/HomeScene.h"
#include "shell/SoundManager.h"
#include "shell/TapstackManager.h"
#include "ui/BaseScene.h"
#include "ui/SpriteSwapper.h"

using engine::Prefs;
using ui::BaseScene;
using ui::Popup;
using ui::SpriteSwapper;

namespace shell {

namespace {
// A null swapper is skipped, so the popup also works without some of its icons.
void Show(SpriteSwapper* swapper, bool on) {
    if (swapper)
        swapper->SetEnabled(on);
}
}  // namespace

void SettingsPopup::Start() {
    Popup::Start();
    avatarSelected = Prefs::GetInt("avatar_selected");
    // Just a stored 1 counts as on; other values show as off.
    soundSlider = Prefs::GetInt("sound_enabled") == 1 ? 1.f : 0.f;
    musicSlider = Prefs::GetInt("music_enabled") == 1 ? 1.f : 0.f;
    notificationsEnabled = Prefs::GetInt("notifications_enabled") == 1;
    ShowValues();
}

void SettingsPopup::ShowValues() {
    if (avatar0Mark)
        avatar0Mark->SetActive(avatarSelected == 0);
    // Any avatar other than 0 ticks the second mark, so one of the two is always chosen.
    if (avatar1Mark)
        avatar1Mark->SetActive(avatarSelected != 0);
    Show(soundIcon, soundSlider == 1);
    Show(musicIcon, musicSlider == 1);
    Show(notificationsIcon, notificationsEnabled);
}

void SettingsPopup::SelectAvatar(int avatar) {
    avatarSelected = avatar;
    ShowValues();
}

void SettingsPopup::OnSoundSliderChanged() {
    // The exact comparison works because Start and this handler assign nothing but 0 and 1.
    soundSlider = soundSlider == 1 ? 0.f : 1.f;
    ShowValues();
}

void SettingsPopup::OnMusicSliderChanged() {
    musicSlider = musicSlider == 1 ? 0.f : 1.f;
    ShowValues();
}

void SettingsPopup::OnNotificationsToggled() {
    notificationsEnabled = !notificationsEnabled;
    ShowValues();
}

void SettingsPopup::OnSaveButtonPressed() {
    Prefs::SetInt("avatar_selected", avatarSelected);
    Prefs::SetInt("notifications_enabled", notificationsEnabled ? 1 : 0);
    if (SoundManager::instance) {
        SoundManager::instance->SetSoundEnabled(soundSlider == 1);
        SoundManager::instance->SetMusicEnabled(musicSlider == 1);
    }
    // The cast gives null when the parent scene is gone or is not the home scene, and the refresh
    // is then skipped.
    if (auto* home = dynamic_cast<HomeScene*>(LiveParentScene()))
        home->UpdateButtons();
}

// Clears the manager's selected level as well as the stored progress, since the manager outlives
// this popup's changes in memory. Star keys run from "level_stars_1" to "level_stars_30"; coins
// and lives are not touched.
void SettingsPopup::OnResetProgressButtonPressed() {
    if (TapstackManager::instance)
        TapstackManager::instance->lastSelectedLevel = 0;
    Prefs::SetInt("next_level", 0);
    for (int n = 1; n <= kResetStarLevels; ++n)
        Prefs::DeleteKey("level_stars_" + std::to_string(n));
}

void SettingsPopup::OnHelpButtonPressed() {
    OpenAlert(engine::Texts::Get("help.title"), engine::Texts::Get("help.text"));
}

void SettingsPopup::OnInfoButtonPressed() {
    OpenAlert(engine::Texts::Get("about.title"), credits + "\n" + HomeScene::VersionText());
}

void SettingsPopup::OnLanguageButtonPressed() {
    // Any language other than English switches to English.
    const bool english = engine::Texts::Language() == "en";
    engine::Prefs::SetString(engine::Texts::kLanguageKey, english ? "zh" : "en");
    engine::Texts::SetRunLanguage("");
    engine::World& world = engine::World::Get();
    // Labels get their text when they are built, so the scene is loaded again to show the new
    // language.
    world.LoadScene(world.ActiveScene());
}

void SettingsPopup::OpenAlert(const std::string& title, const std::string& text) {
    BaseScene* scene = LiveParentScene();
    if (!scene)
        return;
    // The callback captures copies of both strings, so it does not depend on the caller's
    // references.
    scene->OpenPopup<AlertPopup>("Popups/AlertPopup", [title, text](AlertPopup* alert) {
        alert->SetTitle(title);
        alert->SetText(text);
    });
}

}  // namespace shell
