#include "desktop/SdlHaptics.h"

#include "engine/Log.h"

namespace desktop {

using engine::HapticType;

SdlHaptics::SdlHaptics(bool standIn) : standIn_(standIn) {
    subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!subsystem_)
        engine::Log::Debug(std::string("no haptics: ") + SDL_GetError());
}

SdlHaptics::~SdlHaptics() {
    // The device has to be closed while the haptic subsystem is still running.
    Release();
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

int SdlHaptics::FindDevice() const {
    if (!subsystem_)
        return -1;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        // Rumble support can only be asked of an open device, so each one is opened, queried and
        // closed again; Initialize reopens the chosen index.
        SDL_Haptic* probe = SDL_HapticOpen(i);
        if (!probe)
            continue;
        const bool rumbles = SDL_HapticRumbleSupported(probe) == SDL_TRUE;
        SDL_HapticClose(probe);
        if (rumbles)
            return i;
    }
    return -1;
}

bool SdlHaptics::Supported() {
    return standIn_ || FindDevice() >= 0;
}

void SdlHaptics::Initialize() {
    if (device_)
        return;
    const int index = FindDevice();
    if (index < 0)
        return;
    device_ = SDL_HapticOpen(index);
    // A device that fails rumble setup is dropped, which keeps the rule that a non-null device_ is
    // ready for Play.
    if (device_ && SDL_HapticRumbleInit(device_) != 0) {
        engine::Log::Warn(std::string("the haptic device does not rumble: ") + SDL_GetError());
        SDL_HapticClose(device_);
        device_ = nullptr;
    }
}

void SdlHaptics::Release() {
    if (!device_)
        return;
    SDL_HapticRumbleStop(device_);
    SDL_HapticClose(device_);
    device_ = nullptr;
}

void SdlHaptics::Play(HapticType type) {
    if (!device_)
        return;
    const Rumble r = RumbleOf(type);
    SDL_HapticRumblePlay(device_, r.strength, r.milliseconds);
}

SdlHaptics::Rumble SdlHaptics::RumbleOf(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return {0.25f, 15};
        case HapticType::Success:
            return {0.6f, 60};
        case HapticType::Warning:
            return {0.75f, 90};
        case HapticType::Failure:
            return {0.9f, 140};
        case HapticType::LightImpact:
            return {0.35f, 25};
        case HapticType::MediumImpact:
            return {0.6f, 35};
        case HapticType::HeavyImpact:
            return {1.0f, 50};
        case HapticType::RigidImpact:
            return {0.8f, 20};
        case HapticType::SoftImpact:
            return {0.45f, 45};
    }
    // Reached only by a value outside the listed kinds, which gets the same light rumble as
    // Selection.
    return {0.25f, 15};
}

}  // namespace desktop
