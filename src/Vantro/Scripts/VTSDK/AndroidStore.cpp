/*
 * Runs coin purchases as an exchange of messages with a billing object. Start() sends the product
 * ids and records how many coins each is worth, OnPrices() fills the price table, and Purchase()
 * accepts only products found in that table. One purchase can wait at a time, held in waitingFor_
 * and done_. OnPurchase() either answers that waiting purchase or delivers an approved one that
 * nobody waits for, and then consumes it once its order counts as delivered.
 */
#include "Vantro/Scripts/VTSDK/AndroidStore.h"

#include <nlohmann/json.hpp>

#include "Vantro/Scripts/Tool/LogTool.h"
#include "Vantro/Scripts/VTSDK/SdkMessageNames.h"
#include "shell/CoinPurchases.h"

using shell::CoinPurchases;

namespace vantro {

namespace {

// A missing member and one that is not a string both read as empty, so ParseUpdate() can test
// required fields with empty() alone.
std::string TextOf(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

AndroidStore::AndroidStore(std::unique_ptr<NativeSdk> billing) : billing_(std::move(billing)) {
    pricesSubscription_ = SdkMessages::Subscribe(
        SdkMessageNames::kStorePrices, [this](const std::string& json) { OnPrices(json); });
    purchaseSubscription_ = SdkMessages::Subscribe(
        SdkMessageNames::kStorePurchase, [this](const std::string& json) { OnPurchase(json); });
}

// The coin counts are stored before the request goes out, because an answer may report an earlier
// paid purchase and OnPurchase() then needs the count. The ids travel as one text argument holding
// a JSON array, such as ["a","b"].
void AndroidStore::Start(const std::vector<puzzle::IapItem>& items) {
    nlohmann::json ids = nlohmann::json::array();
    for (const puzzle::IapItem& item : items) {
        coins_[item.storeId] = item.numCoins;
        ids.push_back(item.storeId);
    }
    billing_->Call("start", {ids.dump()});
}

std::string AndroidStore::PriceOf(const std::string& storeId) const {
    auto it = prices_.find(storeId);
    return it == prices_.end() ? std::string() : it->second;
}

// A refusal calls `done` before returning and leaves a purchase already under way untouched. A
// product has no price until OnPrices() has stored one, so buying before that is refused too.
void AndroidStore::Purchase(const std::string& storeId, Done done) {
    Result refused{Outcome::Failed, storeId, "", ""};
    if (!waitingFor_.empty())
        refused.error = "another purchase is under way";
    else if (PriceOf(storeId).empty())
        refused.error = "the store does not offer " + storeId;
    if (!refused.error.empty()) {
        done(refused);
        return;
    }
    // The waiting state is set before the billing call, so an update for this product finds its
    // callback in place.
    waitingFor_ = storeId;
    done_ = std::move(done);
    billing_->Call("purchase", {storeId});
}

void AndroidStore::OnPrices(const std::string& json) {
    auto prices = nlohmann::json::parse(json, nullptr, false);
    if (!prices.is_object()) {
        LogTool::Error("store: the product prices are not a JSON object: " + json);
        return;
    }
    // Prices are merged into the table: a product that is absent, empty or not text in this
    // message keeps the price it had.
    for (const auto& [storeId, price] : prices.items())
        if (price.is_string() && !price.get<std::string>().empty())
            prices_[storeId] = price.get<std::string>();
}

std::optional<AndroidStore::Update> AndroidStore::ParseUpdate(const std::string& json) {
    auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    Update update;
    update.state = TextOf(object, "state");
    update.token = TextOf(object, "token");
    update.result.storeId = TextOf(object, "storeId");
    update.result.orderId = TextOf(object, "orderId");
    update.result.error = TextOf(object, "error");
    if (update.result.storeId.empty())
        return std::nullopt;
    // An approved purchase needs both ids: the order id to check its delivery, the token to
    // consume it.
    if (update.state == "purchased") {
        if (update.result.orderId.empty() || update.token.empty())
            return std::nullopt;
        update.result.outcome = Outcome::Approved;
    } else if (update.state == "cancelled") {
        update.result.outcome = Outcome::Declined;
    } else if (update.state == "pending") {
        // Ending a pending payment as Failed frees waitingFor_. When the same product later
        // arrives as "purchased" and nothing is waiting for it, OnPurchase() takes the delivery
        // branch instead of the callback.
        update.result.outcome = Outcome::Failed;
        update.result.error = "the payment is pending; the coins come once it is complete";
    } else if (update.state == "failed") {
        update.result.outcome = Outcome::Failed;
    } else {
        return std::nullopt;
    }
    return update;
}

void AndroidStore::OnPurchase(const std::string& json) {
    std::optional<Update> update = ParseUpdate(json);
    if (!update) {
        LogTool::Error("store: a purchase update without store id, state or order: " + json);
        return;
    }
    if (!waitingFor_.empty() && update->result.storeId == waitingFor_) {
        // The waiting state is emptied before the callback runs, so the callback can start another
        // purchase without being refused, and its new state is not wiped afterwards.
        waitingFor_.clear();
        Done done = std::move(done_);
        done_ = nullptr;
        done(update->result);  // CoinPurchases delivers the coins of an approved one
    } else if (update->result.outcome == Outcome::Approved) {
        // Paid earlier (a pending payment completed, or the app ended before the coins came).
        auto coins = coins_.find(update->result.storeId);
        // Without a coin count nothing can be delivered, and the return also skips the consume
        // step, so the purchase stays open at the store.
        if (coins == coins_.end()) {
            LogTool::Error("store: a purchase of an unknown product: " + update->result.storeId);
            return;
        }
        CoinPurchases::Deliver(update->result, coins->second);
    } else {
        LogTool::Log("store: an update of no purchase under way dropped: " + json);
        return;
    }
    ConsumeIfDelivered(*update);
}

void AndroidStore::ConsumeIfDelivered(const Update& update) {
    // Approval alone is not enough: a purchase whose coins were not recorded as delivered is left
    // unconsumed.
    if (update.result.outcome == Outcome::Approved &&
        CoinPurchases::WasDelivered(update.result.orderId))
        billing_->Call("consume", {update.token});
}

}  // namespace vantro
