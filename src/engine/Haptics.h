#pragma once
#include <string>

namespace engine {

// The kinds of haptic feedback a phone's haptics offer (the same set as the platforms' feedback
// generators): a selection tick, three notifications and five impacts.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};
// "Selection", "LightImpact", …
std::string HapticName(HapticType type);

// A device's haptics. The SDL one drives a vibrator or rumble device.
class HapticsBackend {
  public:
    virtual ~HapticsBackend() = default;
    virtual bool Supported() = 0;
    // Takes the device for the app and gives it back.
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    virtual void Play(HapticType type) = 0;
};

// The haptics of this thread's app. Without a backend (headless runs) the device counts as
// one with haptics that plays nothing. Every haptic played is recorded as {"haptic": kind}.
class Haptics {
  public:
    static void SetBackend(HapticsBackend* backend);  // nullptr: the headless one
    static bool DeviceSupportsHaptics();
    static void Initialize();
    static void Release();
    static void Play(HapticType type);
};

}  // namespace engine
