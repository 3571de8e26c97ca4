/*
 * Plays two voices through the SDL output and checks, by the mixer's count of playing voices, that
 * muting or stopping one leaves the other alone.
 */
#include "desktop/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the output is constructed, so that it needs no sound hardware; the 1 replaces
        // a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<desktop::SdlAudio>();
        if (!audio->Ok())
            GTEST_SKIP() << "no SDL audio driver";
    }
    std::unique_ptr<desktop::SdlAudio> audio;
};

TEST_F(SdlAudioTest, VoicesPlayMuteAndStopOnTheirOwn) {
    int music = audio->Play({"Music", 32}, true, false);
    int pop = audio->Play({"CubePress", 0.1f}, false, false);
    ASSERT_NE(music, pop);
    EXPECT_GT(music, 0);
    EXPECT_EQ(audio->Mixer().PlayingVoices(), 2);
    audio->SetMuted(music, true);
    audio->Stop(pop);
    // Only the stopped voice is gone: the muted one still counts as playing.
    EXPECT_EQ(audio->Mixer().PlayingVoices(), 1);
    // Stopping a voice twice, or one that never was, touches nothing else.
    audio->Stop(pop);
    audio->Stop(12345);
    EXPECT_EQ(audio->Mixer().PlayingVoices(), 1);
    EXPECT_TRUE(audio->Mixer().Playing(music));
    audio->Stop(music);
    EXPECT_EQ(audio->Mixer().PlayingVoices(), 0);
}

}  // namespace
