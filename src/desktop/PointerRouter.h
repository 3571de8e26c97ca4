#pragma once
#include <cstdint>

#include "desktop/DrawList.h"
#include "engine/Math.h"

namespace ui {
class AnimatedButton;
}  // namespace ui
namespace engine {
class World;
}

namespace desktop {

// Sends the pointer of the game view either to a UI button or to the game. A press on the
// topmost active AnimatedButton under the pointer is held by that button and clicks it when the
// pointer is released over it. While a popup is open, only the buttons of the top popup take
// the pointer and everything else falls on the dark panel under it; a modal canvas (a
// full-screen dialog) does the same above every popup. A subtree under a canvas group that does
// not block raycasts takes nothing. Any other press goes to engine::Input; a press the UI takes
// is told to engine::Input as an interface press.
class PointerRouter {
  public:
    enum class Outcome { Game, Button, Blocked };

    // `layout` is the last frame drawn: the pointer acts on what the player sees.
    Outcome Down(const DrawList& layout, const engine::World& world, engine::Vec2 point);
    // Returns whether the release clicked the held button.
    bool Up(const DrawList& layout, const engine::World& world, engine::Vec2 point);
    void Move(engine::Vec2 point);

    // The button that a press at `point` reaches, or nullptr; `blocked` tells whether the press
    // is taken by the UI anyway (the dark panel of a popup).
    static ui::AnimatedButton* ButtonAt(const DrawList& layout, const engine::World& world,
                                        engine::Vec2 point, bool* blocked);

  private:
    uint64_t held_ = 0;  // id of the pressed button's object
    bool gamePressed_ = false;
};

}  // namespace desktop
