#pragma once
#include "engine/AudioSource.h"
#include "engine/Component.h"

namespace shell {

// The music loop: one per run, kept across scene loads, muted while "music_enabled" is 0.
class BackgroundMusic : public engine::Behaviour {
  public:
    static thread_local BackgroundMusic* instance;
    engine::AudioSource* audioSource = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetMuted(bool muted);
};

}  // namespace shell
