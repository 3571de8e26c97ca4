/*
 * Keeps one pointer record per thread: the backend's calls write it and the game's queries read
 * it. The down, up and interface marks last until BeginFrame clears them, so BeginFrame has to run
 * before a frame's events are fed in. The held state and the position carry over from frame to
 * frame.
 */
#include "engine/Input.h"

namespace engine {

namespace {
struct PointerState {
    bool down = false, pressed = false, up = false;
    Vec2 position;
    // Kept apart from the id, because a press may land on an element whose id is 0.
    bool interfaceDown = false;
    uint64_t interfaceObject = 0;
};
thread_local PointerState pointer;
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && pointer.down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && pointer.pressed;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && pointer.up;
}
Vec2 Input::MousePosition() {
    return pointer.position;
}

bool Input::PressBegan() {
    return pointer.down || pointer.interfaceDown;
}
uint64_t Input::PressedInterfaceObject() {
    return pointer.interfaceDown ? pointer.interfaceObject : 0;
}

void Input::BeginFrame() {
    pointer.down = false;
    pointer.up = false;
    pointer.interfaceDown = false;
    pointer.interfaceObject = 0;
}
void Input::InterfacePressed(uint64_t objectId) {
    pointer.interfaceDown = true;
    pointer.interfaceObject = objectId;
}
void Input::PointerDown(Vec2 s) {
    pointer.down = pointer.pressed = true;
    pointer.position = s;
}
void Input::PointerUp(Vec2 s) {
    pointer.up = true;
    pointer.pressed = false;
    pointer.position = s;
}
void Input::PointerMove(Vec2 s) {
    pointer.position = s;
}
void Input::Reset() {
    pointer = PointerState{};
}

}  // namespace engine
