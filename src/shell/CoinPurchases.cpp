/*
 * Runs one purchase at a time against the current store and turns an approved result into coins.
 * Buy marks the store as busy and hands it a callback; the callback clears the mark, lets Deliver
 * decide on the coins, then tells the caller. Deliver compares the order id with the saved list,
 * so a repeated report adds nothing.
 */
#include "shell/CoinPurchases.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "shell/CoinsSystem.h"
#include "shell/TapstackManager.h"

namespace shell {

namespace {
// The store a purchase is under way with (a store replaced meanwhile leaves none under way).
thread_local const CoinStore* busyWith = nullptr;

// The delivered order ids, oldest first; a damaged entry reads as none delivered.
std::vector<std::string> Delivered() {
    // The `false` turns exceptions off: damaged text gives a discarded value, which is not an
    // array and so yields no ids.
    const auto json = nlohmann::json::parse(
        engine::Prefs::GetString(CoinPurchases::kDeliveredKey, "[]"), nullptr, false);
    std::vector<std::string> ids;
    if (!json.is_array())
        return ids;
    for (const auto& id : json)
        if (id.is_string())
            ids.push_back(id.get<std::string>());
    return ids;
}
}  // namespace

bool CoinPurchases::Busy() {
    return busyWith && busyWith == CoinStore::Current();
}

bool CoinPurchases::Buy(const puzzle::IapItem& item, Finished finished) {
    CoinStore* store = CoinStore::Current();
    if (!store || Busy())
        return false;
    // Set before Purchase, since a store may answer within that call; setting it afterwards would
    // undo the callback's reset and leave the store busy.
    busyWith = store;
    const int coins = item.numCoins;
    store->Purchase(item.storeId, [coins, finished](const CoinStore::Result& result) {
        // Cleared before `finished` runs, so that it can start the next purchase.
        busyWith = nullptr;
        const bool credited = Deliver(result, coins);
        if (finished)
            finished(result, credited);
    });
    return true;
}

bool CoinPurchases::Deliver(const CoinStore::Result& result, int coins) {
    if (result.outcome != CoinStore::Outcome::Approved) {
        engine::Log::Debug("coin purchase not approved: " + result.storeId + " " + result.error);
        return false;
    }
    std::vector<std::string> ids = Delivered();
    // Without an order id a repeat could not be recognised, so such a result adds no coins.
    if (result.orderId.empty() || std::find(ids.begin(), ids.end(), result.orderId) != ids.end()) {
        engine::Log::Warn("coin purchase already delivered or without an order: " + result.orderId);
        return false;
    }
    // Checked before the id is saved, so an order that could not be credited is not marked as
    // delivered.
    if (!TapstackManager::instance || !TapstackManager::instance->coinsSystem)
        return false;
    ids.push_back(result.orderId);
    // Drops the oldest ids: with 201 in the list, the first one goes.
    if (ids.size() > kDeliveredKept)
        ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kDeliveredKept));
    // The order and its coins are written in the same frame, so they are saved together.
    engine::Prefs::SetString(kDeliveredKey, nlohmann::json(ids).dump());
    TapstackManager::instance->coinsSystem->BuyCoins(coins);
    engine::Log::Debug("coin purchase delivered: " + result.storeId + " " + result.orderId);
    return true;
}

bool CoinPurchases::WasDelivered(const std::string& orderId) {
    std::vector<std::string> ids = Delivered();
    return !orderId.empty() && std::find(ids.begin(), ids.end(), orderId) != ids.end();
}

}  // namespace shell
