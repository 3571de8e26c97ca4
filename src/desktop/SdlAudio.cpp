/*
 * Feeds the sound output by letting SDL_mixer's music hook pull 16-bit samples from a VoiceMixer.
 * The constructor opens the device, makes the mixer at the device's actual rate and installs the
 * hook last, as Fill needs both; the play, stop, mute and pause calls go to that same mixer.
 */
#include "desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/SoundSynth.h"
#include "engine/Log.h"

namespace desktop {

namespace {
constexpr int kRate = 44100;
}

SdlAudio::SdlAudio() {
    int rate = kRate;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warn(std::string("no audio: ") + SDL_GetError());
    } else if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Warn(std::string("no audio: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels_);
        open_ = true;
    }
    // Made even without a device, since Play, Stop and the others use mixer_ unchecked.
    mixer_ = std::make_unique<VoiceMixer>(rate);
    if (!open_)
        return;
    // Made beside the start rather than before the first frame.
    mixer_->PrepareInBackground(SoundSynth::Names());
    // The output is all ours: SDL_mixer's channels stay empty.
    Mix_HookMusic(&SdlAudio::Fill, this);
}

SdlAudio::~SdlAudio() {
    if (!open_)
        return;
    // Unhooked before anything is torn down, so that Fill is not called on a dying object.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, unsigned char* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    // A frame holds one sample per channel: in stereo 4 bytes, so 4096 bytes are 1024 frames.
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(audio->channels_);
    audio->mixer_->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / frameBytes,
                       audio->channels_);
}

int SdlAudio::Play(const engine::AudioClip& clip, bool loop, bool muted) {
    return mixer_->Play(clip.name, loop, muted);
}

void SdlAudio::Stop(int voice) {
    mixer_->Stop(voice);
}

void SdlAudio::SetMuted(int voice, bool muted) {
    mixer_->SetMuted(voice, muted);
}

void SdlAudio::SetPaused(bool paused) {
    mixer_->SetPaused(paused);
}

}  // namespace desktop
