#pragma once
#include <cstdint>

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
    // Whether a press began this frame, on the game or on the interface.
    static bool PressBegan();
    // The interface element that this frame's press began on (a button, or the dark panel of
    // a popup), as its object id; 0 when the press went to the game or there was none.
    static uint64_t PressedInterfaceObject();

    // Backend side.
    static void BeginFrame();  // clears the down/up edges of the previous frame
    static void PointerDown(Vec2 screen);
    // A press the interface took: `objectId` is the element pressed (0: an element that is no
    // object, such as the dark panel under a popup). Does not reach the game's pointer.
    static void InterfacePressed(uint64_t objectId);
    static void PointerUp(Vec2 screen);
    static void PointerMove(Vec2 screen);
    // No pointer down, at the origin: the state a new app starts from.
    static void Reset();
};

}  // namespace engine
