/*
 * Owns one store per thread; installing another destroys the previous one, ending pointers from
 * Current.
 */
#include "shell/CoinStore.h"

namespace shell {

namespace {
thread_local std::unique_ptr<CoinStore> current;
}  // namespace

CoinStore* CoinStore::Current() {
    return current.get();
}

void CoinStore::Install(std::unique_ptr<CoinStore> store) {
    current = std::move(store);
}

}  // namespace shell
