/*
 * Converts between world units, viewport shares and screen pixels for an orthographic camera, and
 * lists the live cameras of the thread, so that Main is the oldest one.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Device.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
thread_local std::vector<Camera*> cameras;
}

Camera::Camera() {
    cameras.push_back(this);
}
Camera::~Camera() {
    std::erase(cameras, this);
}
Camera* Camera::Main() {
    return cameras.empty() ? nullptr : cameras.front();
}

// On a 900x1600 screen with orthographicSize 8, halfW is 4.5; with the camera at the origin, world
// (0, 4) gives (0.5, 0.75).
Vec2 Camera::WorldToViewport(Vec3 world) const {
    const auto& d = Device::Get();
    float halfH = orthographicSize;
    float halfW = halfH * static_cast<float>(d.screenWidth) / static_cast<float>(d.screenHeight);
    Vec3 c = gameObject ? gameObject->Position() : Vec3{};
    return {(world.x - c.x + halfW) / (2 * halfW), (world.y - c.y + halfH) / (2 * halfH)};
}

// World y grows upwards and screen y downwards, hence the flip: (0.5, 0.75) becomes (450, 400).
Vec2 Camera::WorldToScreen(Vec3 world) const {
    const auto& d = Device::Get();
    Vec2 v = WorldToViewport(world);
    return {v.x * static_cast<float>(d.screenWidth),
            (1 - v.y) * static_cast<float>(d.screenHeight)};
}

// The inverse of WorldToScreen, to be changed with it: (450, 400) gives (0, 4) again. Depth is
// lost, so z is 0.
Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const auto& d = Device::Get();
    float halfH = orthographicSize;
    float halfW = halfH * static_cast<float>(d.screenWidth) / static_cast<float>(d.screenHeight);
    Vec3 c = gameObject ? gameObject->Position() : Vec3{};
    float vx = screen.x / static_cast<float>(d.screenWidth);
    float vy = 1 - screen.y / static_cast<float>(d.screenHeight);
    return {c.x - halfW + vx * 2 * halfW, c.y - halfH + vy * 2 * halfH, 0};
}

}  // namespace engine
