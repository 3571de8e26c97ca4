/*
 * Names haptic kinds for the event log and forwards calls to this thread's backend, if one is set.
 * The backend pointer is borrowed: nothing here deletes it, so it must outlive its use or be
 * cleared with SetBackend(nullptr).
 */
#include "engine/Haptics.h"

#include "engine/EventLog.h"

namespace engine {

namespace {
thread_local HapticsBackend* backend = nullptr;
}

std::string HapticName(HapticType type) {
    switch (type) {
        case HapticType::Selection:
            return "Selection";
        case HapticType::Success:
            return "Success";
        case HapticType::Warning:
            return "Warning";
        case HapticType::Failure:
            return "Failure";
        case HapticType::LightImpact:
            return "LightImpact";
        case HapticType::MediumImpact:
            return "MediumImpact";
        case HapticType::HeavyImpact:
            return "HeavyImpact";
        case HapticType::RigidImpact:
            return "RigidImpact";
        case HapticType::SoftImpact:
            return "SoftImpact";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "Selection";
}

void Haptics::SetBackend(HapticsBackend* b) {
    backend = b;
}

bool Haptics::DeviceSupportsHaptics() {
    return backend ? backend->Supported() : true;
}

void Haptics::Initialize() {
    if (backend)
        backend->Initialize();
}

void Haptics::Release() {
    if (backend)
        backend->Release();
}

void Haptics::Play(HapticType type) {
    // Recorded before the backend is consulted, so a headless run logs the same haptics.
    EventLog::Record({{"haptic", HapticName(type)}});
    if (backend)
        backend->Play(type);
}

}  // namespace engine
