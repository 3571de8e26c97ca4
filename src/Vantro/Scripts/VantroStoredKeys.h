#pragma once
#include "engine/StoredKey.h"

namespace vantro {

// The keys that the advert and analytics layer stores: show locks, counters, milestones, the
// online parameters and the first-only design events.
engine::StoredKeys VantroStoredKeys();

}  // namespace vantro
