#pragma once
#include <cmath>

namespace engine {

// 2-D vector of world or canvas units.
struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

// 3-D vector; the board uses x and y, z is kept for depth.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

// RGBA colour, channels 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    Color() = default;
    Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};

// Rotation as a unit quaternion.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    Quaternion() = default;
    Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Quaternion&) const = default;

    // From Euler angles in degrees, applied z, x, y as the engine convention.
    static Quaternion Euler(Vec3 deg) {
        constexpr float k = 3.14159265358979f / 360.f;
        float cx = std::cos(deg.x * k), sx = std::sin(deg.x * k);
        float cy = std::cos(deg.y * k), sy = std::sin(deg.y * k);
        float cz = std::cos(deg.z * k), sz = std::sin(deg.z * k);
        return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz,
                cx * cy * sz - sx * sy * cz, cx * cy * cz + sx * sy * sz};
    }
    // Euler angles in degrees (the inverse of Euler for rotations about one axis).
    Vec3 EulerAngles() const {
        constexpr float r2d = 180.f / 3.14159265358979f;
        float ex = std::atan2(2 * (w * x + y * z), 1 - 2 * (x * x + y * y));
        float sinp = 2 * (w * y - z * x);
        float ey = std::fabs(sinp) >= 1 ? std::copysign(1.5707963f, sinp) : std::asin(sinp);
        float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (y * y + z * z));
        return {ex * r2d, ey * r2d, ez * r2d};
    }
    // Component-wise linear blend, normalised.
    static Quaternion LerpNormalized(Quaternion a, Quaternion b, float t) {
        Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        if (n <= 0)
            return {};
        return {q.x / n, q.y / n, q.z / n, q.w / n};
    }
};

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace engine
