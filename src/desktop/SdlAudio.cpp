/*
 * Plays named sounds by giving each request a voice number and mapping that number to an SDL_mixer
 * channel. Play gets a chunk through ChunkFor, which renders it once and keeps it, then records
 * the pairing in two maps that ChannelOf reads in both directions. Stop and SetMuted act only
 * while both maps still agree, so an old voice number cannot disturb a sound that has since taken
 * over its channel.
 */
#include "desktop/SdlAudio.h"

#include <SDL.h>

#include "desktop/SoundSynth.h"
#include "engine/Log.h"

namespace desktop {

namespace {
constexpr int kMixChannels = 24;
}

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warn(std::string("no audio: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Warn(std::string("no audio: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // The device may open with another rate or channel count than requested; ChunkFor builds its
    // samples from the values read back here.
    Mix_QuerySpec(&rate_, &format, &channels_);
    Mix_AllocateChannels(kMixChannels);
    open_ = true;
    for (const auto& name : SoundSynth::Names())
        ChunkFor(name);
}

SdlAudio::~SdlAudio() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : sounds_)
        Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const std::string& name) {
    auto it = sounds_.find(name);
    if (it != sounds_.end())
        return it->second.chunk;
    const std::vector<int16_t> mono = SoundSynth::Render(name, rate_);
    Sound sound;
    sound.bytes.resize(mono.size() * static_cast<size_t>(channels_) * sizeof(int16_t));
    auto* out = reinterpret_cast<int16_t*>(sound.bytes.data());
    // Interleaves the mono signal: with two channels, sample i lands at positions 2i and 2i+1.
    for (size_t i = 0; i < mono.size(); ++i)
        for (int c = 0; c < channels_; ++c)
            out[i * static_cast<size_t>(channels_) + static_cast<size_t>(c)] = mono[i];
    sound.chunk = Mix_QuickLoad_RAW(sound.bytes.data(), static_cast<Uint32>(sound.bytes.size()));
    // Moving the vector keeps its heap buffer, so the pointer held by the chunk stays valid inside
    // the map.
    return sounds_.emplace(name, std::move(sound)).first->second.chunk;
}

int SdlAudio::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end())
        return -1;
    auto owner = channelVoice_.find(it->second);
    return owner != channelVoice_.end() && owner->second == voice ? it->second : -1;
}

int SdlAudio::Play(const engine::AudioClip& clip, bool loop, bool muted) {
    const int voice = ++nextVoice_;
    if (!open_)
        return voice;
    Mix_Chunk* chunk = ChunkFor(clip.name);
    if (!chunk)
        return voice;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0)
        return voice;  // every channel busy: this effect is skipped
    // Volume belongs to the channel and outlasts a sound, so a reused channel could otherwise keep
    // a muted voice's zero.
    Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
    for (auto it = voiceChannel_.begin(); it != voiceChannel_.end();)
        it = it->second == channel ? voiceChannel_.erase(it) : std::next(it);
    channelVoice_[channel] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

void SdlAudio::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && open_)
        Mix_HaltChannel(channel);
    voiceChannel_.erase(voice);
}

void SdlAudio::SetMuted(int voice, bool muted) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && open_)
        Mix_Volume(channel, muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace desktop
