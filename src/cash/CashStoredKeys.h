#pragma once
#include "engine/StoredKey.h"

namespace cash {

// The keys that the cash-reward layer stores: locks, envelopes, guide, login state, wallet,
// login days and piggy bank, timers and balances.
engine::StoredKeys CashStoredKeys();

}  // namespace cash
