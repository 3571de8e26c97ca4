#pragma once
#include "engine/Math.h"

namespace engine {

// Pointer input of the current frame (mouse or first touch), in screen pixels with the origin
// at the top left. Backends feed it before each frame; the game reads it.
class Input {
  public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();

    // Backend side.
    static void BeginFrame();  // clears the down/up edges of the previous frame
    static void PointerDown(Vec2 screen);
    static void PointerUp(Vec2 screen);
    static void PointerMove(Vec2 screen);
    // No pointer down, at the origin: the state a new app starts from.
    static void Reset();
};

}  // namespace engine
