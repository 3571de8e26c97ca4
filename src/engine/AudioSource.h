/*
 * Lets an object hold one backend voice at a time, which is stopped on replay and on destruction.
 */
#pragma once
#include "engine/Audio.h"
#include "engine/Component.h"

namespace engine {

// Plays one clip at a time on the audio backend.
class AudioSource : public Component {
  public:
    ~AudioSource() override { Stop(); }
    AudioClip clip;
    bool hasClip = false;
    bool loop = false;
    bool mute = false;
    void Play() {
        // Otherwise the old id would be overwritten and a looping clip could no longer be stopped.
        Stop();
        if (hasClip)
            voice_ = Audio::Play(clip, loop, mute);
    }
    void Stop() {
        if (voice_)
            Audio::Backend().Stop(voice_);
        voice_ = 0;
    }
    // Also stored in `mute`, so the next Play starts with it.
    void SetMute(bool m) {
        mute = m;
        if (voice_)
            Audio::Backend().SetMuted(voice_, m);
    }
    bool IsPlaying() const { return voice_ != 0; }

  private:
    int voice_ = 0;
};

}  // namespace engine
