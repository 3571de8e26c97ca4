#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"

namespace engine {
class ObjectPool;
}

namespace shell {

class BackgroundMusic;

// Plays every sound effect of the game by name on pooled sound objects, honouring the stored
// sound switch; owns the switches of sound and music. One per run, kept across scene loads.
class SoundManager : public engine::Behaviour {
  public:
    static thread_local SoundManager* instance;

    std::vector<engine::AudioClip> sounds;
    engine::ObjectPool* soundPool = nullptr;
    std::map<std::string, engine::AudioClip> nameToSound;
    BackgroundMusic* bgMusic = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Registers clips under their names; a name already present is an error of the caller.
    void AddSounds(const std::vector<engine::AudioClip>& soundsToAdd);
    void RemoveSounds(const std::vector<engine::AudioClip>& soundsToAdd);
    void PlaySound(const engine::AudioClip& clip, bool loop = false);
    // Plays a registered clip by name; an unregistered name is an error of the caller (logged).
    void PlaySound(const std::string& soundName, bool loop = false);
    void SetSoundEnabled(bool soundEnabled);
    void SetMusicEnabled(bool musicEnabled);
    void ToggleSound();
    void ToggleMusic();
};

}  // namespace shell
