/*
 * Packs and blends colours, and converts between Euler angles in degrees and quaternions.
 */
#include "base/Math.h"

#include <algorithm>

namespace Engine {

uint32_t Color::PackPremultiplied() const {
    // Adding a half rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const float alpha = std::clamp(a, 0.0f, 1.0f);
    return byte(r * alpha) | (byte(g * alpha) << 8) | (byte(b * alpha) << 16) | (byte(alpha) << 24);
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat EulerDegrees(Vec3 euler) {
    const Quat qx = glm::angleAxis(euler.x * kDegToRad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(euler.y * kDegToRad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(euler.z * kDegToRad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 ToEulerDegrees(const Quat& q) {
    // Inverse of EulerDegrees: y * x * z order.
    const Mat4 m = glm::mat4_cast(q);
    // The clamp keeps a rounding error just past 1 from making asin return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or 270 degrees, y and z turn about the same axis, so z is fixed at 0 and
        // y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(x * kRadToDeg), wrap(y * kRadToDeg), wrap(z * kRadToDeg)};
}

}  // namespace Engine
