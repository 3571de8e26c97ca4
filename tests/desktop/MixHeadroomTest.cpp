#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/VoiceMixer.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "puzzle/BoardHarness.h"

namespace {

// An output that only notes what starts and stops when, in game time.
class RecordingAudio : public engine::AudioBackend {
  public:
    struct Entry {
        double at;
        std::string clip;  // empty: a stop
        int voice;
        bool loop, muted;
    };
    int Play(const engine::AudioClip& clip, bool loop, bool muted) override {
        entries.push_back({engine::Time::Now(), clip.name, ++voices, loop, muted});
        return voices;
    }
    void Stop(int voice) override { entries.push_back({engine::Time::Now(), "", voice, 0, 0}); }
    void SetMuted(int, bool) override {}
    std::vector<Entry> entries;
    int voices = 0;
};

// Mixes what was recorded, under the music, the way the desktop output mixes it.
void MixRecorded(const std::vector<RecordingAudio::Entry>& entries, double seconds,
                 desktop::VoiceMixer& mixer, int rate) {
    std::vector<int> voiceOf(entries.size() + 2, 0);
    mixer.Play("Music", true, false);
    std::vector<int16_t> out;
    double mixedTo = 0;
    auto mixUntil = [&](double t) {
        const auto frames = static_cast<size_t>(std::max(0.0, (t - mixedTo) * rate));
        out.resize(frames);
        mixer.Mix(out.data(), frames, 1);
        mixedTo += static_cast<double>(frames) / rate;
    };
    for (const auto& e : entries) {
        mixUntil(e.at);
        if (e.clip.empty())
            mixer.Stop(voiceOf[static_cast<size_t>(e.voice)]);
        else if (e.clip != "Music")
            voiceOf[static_cast<size_t>(e.voice)] = mixer.Play(e.clip, e.loop, e.muted);
    }
    mixUntil(seconds);
}

}  // namespace

// A level whose top rows are all boosters, played out: dynamite, bombs and colour bombs go off
// together and in chains over the music. The sum stays below full scale without the limiter's
// help, and nothing clips.
TEST(MixHeadroom, ALevelOfChainedBoostersNeverClips) {
    BoardHarness h(7);
    RecordingAudio audio;
    TestLevel layout;
    layout.rows = {"D X H V D X", "V D X D H V", "H V D X V D", "1 1 2 2 3 3",
                   "1 2 2 3 3 1", "2 2 3 3 1 1", "3 3 1 1 2 2"};
    layout.limit = 30;
    h.Start(layout);
    engine::Audio::SetBackend(&audio);
    const double start = engine::Time::Now();
    const int taps[][2] = {{0, 0}, {3, 1}, {5, 2}, {1, 0}, {2, 2}, {4, 1},
                           {0, 3}, {2, 4}, {4, 5}, {1, 6}, {3, 3}, {5, 4}};
    for (const auto& tap : taps) {
        h.Tap(tap[0], tap[1]);
        h.Run(2.5);
    }
    engine::Audio::SetBackend(nullptr);
    const double seconds = engine::Time::Now() - start;
    std::vector<RecordingAudio::Entry> entries = audio.entries;
    for (auto& e : entries)
        e.at -= start;
    const int blasts = static_cast<int>(std::count_if(entries.begin(), entries.end(), [](auto& e) {
        return e.clip == "Bomb" || e.clip == "Dynamite" || e.clip == "ColorBomb";
    }));
    ASSERT_GE(blasts, 6) << "the level set off its boosters";

    constexpr int kRate = 22050;
    desktop::VoiceMixer mixer(kRate);
    MixRecorded(entries, seconds, mixer, kRate);
    EXPECT_EQ(mixer.ClippedSamples(), 0);
    EXPECT_LT(mixer.PeakBeforeLimiter(), 1.0) << "headroom: the limiter is only a safety net";
}
