/*
 * Plays sounds through SDL's dummy audio driver and asks SDL_mixer what is playing and how loud.
 * Play returns a voice number, which later calls use to mute or stop that sound alone.
 */
#include "desktop/SdlAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must be set before the audio object opens SDL audio, which is when the variable is read.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<desktop::SdlAudio>();
        if (!audio->Ok())
            GTEST_SKIP() << "no SDL audio driver";
    }
    std::unique_ptr<desktop::SdlAudio> audio;
};

TEST_F(SdlAudioTest, VoicesPlayMuteAndStopOnTheirOwnChannels) {
    int music = audio->Play({"Music", 32}, true, false);
    int pop = audio->Play({"CubePress", 0.1f}, false, false);
    ASSERT_NE(music, pop);
    EXPECT_GT(music, 0);
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->SetMuted(music, true);
    audio->Stop(pop);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Stopping a voice twice, or one that never was, touches nothing else.
    audio->Stop(pop);
    audio->Stop(12345);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->Stop(music);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, MutedVoiceStartsSilentAndUnmutesAtOnce) {
    int music = audio->Play({"Music", 32}, true, true);
    int channel = -1;
    // A voice number need not be a mixer channel, so the music is found as the one channel
    // playing.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c))
            channel = c;
    ASSERT_GE(channel, 0);
    // A volume of -1 reads the current volume without changing it.
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    audio->SetMuted(music, false);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
}

}  // namespace
