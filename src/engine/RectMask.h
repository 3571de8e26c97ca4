#pragma once
#include "engine/Component.h"

namespace engine {

// Clips the UI elements below its object to the object's own rectangle, for drawing and for
// pointer hits (a scrolling list seen through a window).
class RectMask : public Component {};

}  // namespace engine
