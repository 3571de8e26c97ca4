#pragma once
#include <memory>

#include "desktop/VoiceMixer.h"
#include "engine/Audio.h"

namespace desktop {

// The desktop audio output on SDL2_mixer: every sound of the game is synthesised in memory on a
// thread of its own from the start (the first frame does not wait for it) and the game's own mixer
// (headroom and a limiter: no blast clips) fills the output; muting a voice (the sound and music
// switches) takes effect at once. Without an audio device it stays silent and says so once.
class SdlAudio : public engine::AudioBackend {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Ok() const { return open_; }
    int Play(const engine::AudioClip& clip, bool loop, bool muted) override;
    void Stop(int voice) override;
    void SetMuted(int voice, bool muted) override;
    void SetPaused(bool paused) override;
    const VoiceMixer& Mixer() const { return *mixer_; }

  private:
    static void Fill(void* self, unsigned char* stream, int bytes);

    bool open_ = false;
    int channels_ = 2;
    std::unique_ptr<VoiceMixer> mixer_;
};

}  // namespace desktop
