#pragma once
#include "engine/SingleInstance.h"

namespace cash {

// The player's three balances, kept in the enciphered settings store under their plain key
// names and read from and written to it on each access. Units: 10000 stand for 1 元.
class CoinManager : public engine::SingleInstance<CoinManager> {
  public:
    // Red-envelope coins ("CurrentHongbaoCount", default 0).
    static int CurrentHongbaoCount();
    static void CurrentHongbaoCount(int value);
    // Ingots of the piggy bank ("CurrentIngotCount", default 0).
    static int CurrentIngotCount();
    static void CurrentIngotCount(int value);
    // The cash-envelope balance ("CurrentCashCount", default 0).
    static float CurrentCashCount();
    static void CurrentCashCount(float value);
};

}  // namespace cash
