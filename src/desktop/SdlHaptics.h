#pragma once
#include <SDL.h>

#include "engine/Haptics.h"

namespace desktop {

// Haptics through SDL: the first haptic device that can rumble (a phone's vibrator under SDL on
// Android, a game pad's motors on the desktop) plays each kind as a rumble of its own strength
// and length. The desktop stands in for a phone: it counts as having haptics even without such
// a device, and then a haptic is only recorded.
class SdlHaptics : public engine::HapticsBackend {
  public:
    // `standIn`: count as a device with haptics when no rumble device is found.
    explicit SdlHaptics(bool standIn);
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool Supported() override;
    void Initialize() override;
    void Release() override;
    void Play(engine::HapticType type) override;

    // The rumble of a kind: strength 0..1 and milliseconds.
    struct Rumble {
        float strength;
        Uint32 milliseconds;
    };
    static Rumble RumbleOf(engine::HapticType type);

  private:
    // The index of the first device that can rumble, or -1.
    int FindDevice() const;

    bool standIn_;
    bool subsystem_ = false;
    SDL_Haptic* device_ = nullptr;
};

}  // namespace desktop
