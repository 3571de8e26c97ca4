#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Vantro/Scripts/VTSDK/NativeSdk.h"
#include "Vantro/Scripts/VTSDK/SdkMessages.h"
#include "puzzle/level/IapItem.h"
#include "shell/CoinStore.h"

namespace vantro {

// The coin store of the Android app: Google Play Billing, driven by a Java object of the app
// (com.vantro.tapstack.PlayBillingStore) through the native bridge. Calls go out by name with
// text arguments — start(idsJson), purchase(storeId), consume(token) — and Billing's answers
// come back as the messages "billing_onProductPrices" and "billing_onPurchaseUpdate"
// (SdkMessageNames) on the main thread.
//
// Play's purchase sheet is the confirmation. A purchase is approved only in Billing's
// purchased state; a pending payment ends the purchase as failed, and its coins come when Play
// reports it purchased later. After the coins of a purchase are delivered (CoinPurchases, by
// order id) the Java side consumes it, so that the pack can be bought again; a purchase that
// was paid but not consumed (the app was killed) is reported again at the next start and
// delivered then, once.
class AndroidStore : public shell::CoinStore {
  public:
    // `billing`: the bridge to the Java store object.
    explicit AndroidStore(std::unique_ptr<NativeSdk> billing);

    // Asks the store for the prices of the shop's products and for purchases not yet consumed.
    void Start(const std::vector<puzzle::IapItem>& items);

    std::string PriceOf(const std::string& storeId) const override;
    void Purchase(const std::string& storeId, Done done) override;

  private:
    struct Update {
        Result result;
        std::string state;
        std::string token;
    };
    static std::optional<Update> ParseUpdate(const std::string& json);
    void OnPrices(const std::string& json);
    void OnPurchase(const std::string& json);
    // Closes a delivered purchase at the store.
    void ConsumeIfDelivered(const Update& update);

    std::unique_ptr<NativeSdk> billing_;
    std::map<std::string, std::string> prices_;
    std::map<std::string, int> coins_;
    std::string waitingFor_;  // the store id of the purchase on Play's sheet, if any
    Done done_;
    SdkMessages::Subscription pricesSubscription_;
    SdkMessages::Subscription purchaseSubscription_;
};

}  // namespace vantro
