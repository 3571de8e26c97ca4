#include "desktop/VoiceMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using desktop::VoiceMixer;

namespace {

constexpr int kRate = 22050;

// The loudest sample of the next `frames` frames, in stereo.
int PeakOfNext(VoiceMixer& mixer, size_t frames) {
    std::vector<int16_t> out(frames * 2);
    mixer.Mix(out.data(), frames, 2);
    int peak = 0;
    for (size_t i = 0; i < frames; ++i) {
        EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "both channels carry the same sample";
        peak = std::max(peak, std::abs(static_cast<int>(out[2 * i])));
    }
    return peak;
}

}  // namespace

TEST(VoiceMixerTest, AMutedVoiceIsSilentAndUnmutesAtOnce) {
    VoiceMixer mixer(kRate);
    const int music = mixer.Play("Music", true, true);
    EXPECT_EQ(PeakOfNext(mixer, 4096), 0);
    mixer.SetMuted(music, false);
    EXPECT_GT(PeakOfNext(mixer, 4096), 0);
    mixer.SetPaused(true);
    EXPECT_EQ(PeakOfNext(mixer, 4096), 0) << "paused under an advert";
}

TEST(VoiceMixerTest, AnEffectEndsByItselfAndALoopGoesOn) {
    VoiceMixer mixer(kRate);
    const int pop = mixer.Play("CubePress", false, false);
    const int music = mixer.Play("Music", true, false);
    PeakOfNext(mixer, kRate);  // a second: the pop is over
    EXPECT_FALSE(mixer.Playing(pop));
    EXPECT_TRUE(mixer.Playing(music));
}

// Copies of one sound started together count once; blasts started one after another, each
// while the others still ring, would sum over full scale: the limiter holds every sample under.
TEST(VoiceMixerTest, TheLimiterKeepsAPileOfBlastsUnderFullScale) {
    VoiceMixer mixer(kRate);
    std::vector<int16_t> step(kRate / 50);
    const char* const blasts[] = {"Dynamite", "Bomb", "ColorBomb", "IceBreak", "Stone"};
    for (int i = 0; i < 10; ++i) {
        for (const char* blast : blasts)
            mixer.Play(blast, false, false);
        mixer.Mix(step.data(), step.size(), 1);
    }
    for (int i = 0; i < 12; ++i)
        mixer.Play("Bomb", false, false);
    EXPECT_LE(mixer.PlayingVoices(), 3 * 5) << "at most three voices of a sound";
    const int peak = PeakOfNext(mixer, kRate);
    EXPECT_GT(mixer.PeakBeforeLimiter(), 1.0);
    EXPECT_EQ(mixer.ClippedSamples(), 0);
    EXPECT_LE(peak, 32767 * 0.96);
    EXPECT_GT(peak, 32767 * 0.5) << "still loud";
}

TEST(VoiceMixerTest, ASoundPlayedBeforeItsBackgroundMakingEndsStartsWhenItIsMade) {
    const std::vector<std::string> sounds = {"Music", "CubePress", "Button"};
    VoiceMixer background(kRate), ready(kRate);
    background.PrepareInBackground(sounds);
    ready.Prepare("Button");
    const int voice = background.Play("Button", false, false);
    ready.Play("Button", false, false);
    constexpr size_t kBlock = 512;
    std::vector<int16_t> first(kBlock * 2), want(kBlock * 2);
    // Silent while it waits (the voice stays), then the sound from its start.
    bool heard = false;
    for (int wait = 0; wait < 2000 && !heard; ++wait) {
        background.Mix(first.data(), kBlock, 2);
        heard = std::any_of(first.begin(), first.end(), [](int16_t s) { return s != 0; });
        EXPECT_TRUE(background.Playing(voice));
        if (!heard)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(heard);
    ready.Mix(want.data(), kBlock, 2);
    EXPECT_EQ(first, want);
}
