#pragma once
// Vectors, colours and the numeric helpers that every layer shares. The world is left-handed with y up.
#define GLM_FORCE_LEFT_HANDED
#define GLM_FORCE_DEPTH_ZERO_TO_ONE
// Vector arithmetic is always inlined: left to the optimiser, a loop over thousands of nodes may call it instead.
#define GLM_FORCE_INLINE
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A straight (not premultiplied) RGBA colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static Color Hex(uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
    /// Packed as premultiplied bytes in memory order R, G, B, A.
    uint32_t PackPremultiplied() const;
};

Color Lerp(const Color& a, const Color& b, float t);

/// An axis-aligned rectangle: position of its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 Size() const { return {width, height}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

/// Rounds half to even, the rounding used everywhere a number is shown or stored.
inline double RoundHalfEven(double v) { return std::nearbyint(v); }

/// Converts a float to an integer type, clamping out-of-range values and mapping NaN to 0.
template <typename I, typename F>
I SaturatingCast(F value) {
    static_assert(std::is_integral_v<I> && std::is_floating_point_v<F>);
    if (std::isnan(value)) return 0;
    if (value <= static_cast<F>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
    if (value >= static_cast<F>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

/// Integer rounding half to even with saturation, for values from content or saves.
template <typename I>
I RoundToInt(double value) {
    return SaturatingCast<I>(RoundHalfEven(value));
}

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

/// Rotation from Euler angles in degrees, applied z, then x, then y (the order of the scene files).
Quat EulerDegrees(Vec3 euler);
Vec3 ToEulerDegrees(const Quat& q);

/// The value, or `fallback` when it is NaN or infinite: for numbers that must not reach a device or a sum.
template <typename F>
F FiniteOr(F value, F fallback) {
    return std::isfinite(value) ? value : fallback;
}

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace Engine
