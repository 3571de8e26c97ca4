#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace desktop {

// The game's own mix of its voices: every sound is synthesised once, each voice is summed at
// its sound's level (effects well below full scale, the music under them), a sound restarted
// while it has only just begun does not stack a second copy on the first, and a limiter catches
// what would pass full scale anyway, so no sample ever clips. Voices are started and stopped on the
// game's thread while the audio thread mixes; a lock keeps them apart.
class VoiceMixer {
  public:
    explicit VoiceMixer(int sampleRate);
    ~VoiceMixer();
    VoiceMixer(const VoiceMixer&) = delete;
    VoiceMixer& operator=(const VoiceMixer&) = delete;

    // Synthesises the sound now, so that its first voice starts without a wait.
    void Prepare(const std::string& name);
    // Synthesises the sounds one after the other on a thread of their own (the game starts
    // meanwhile); a voice of one not yet made starts when it is.
    void PrepareInBackground(std::vector<std::string> names);
    // Starts the sound on a new voice and returns its id (from 1).
    int Play(const std::string& name, bool loop, bool muted);
    void Stop(int voice);
    void SetMuted(int voice, bool muted);
    void SetPaused(bool paused);
    bool Playing(int voice) const;
    int PlayingVoices() const;

    // Mixes the next `frames` frames into `out` (`channels` interleaved, the same on each).
    void Mix(int16_t* out, size_t frames, int channels);

    // Over everything mixed so far: the loudest sum before the limiter (1 is full scale) and
    // the samples that passed full scale after it.
    double PeakBeforeLimiter() const;
    long ClippedSamples() const;

    // The level a sound is mixed at.
    static double LevelOf(const std::string& name);

  private:
    struct Voice {
        const std::vector<int16_t>* samples;
        size_t position = 0;
        double level = 1;
        bool loop = false;
        bool muted = false;
        uint64_t startedAt = 0;  // in frames mixed
        bool waiting = false;    // its sound is still being made in the background
    };
    const std::vector<int16_t>& SamplesOf(const std::string& name);

    int rate_;
    mutable std::mutex lock_;
    std::map<std::string, std::vector<int16_t>> sounds_;
    // The sounds the background thread has yet to make (their entries stay empty till then).
    std::set<std::string> pending_;
    std::thread preparer_;
    std::atomic<bool> stopping_{false};
    std::map<int, Voice> voices_;
    int nextVoice_ = 0;
    bool paused_ = false;
    uint64_t clock_ = 0;  // frames mixed so far
    double gain_ = 1;     // the limiter's gain now
    double peakBeforeLimiter_ = 0;
    long clipped_ = 0;
};

}  // namespace desktop
