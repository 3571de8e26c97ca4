#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An orthographic camera: `orthographicSize` is half the visible height in world units; the
// view is centred on the object's position. The screen size comes from Device.
class Camera : public Component {
  public:
    Camera();
    ~Camera() override;
    float orthographicSize = 5;
    Color backgroundColor{0.1f, 0.1f, 0.15f, 1};

    // The camera marked main on this thread (the first created that still lives).
    static Camera* Main();
    // World point to viewport (0..1, origin bottom-left) and screen pixels (origin top-left).
    Vec2 WorldToViewport(Vec3 world) const;
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
};

}  // namespace engine
