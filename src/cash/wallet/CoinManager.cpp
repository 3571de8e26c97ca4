/*
 * Maps each balance to one key of the enciphered store, without a cached copy. Values pass through
 * unchecked and nobody is notified here; WalletModel limits them on reading and tells its
 * listeners, so changes that the display must follow go through it.
 */
#include "cash/wallet/CoinManager.h"

#include "shell/CryptoPrefs.h"

using shell::CryptoPrefs;

namespace cash {

namespace {
constexpr const char* kHongbao = "CurrentHongbaoCount";
constexpr const char* kIngot = "CurrentIngotCount";
constexpr const char* kCash = "CurrentCashCount";
}  // namespace

int CoinManager::CurrentHongbaoCount() {
    return CryptoPrefs::GetInt(kHongbao, 0);
}

void CoinManager::CurrentHongbaoCount(int value) {
    CryptoPrefs::SetInt(kHongbao, value);
}

int CoinManager::CurrentIngotCount() {
    return CryptoPrefs::GetInt(kIngot, 0);
}

void CoinManager::CurrentIngotCount(int value) {
    CryptoPrefs::SetInt(kIngot, value);
}

float CoinManager::CurrentCashCount() {
    return CryptoPrefs::GetFloat(kCash, 0);
}

void CoinManager::CurrentCashCount(float value) {
    CryptoPrefs::SetFloat(kCash, value);
}

}  // namespace cash
