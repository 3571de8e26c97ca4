/*
 * Checks sound playback after a full app start, judging effects by the sound events in EventLog
 * and music by the mute flag of the background source. The fixture launches the app and picks up
 * the manager that the start created; its tests then work the switches or play effects and read
 * the log, the stored preferences or the free objects of the sound pool. The sprite swapper test
 * stands apart and needs just an App.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/EventLog.h"
#include "engine/ObjectPool.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "shell/BackgroundMusic.h"
#include "shell/ShellTestEnvironment.h"
#include "shell/SoundManager.h"
#include "ui/PlaySound.h"
#include "ui/SpriteSwapper.h"

using namespace engine;

using shell::BackgroundMusic;
using shell::SoundManager;
using ui::PlaySound;
using ui::SpriteSwapper;

namespace {

// The sound names recorded since the last call.
std::vector<std::string> SoundsPlayed() {
    std::vector<std::string> names;
    // Take empties the log, so events of other kinds are dropped here and the next call sees only
    // newer ones.
    for (const auto& e : EventLog::Take())
        if (e.contains("sound"))
            names.push_back(e["sound"]);
    return names;
}

class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EventLog::SetRecording(true);
        ShellTestEnvironment::Launch(app);
        // Drops what the launch itself recorded, so a test counts just its own sounds.
        EventLog::Take();
        manager = SoundManager::instance;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // instances without a check.
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(BackgroundMusic::instance, nullptr);
    }
    void TearDown() override { EventLog::SetRecording(false); }
    bool MusicMuted() const { return BackgroundMusic::instance->audioSource->mute; }

    // Declared before app and so destroyed after it: the resources and the fixed clock last as
    // long as the app.
    ShellTestEnvironment env;
    App app;
    SoundManager* manager = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, TheSwitchesAreIndependent) {
    struct Case {
        int sound, music;
        bool effectPlays, musicMuted;
    };
    for (const Case c : {Case{1, 1, true, false}, Case{0, 1, false, false}, Case{1, 0, true, true},
                         Case{0, 0, false, true}}) {
        manager->SetSoundEnabled(c.sound == 1);
        manager->SetMusicEnabled(c.music == 1);
        manager->PlaySound("Button");
        EXPECT_EQ(SoundsPlayed().size(), c.effectPlays ? 1u : 0u) << c.sound << c.music;
        EXPECT_EQ(MusicMuted(), c.musicMuted) << c.sound << c.music;
        EXPECT_EQ(Prefs::GetInt("sound_enabled"), c.sound);
        EXPECT_EQ(Prefs::GetInt("music_enabled"), c.music);
    }
}

TEST_F(SoundManagerTest, TogglingTwiceRestoresTheStoredValues) {
    manager->ToggleSound();
    manager->ToggleMusic();
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 0);
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 0);
    EXPECT_TRUE(MusicMuted());
    manager->ToggleSound();
    manager->ToggleMusic();
    EXPECT_EQ(Prefs::GetInt("sound_enabled"), 1);
    EXPECT_EQ(Prefs::GetInt("music_enabled"), 1);
    EXPECT_FALSE(MusicMuted());
}

TEST_F(SoundManagerTest, TwoEffectsOfOneFramePlayOnTwoPooledObjectsThatComeBack) {
    const size_t freeBefore = manager->soundPool->FreeCount();
    manager->PlaySound("Button");
    manager->PlaySound("CoinsPopButton");
    EXPECT_EQ(SoundsPlayed(), (std::vector<std::string>{"Button", "CoinsPopButton"}));
    EXPECT_EQ(manager->soundPool->FreeCount(), freeBefore - 2);
    // 0.3 s is past 0.15 + 0.1 = 0.25 s, so the object of "Button" is back while the longer
    // "CoinsPopButton" still holds its own.
    app.RunFor(0.3);  // "Button" lasts 0.15 s, plus 0.1 s
    EXPECT_EQ(manager->soundPool->FreeCount(), freeBefore - 1);
    app.RunFor(0.5);
    EXPECT_EQ(manager->soundPool->FreeCount(), freeBefore);
}

TEST(BackgroundMusic, StartsMutedWhenStoredOffAndEffectsStillPlay) {
    ShellTestEnvironment env;
    App app;
    EventLog::SetRecording(true);
    // Stored before Launch, because this test is about the value found at the start, not a later
    // switch.
    Prefs::SetInt("music_enabled", 0);
    ShellTestEnvironment::Launch(app);
    EXPECT_TRUE(BackgroundMusic::instance->audioSource->mute);
    SoundManager::instance->PlaySound("Button");
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"Button"});
    EventLog::SetRecording(false);
    // Muting does not stop the source: it goes on playing silently.
    EXPECT_TRUE(BackgroundMusic::instance->audioSource->IsPlaying());
}

TEST_F(SoundManagerTest, ThePlaySoundComponentPlaysByName) {
    auto* player = World::Get().Create("Button")->AddComponent<PlaySound>();
    player->Play("BuyPopButton");
    EXPECT_EQ(SoundsPlayed(), std::vector<std::string>{"BuyPopButton"});
}

TEST(SpriteSwapper, ShowsEitherSpriteAndSwaps) {
    App app;
    GameObject* icon = World::Get().Create("Icon");
    auto* image = icon->AddComponent<Image>();
    auto* swapper = icon->AddComponent<SpriteSwapper>();
    swapper->enabledSprite = "SoundOn";
    swapper->disabledSprite = "SoundOff";
    ASSERT_EQ(swapper->image, image);
    swapper->SetEnabled(false);
    EXPECT_EQ(image->sprite, "SoundOff");
    // The swap goes from the state set last: disabled before, so the enabled sprite appears.
    swapper->SwapSprite();
    EXPECT_EQ(image->sprite, "SoundOn");
    swapper->SwapSprite();
    EXPECT_EQ(image->sprite, "SoundOff");
    swapper->SetEnabled(true);
    EXPECT_EQ(image->sprite, "SoundOn");
}
