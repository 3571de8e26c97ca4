#pragma once

namespace engine {

class World;

// What a frame needs from the outside world: input before it, drawing after it. The headless
// platform has neither; the desktop one is the SDL2 window.
class Platform {
  public:
    virtual ~Platform() = default;
    // Feeds this frame's input; false when the user asked to quit.
    virtual bool PollEvents() = 0;
    // Draws the world.
    virtual void Render(World& world) = 0;
};

}  // namespace engine
