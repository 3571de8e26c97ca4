#pragma once
#include <functional>
#include <map>

#include "engine/Component.h"

namespace shell {

// The coin balance ("num_coins"), a component of the app manager's object. The balance never
// goes below 0; listeners are told every new balance.
class CoinsSystem : public engine::Behaviour {
  public:
    using CoinsUpdated = std::function<void(int)>;
    // Listeners by subscription id.
    std::map<int, CoinsUpdated> onCoinsUpdated;

    // The stored balance.
    static int Balance();
    // Adds coins; neither operation checks the balance first (sellers compare it themselves).
    void BuyCoins(int amount);
    // Takes coins, leaving at least 0.
    void SpendCoins(int amount);
    // Adds a listener; returns the id that Unsubscribe takes.
    int Subscribe(CoinsUpdated callback);
    void Unsubscribe(int subscription);

  private:
    void Store(long long balance);
    int nextSubscription_ = 1;
};

}  // namespace shell
