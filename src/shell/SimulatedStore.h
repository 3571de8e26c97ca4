#pragma once
#include <optional>
#include <string>

#include "shell/CoinStore.h"

namespace shell {

// The store of the desktop and the tests. A purchase waits on a confirmation sheet that shows
// the product and its price (SimulatedStoreView draws it; the driver answers it with `purchase
// approve|decline`). What happens to a purchase the player confirms is the store's mode:
// "approve" (it is paid), "decline" (the payment is refused), "fail" (the store cannot be
// reached: purchases fail at once, without a sheet). Approved purchases get order ids that stay
// unique across runs (the last one is kept in the settings store).
class SimulatedStore : public CoinStore {
  public:
    enum class Mode { Approve, Decline, Fail };
    struct Pending {
        std::string storeId;
        std::string coins;  // the product's title: its number of coins
        std::string price;
    };

    std::string PriceOf(const std::string& storeId) const override;
    void Purchase(const std::string& storeId, Done done) override;

    // The purchase waiting on the sheet, if any.
    std::optional<Pending> WaitingPurchase() const;
    // The player's answer on the sheet: false when no purchase waits.
    bool Confirm();
    bool Cancel();

    // "approve", "decline" or "fail"; returns a clear error or "".
    std::string SetMode(const std::string& mode);
    const std::string& ModeName() const { return modeName_; }

    // The simulated store installed for this thread, or nullptr.
    static SimulatedStore* Current();

  private:
    void Finish(CoinStore::Outcome outcome, const std::string& error);
    Mode mode_ = Mode::Approve;
    std::string modeName_ = "approve";
    std::optional<Pending> pending_;
    Done done_;
};

}  // namespace shell
