/*
 * Plays one clip on a pooled object, then has a timed task stop the source and hand the object
 * back to its pool.
 */
#include "shell/SoundFx.h"

#include "engine/GameObject.h"
#include "engine/ObjectPool.h"

namespace shell {

void SoundFx::Awake() {
    audioSource = gameObject->GetComponent<engine::AudioSource>();
    if (!audioSource)
        audioSource = gameObject->AddComponent<engine::AudioSource>();
}

void SoundFx::Play(const engine::AudioClip& clip, bool loop) {
    if (clip.name.empty())
        return;
    audioSource->clip = clip;
    audioSource->hasClip = true;
    audioSource->loop = loop;
    audioSource->Play();
    // The extra 0.1 seconds lets the clip end before the source is stopped: a 2 second clip
    // returns after 2.1.
    gameObject->StartTask(ReturnAfter(this, clip.length + 0.1));
}

void SoundFx::DisableSoundFx() {
    audioSource->Stop();
    engine::ObjectPool::ReturnObject(gameObject);
}

engine::Task SoundFx::ReturnAfter(SoundFx* self, double seconds) {
    co_await engine::Wait(seconds);
    self->DisableSoundFx();
}

}  // namespace shell
