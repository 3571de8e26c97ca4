/*
 * Keeps one sound manager per thread across scene loads, and plays effects by name or clip through
 * pooled SoundFx objects. Names resolve through nameToSound, which Start fills from the sounds
 * list and AddSounds and RemoveSounds change later. The sound and music switches live in Prefs as
 * 0 or 1; the sound switch is read at each play, while music changes are also passed to the
 * background music.
 */
#include "shell/SoundManager.h"

#include "engine/EventLog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "shell/BackgroundMusic.h"
#include "shell/SoundFx.h"

using engine::Prefs;

namespace shell {

thread_local SoundManager* SoundManager::instance = nullptr;

void SoundManager::Awake() {
    // A second manager destroys its own object and leaves the first in place. Start and OnDestroy
    // repeat the check so that a duplicate neither sets itself up nor clears the pointer to the
    // live one.
    if (instance && instance != this) {
        engine::World::Get().Destroy(gameObject);
        return;
    }
    instance = this;
    engine::World::Get().DontDestroyOnLoad(gameObject);
    soundPool = gameObject->GetComponent<engine::ObjectPool>();
}

void SoundManager::Start() {
    if (instance != this)
        return;
    for (const auto& clip : sounds)
        nameToSound[clip.name] = clip;
    if (auto* music = engine::World::Get().FindByName("BackgroundMusic"))
        bgMusic = music->GetComponent<BackgroundMusic>();
}

void SoundManager::OnDestroy() {
    if (instance != this)
        return;
    instance = nullptr;
}

void SoundManager::AddSounds(const std::vector<engine::AudioClip>& list) {
    for (const auto& clip : list) {
        if (!nameToSound.emplace(clip.name, clip).second)
            engine::Log::Error("sound registered twice: " + clip.name);
    }
}

void SoundManager::RemoveSounds(const std::vector<engine::AudioClip>& list) {
    // Clips are matched by name alone, so this also removes an entry that came from the sounds
    // list.
    for (const auto& clip : list)
        nameToSound.erase(clip.name);
}

void SoundManager::PlaySound(const std::string& soundName, bool loop) {
    auto it = nameToSound.find(soundName);
    if (it == nameToSound.end()) {
        engine::Log::Error("sound not registered: " + soundName);
        return;
    }
    PlaySound(it->second, loop);
}

void SoundManager::PlaySound(const engine::AudioClip& clip, bool loop) {
    // Only a stored 1 counts as on. A muted, unnamed or poolless request ends here, before it
    // reaches the event log.
    if (Prefs::GetInt("sound_enabled") != 1 || clip.name.empty() || !soundPool)
        return;
    engine::EventLog::Record({{"sound", clip.name}});
    if (auto* fx = soundPool->GetObject()->GetComponent<SoundFx>())
        fx->Play(clip, loop);
}

void SoundManager::SetSoundEnabled(bool soundEnabled) {
    Prefs::SetInt("sound_enabled", soundEnabled ? 1 : 0);
}

void SoundManager::SetMusicEnabled(bool musicEnabled) {
    Prefs::SetInt("music_enabled", musicEnabled ? 1 : 0);
    // Switching music back on unmutes it too, as ToggleMusic does.
    if (bgMusic)
        bgMusic->SetMuted(!musicEnabled);
}

void SoundManager::ToggleSound() {
    // Subtracting from 1 flips the switch only while the stored value is 0 or 1.
    Prefs::SetInt("sound_enabled", 1 - Prefs::GetInt("sound_enabled"));
}

void SoundManager::ToggleMusic() {
    int value = 1 - Prefs::GetInt("music_enabled");
    Prefs::SetInt("music_enabled", value);
    if (bgMusic)
        bgMusic->SetMuted(value == 0);
}

}  // namespace shell
