/*
 * Lists the shell's stored keys in one constant table, each with its type, a description of its
 * default and the class it belongs to.
 */
#include "shell/ShellStoredKeys.h"

#include "shell/CoinPurchases.h"
#include "shell/VibrationController.h"

using engine::StoredKey;
using engine::StoredType;

namespace shell {

engine::StoredKeys ShellStoredKeys() {
    // Static storage keeps the entries alive after the return, even if the result only refers to
    // them. Keys written here as literals must match their users' spelling: "sound_enabled" is
    // repeated in SoundManager and "SimulatedStoreLastOrder" in SimulatedStore, so a rename has to
    // change both places.
    static constexpr StoredKey kKeys[] = {
        {"next_level", StoredType::Int, "0", "TapstackManager"},
        {"num_lives", StoredType::Int, "maxLives, written at first start", "LivesSystem"},
        {"next_life_time", StoredType::String, "", "LivesSystem"},
        {"num_coins", StoredType::Int, "initialCoins, written at first start", "CoinsSystem"},
        {"sound_enabled", StoredType::Int, "1, written at first start", "SoundManager"},
        {"music_enabled", StoredType::Int, "1, written at first start", "SoundManager"},
        {"notifications_enabled", StoredType::Int, "1, written at first start", "SettingsPopup"},
        {"avatar_selected", StoredType::Int, "0", "SettingsPopup"},
        {VibrationController::kEnabledKey, StoredType::Int, "1 with haptics, else 0",
         "VibrationController"},
        {VibrationController::kOldEnabledKey, StoredType::Int, "0", "VibrationController"},
        {CoinPurchases::kDeliveredKey, StoredType::String, "[]", "CoinPurchases"},
        {"SimulatedStoreLastOrder", StoredType::Int, "0", "SimulatedStore"},
    };
    return kKeys;
}

}  // namespace shell
