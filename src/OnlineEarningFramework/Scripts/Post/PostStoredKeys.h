#pragma once
#include "engine/StoredKey.h"

namespace earning {

// The keys that the request machinery stores or reads for every request.
engine::StoredKeys PostStoredKeys();

}  // namespace earning
