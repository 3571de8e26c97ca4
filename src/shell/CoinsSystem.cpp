/*
 * Keeps the balance in the settings store alone, with no copy in the object. Buying and spending
 * both read it, compute the new value and pass it to Store, which clamps, writes and then tells
 * the listeners.
 */
#include "shell/CoinsSystem.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/Prefs.h"
#include "engine/StoredCount.h"

namespace shell {

namespace {
constexpr const char* kCoinsKey = "num_coins";
}

int CoinsSystem::Balance() {
    return engine::ReadStoredCount(kCoinsKey, INT_MAX);
}

void CoinsSystem::BuyCoins(int amount) {
    // Widened first, so that a sum above INT_MAX reaches the clamp instead of overflowing.
    Store(static_cast<long long>(Balance()) + amount);
}

void CoinsSystem::SpendCoins(int amount) {
    Store(static_cast<long long>(Balance()) - amount);
}

void CoinsSystem::Store(long long balance) {
    // Spending 50 from a balance of 30 gives -20, which is stored as 0.
    const int clamped = static_cast<int>(std::clamp<long long>(balance, 0, INT_MAX));
    engine::Prefs::SetInt(kCoinsKey, clamped);
    // A listener may unsubscribe while being told.
    std::vector<CoinsUpdated> listeners;
    // The copies are called, so a listener removed during the round still hears this balance.
    for (const auto& [id, f] : onCoinsUpdated)
        listeners.push_back(f);
    for (auto& f : listeners)
        f(clamped);
}

int CoinsSystem::Subscribe(CoinsUpdated callback) {
    const int id = nextSubscription_++;
    onCoinsUpdated.emplace(id, std::move(callback));
    return id;
}

void CoinsSystem::Unsubscribe(int subscription) {
    onCoinsUpdated.erase(subscription);
}

}  // namespace shell
