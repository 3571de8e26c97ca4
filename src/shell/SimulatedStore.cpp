/*
 * Simulates a coin store that holds at most one purchase at a time. Purchase either reports an
 * error at once or parks the product and its callback until Confirm or Cancel answers. Both
 * answers go through Finish, which clears the waiting state before it reports the result. The mode
 * is read when a purchase starts and again when it is confirmed, so a change in between affects
 * the waiting purchase.
 */
#include "shell/SimulatedStore.h"

#include <map>
#include <utility>

#include "engine/Prefs.h"

namespace shell {

namespace {
constexpr const char* kLastOrderKey = "SimulatedStoreLastOrder";
struct Product {
    std::string title;
    std::string price;
};
// The catalogue of the simulated store: the shipped coin packs with their prices.
const std::map<std::string, Product, std::less<>>& Catalogue() {
    static const std::map<std::string, Product, std::less<>> products = {
        {"tapstack.coins.100", {"100", "¥1.00"}},    {"tapstack.coins.550", {"550", "¥5.00"}},
        {"tapstack.coins.1200", {"1200", "¥10.00"}}, {"tapstack.coins.2500", {"2500", "¥20.00"}},
        {"tapstack.coins.6500", {"6500", "¥50.00"}}, {"tapstack.coins.14000", {"14000", "¥100.00"}},
    };
    return products;
}
}  // namespace

// An unknown id gives an empty price, which Purchase takes as the sign that the product does not
// exist.
std::string SimulatedStore::PriceOf(const std::string& storeId) const {
    auto it = Catalogue().find(storeId);
    return it == Catalogue().end() ? "" : it->second.price;
}

void SimulatedStore::Purchase(const std::string& storeId, Done done) {
    Result result;
    result.storeId = storeId;
    const std::string price = PriceOf(storeId);
    // A refused request leaves the waiting purchase and its callback untouched. The error text
    // follows the same order of checks, so Fail mode hides an unknown product.
    if (mode_ == Mode::Fail || price.empty() || pending_) {
        result.error = mode_ == Mode::Fail ? "store unavailable"
                       : price.empty()     ? "unknown product " + storeId
                                           : "another purchase is waiting";
        if (done)
            done(result);
        return;
    }
    pending_ = Pending{storeId, Catalogue().find(storeId)->second.title, price};
    done_ = std::move(done);
}

std::optional<SimulatedStore::Pending> SimulatedStore::WaitingPurchase() const {
    return pending_;
}

bool SimulatedStore::Confirm() {
    if (!pending_)
        return false;
    // Fail is reachable here only when the mode changed after the purchase began, since Purchase
    // opens no sheet in that mode.
    if (mode_ == Mode::Approve)
        Finish(Outcome::Approved, "");
    else
        Finish(mode_ == Mode::Decline ? Outcome::Declined : Outcome::Failed,
               mode_ == Mode::Decline ? "payment declined" : "store unavailable");
    return true;
}

bool SimulatedStore::Cancel() {
    if (!pending_)
        return false;
    Finish(Outcome::Declined, "cancelled");
    return true;
}

// Requires a waiting purchase, because pending_ is read unchecked; Confirm and Cancel test it
// first.
void SimulatedStore::Finish(CoinStore::Outcome outcome, const std::string& error) {
    Result result;
    result.outcome = outcome;
    result.storeId = pending_->storeId;
    result.error = error;
    if (outcome == Outcome::Approved) {
        // The new number is stored before the callback runs. With 0 stored, the first approved
        // order becomes "sim-1" and the next "sim-2"; declined and failed ones use up no number.
        const int order = engine::Prefs::GetInt(kLastOrderKey) + 1;
        engine::Prefs::SetInt(kLastOrderKey, order);
        result.orderId = "sim-" + std::to_string(order);
    }
    pending_.reset();
    // The callback may start the next purchase: it is taken out first.
    Done done = std::exchange(done_, nullptr);
    if (done)
        done(result);
}

std::string SimulatedStore::SetMode(const std::string& mode) {
    static const std::map<std::string, Mode, std::less<>> modes = {
        {"approve", Mode::Approve}, {"decline", Mode::Decline}, {"fail", Mode::Fail}};
    auto it = modes.find(mode);
    // An unknown word leaves the current mode and its name as they were.
    if (it == modes.end())
        return "store approve|decline|fail (not \"" + mode + "\")";
    mode_ = it->second;
    modeName_ = mode;
    return "";
}

SimulatedStore* SimulatedStore::Current() {
    return dynamic_cast<SimulatedStore*>(CoinStore::Current());
}

}  // namespace shell
