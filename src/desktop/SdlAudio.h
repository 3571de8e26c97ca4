#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace desktop {

// The desktop audio output on SDL2_mixer: every sound of the game is synthesised in memory at
// start; each voice plays on a mixer channel, and muting a voice (the sound and music switches)
// takes effect at once. Without an audio device it stays silent and says so once.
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

  private:
    struct Sound {
        std::vector<uint8_t> bytes;  // kept alive for the chunk, which does not copy them
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::string& name);
    // The channel a voice plays on, or -1 once that channel went on to another voice.
    int ChannelOf(int voice) const;

    bool open_ = false;
    int rate_ = 44100;
    int channels_ = 2;
    std::map<std::string, Sound> sounds_;
    std::map<int, int> channelVoice_;  // channel → voice playing on it
    std::map<int, int> voiceChannel_;
    int nextVoice_ = 0;
};

}  // namespace desktop
