/*
 * Keeps two run-wide flags, device support and the player's switch, and lets a haptic through only
 * when both are true. Start replaces the assumed values with the device's answer and the stored
 * switch, while OnEnable and OnDisable pair the taking and release of the haptics through
 * hapticsTaken_.
 */
#include "shell/VibrationController.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Templates.h"
#include "shell/DontDestroyScript.h"

using engine::Haptics;
using engine::Prefs;

namespace shell {

void VibrationController::Awake() {
    SingleInstance::Awake();
    // The flags are static and outlive a controller, so a new one resets them before Start reads
    // the real values.
    vibrationsEnabled = true;
    supportsVibrations = true;
}

void VibrationController::Start() {
    supportsVibrations = Haptics::DeviceSupportsHaptics();
    if (Prefs::HasKey(kOldEnabledKey)) {
        // A value under the new key wins; otherwise an old 1 becomes 1 and any other old value 0.
        if (!Prefs::HasKey(kEnabledKey))
            Prefs::SetInt(kEnabledKey, Prefs::GetInt(kOldEnabledKey, 0) == 1 ? 1 : 0);
        Prefs::DeleteKey(kOldEnabledKey);
    }
    // Only a stored 1 counts as on.
    vibrationsEnabled = Prefs::GetInt(kEnabledKey, supportsVibrations ? 1 : 0) == 1;
}

void VibrationController::OnEnable() {
    if (supportsVibrations && !hapticsTaken_) {
        Haptics::Initialize();
        hapticsTaken_ = true;
    }
}

void VibrationController::OnDisable() {
    // Whatever was taken is given back, even when start found no haptics after the take.
    if (hapticsTaken_) {
        Haptics::Release();
        hapticsTaken_ = false;
    }
}

void VibrationController::toggleVibrations() {
    vibrationsEnabled = !vibrationsEnabled;
    Prefs::SetInt(kEnabledKey, vibrationsEnabled ? 1 : 0);
}

void VibrationController::ToggleWithFeedback() {
    // Toggled first, so switching on is felt and switching off is silent.
    toggleVibrations();
    playVibration(engine::HapticType::Selection);
}

void VibrationController::playVibration(engine::HapticType type) {
    if (supportsVibrations && vibrationsEnabled)
        Haptics::Play(type);
}

void VibrationController::Register() {
    engine::Templates::Register(kTemplate, [] {
        auto obj = std::make_unique<engine::GameObject>(kTemplate);
        obj->AddComponent<DontDestroyScript>();
        obj->AddComponent<VibrationController>();
        return obj;
    });
}

}  // namespace shell
