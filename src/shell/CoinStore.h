#pragma once
#include <functional>
#include <memory>
#include <string>

namespace shell {

// The platform's store as the coin shop sees it: a price for each product and a purchase that
// ends with one result. The desktop and the tests have a simulated store (SimulatedStore); on
// Android the same interface is served by the platform's billing library through the native
// bridge. Without a store the shop sells nothing.
class CoinStore {
  public:
    enum class Outcome {
        Approved,  // paid: the product is delivered
        Declined,  // the player cancelled or the payment was refused
        Failed     // the store could not be reached or the purchase could not start
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        std::string storeId;
        // The store's id of an approved purchase: the same purchase reported twice has the same
        // id, and is delivered once.
        std::string orderId;
        std::string error;
    };
    using Done = std::function<void(const Result&)>;

    virtual ~CoinStore() = default;
    // The price of a product as the store shows it to the player ("¥6.00"); empty when unknown.
    virtual std::string PriceOf(const std::string& storeId) const = 0;
    // Starts buying a product; `done` is called once, on the main thread, maybe much later.
    virtual void Purchase(const std::string& storeId, Done done) = 0;

    // The store of this thread's run, or nullptr.
    static CoinStore* Current();
    // Installs the store for this thread (nullptr: none).
    static void Install(std::unique_ptr<CoinStore> store);
};

}  // namespace shell
