#pragma once
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace shell {

// One pooled sound-effect object: plays a clip and returns to its pool when it has ended.
class SoundFx : public engine::Behaviour {
  public:
    engine::AudioSource* audioSource = nullptr;
    void Awake() override;
    void Play(const engine::AudioClip& clip, bool loop);
    void DisableSoundFx();

  private:
    static engine::Task ReturnAfter(SoundFx* self, double seconds);
};

}  // namespace shell
