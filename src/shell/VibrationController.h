#pragma once
#include "engine/Haptics.h"
#include "engine/SingleInstance.h"

namespace shell {

// The vibration switch of the run and the way to play a haptic: a haptic plays only on a device
// with haptics and while the player has vibrations on (stored under "VibrationsEnabled"; on by
// default where the device supports them). The home menu and the in-game settings both flip
// this one switch. One per run, kept across scene loads.
class VibrationController : public engine::SingleInstance<VibrationController> {
  public:
    static constexpr const char* kEnabledKey = "VibrationsEnabled";
    // The in-game settings' own key of older versions: read once into "VibrationsEnabled" when
    // that is absent, then removed.
    static constexpr const char* kOldEnabledKey = "vibration_enabled";
    static constexpr const char* kTemplate = "VibrationController";

    // Run-wide flags, both true until the controller starts.
    static inline thread_local bool vibrationsEnabled = true;
    static inline thread_local bool supportsVibrations = true;

    void Awake() override;
    // Asks the device for haptics and reads the stored switch (taking over the old key).
    void Start() override;
    // The device's haptics are taken while the controller is enabled.
    void OnEnable() override;
    void OnDisable() override;

    // Flips the switch and stores it.
    void toggleVibrations();
    // Flips the switch and, once it is on, plays a selection tick: the switches on screen.
    void ToggleWithFeedback();
    void playVibration(engine::HapticType type);

    // Registers the template (the controller on an object kept across scene loads).
    static void Register();

  private:
    bool hapticsTaken_ = false;
};

}  // namespace shell
