#pragma once
#include <functional>
#include <string>

#include "puzzle/level/IapItem.h"
#include "shell/CoinStore.h"

namespace shell {

// Buys coin packs through the store and delivers their coins: only for an approved purchase,
// and each purchase (by the store's order id) once, even when the store reports it again. The
// ids of delivered purchases are kept in the settings store ("iap_delivered_orders", the most
// recent ones). One purchase at a time.
class CoinPurchases {
  public:
    static constexpr const char* kDeliveredKey = "iap_delivered_orders";
    static constexpr size_t kDeliveredKept = 200;
    // Told the store's result and whether coins were added by it.
    using Finished = std::function<void(const CoinStore::Result&, bool credited)>;

    // Starts buying a pack; false (and nothing happens) without a store or while another
    // purchase is under way.
    static bool Buy(const puzzle::IapItem& item, Finished finished);
    static bool Busy();
    // Adds the coins of an approved purchase not delivered before; true when it did.
    static bool Deliver(const CoinStore::Result& result, int coins);
    // Whether the coins of the purchase with this order id were delivered (a store may then
    // close the purchase for good).
    static bool WasDelivered(const std::string& orderId);
};

}  // namespace shell
