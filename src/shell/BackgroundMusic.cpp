/*
 * Keeps one music object: Awake claims the instance and finds or adds the audio source, Start sets
 * mute and loop before playing, and OnDestroy gives the claim up.
 */
#include "shell/BackgroundMusic.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace shell {

thread_local BackgroundMusic* BackgroundMusic::instance = nullptr;

void BackgroundMusic::Awake() {
    if (instance && instance != this) {
        engine::World::Get().Destroy(gameObject);
        return;
    }
    instance = this;
    engine::World::Get().DontDestroyOnLoad(gameObject);
    audioSource = gameObject->GetComponent<engine::AudioSource>();
    if (!audioSource)
        audioSource = gameObject->AddComponent<engine::AudioSource>();
}

void BackgroundMusic::Start() {
    // Awake returned early for a duplicate and gave it no audio source.
    if (instance != this)
        return;
    audioSource->mute = engine::Prefs::GetInt("music_enabled") == 0;
    audioSource->loop = true;
    audioSource->Play();
}

void BackgroundMusic::OnDestroy() {
    // A duplicate being destroyed must not clear the claim of the live object.
    if (instance == this)
        instance = nullptr;
}

void BackgroundMusic::SetMuted(bool muted) {
    audioSource->SetMute(muted);
}

}  // namespace shell
