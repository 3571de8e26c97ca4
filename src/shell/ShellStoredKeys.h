#pragma once
#include "engine/StoredKey.h"

namespace shell {

// The keys that the app shell stores: progress, economy, switches and the desktop store's.
engine::StoredKeys ShellStoredKeys();

}  // namespace shell
