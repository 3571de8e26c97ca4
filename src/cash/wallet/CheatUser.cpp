/*
 * Publishes the scene's current instance and reads and writes the stored flag.
 */
#include "cash/wallet/CheatUser.h"

#include "engine/Prefs.h"

namespace cash {

thread_local CheatUser* CheatUser::instance = nullptr;

namespace {
constexpr const char* kKey = "AFSwitch";
}

void CheatUser::Awake() {
    instance = this;
}

void CheatUser::OnDestroy() {
    // A newer instance that has already registered itself stays in place.
    if (instance == this)
        instance = nullptr;
}

int CheatUser::AFSwitch() const {
    // Until a value is stored the user counts as unflagged.
    return engine::Prefs::GetInt(kKey, 1);
}

void CheatUser::AFSwitch(int value) {
    engine::Prefs::SetInt(kKey, value);
}

}  // namespace cash
