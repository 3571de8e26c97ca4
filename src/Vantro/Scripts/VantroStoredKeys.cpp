/*
 * Describes stored keys in one constant table, so that the advert and analytics classes' keys can
 * be looked up in a single place. Each row joins a key with its stored type, a value written as
 * text and the name of a class.
 */
#include "Vantro/Scripts/VantroStoredKeys.h"

#include "Vantro/Scripts/Ad/VanTroAdverManager.h"
#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/Event/VTADEvent.h"
#include "Vantro/Scripts/Tool/VantroOnlineParam.h"

using engine::StoredKey;
using engine::StoredType;

namespace vantro {

engine::StoredKeys VantroStoredKeys() {
    // Most rows take the key from the constant of the class that uses it, so a renamed key follows
    // here by itself; literal ones must be kept in step by hand. Keys in angle brackets are
    // patterns, not literal names.
    static constexpr StoredKey kKeys[] = {
        {VanTroAdverManager::kRVShowLock, StoredType::Int, "0", "VanTroAdverManager"},
        {VanTroAdverManager::kBNShowLock, StoredType::Int, "0", "VanTroAdverManager"},
        {VanTroAdverManager::kNAShowLock, StoredType::Int, "0", "VanTroAdverManager"},
        {VanTroAdverManager::kGetECPMValue, StoredType::Float, "1.0", "VanTroAdverManager"},
        {VantroAdManager::kShowInterCount, StoredType::Int, "0", "VantroAdManager"},
        {VantroAdManager::kLaunchCount, StoredType::EncipheredInt, "0", "VantroAdManager"},
        {VTADEvent::kVideoCount, StoredType::EncipheredInt, "0", "VTADEvent"},
        {VTADEvent::kInterCount, StoredType::EncipheredInt, "0", "VTADEvent"},
        {VTADEvent::kHour24EndTime, StoredType::EncipheredString, "", "VTADEvent"},
        {VTADEvent::kLoginCount, StoredType::EncipheredInt, "0", "VTADEvent"},
        {VTADEvent::kYesterDayChanged, StoredType::Int, "0", "VTADEvent"},
        {"<day of the year>", StoredType::EncipheredInt, "0", "VTADEvent"},
        {"Advrecovery", StoredType::EncipheredInt, "0", "VTADEvent"},
        {"InterAndVideo24", StoredType::EncipheredInt, "0", "VTADEvent"},
        {"Video24", StoredType::EncipheredInt, "0", "VTADEvent"},
        {VantroOnlineParam::kStoreKey, StoredType::EncipheredString, "", "VantroOnlineParam"},
        {"<sort>:<type>:<position>", StoredType::EncipheredInt, "0", "VantroAnalyticsManager"},
    };
    // The table has static storage, so a result that merely refers to it stays valid after the
    // return.
    return kKeys;
}

}  // namespace vantro
