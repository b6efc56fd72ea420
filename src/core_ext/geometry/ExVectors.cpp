/*
 * Implements the vector helpers component by component, mostly as stateless arithmetic. The random
 * offsets all go through one helper that puts the bounds in order, and reading positions from JSON
 * goes through one that turns a bad field into 0.
 */
#include "core_ext/geometry/ExVectors.h"

#include <cmath>

#include "base/Random.h"

namespace Dravik {

namespace {
float RandomBetween(float a, float b) { return Engine::Random::Shared().Range(std::min(a, b), std::max(a, b)); }
float Number(const Engine::JsonObject& json, std::string_view key) {
    const Engine::JsonValue* value = json.Find(key);
    return value && value->IsNumber() ? static_cast<float>(value->AsNumber()) : 0.0f;
}
}  // namespace

Engine::Vec3 ExVectors::Abs(Engine::Vec3 v) { return glm::abs(v); }

Engine::Vec3 ExVectors::Sign(Engine::Vec3 v) {
    return {v.x >= 0 ? 1.0f : -1.0f, v.y >= 0 ? 1.0f : -1.0f, v.z >= 0 ? 1.0f : -1.0f};
}

Engine::Vec3 ExVectors::Round(Engine::Vec3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

Engine::Vec3 ExVectors::Floor(Engine::Vec3 v) { return glm::floor(v); }
Engine::Vec3 ExVectors::Ceil(Engine::Vec3 v) { return glm::ceil(v); }
Engine::Vec3 ExVectors::CeilXZ(Engine::Vec3 v) { return {std::ceil(v.x), v.y, std::ceil(v.z)}; }

Engine::Vec2 ExVectors::RoundClamp(Engine::Vec2 v) {
    const auto one = [](float c) {
        // The scaling runs in double so that the float's own precision does not disturb the fourth
        // decimal: 0.123456 becomes 1234.56, then 1235, then 0.1235.
        return std::clamp(static_cast<float>(std::nearbyint(static_cast<double>(c) * 10000.0) / 10000.0), 0.0f, 1.0f);
    };
    return {one(v.x), one(v.y)};
}

Engine::Vec3 ExVectors::Snap(Engine::Vec3 position, Engine::Vec3 size, bool x, bool y, bool z) {
    const bool flags[3] = {x, y, z};
    for (int axis = 0; axis < 3; ++axis) {
        if (!flags[axis]) continue;
        const int cells = Engine::SaturatingCast<int>(std::ceil(size[axis]));
        float& p = position[axis];
        // An odd footprint has a middle cell and an even one a middle line: 4.7 snaps to 4.5 for a
        // size of 3, but to 5 for a size of 2. A size of 2.2 counts as 3 cells.
        p = cells % 2 != 0 ? std::floor(p) + 0.5f : std::nearbyint(p);
    }
    return position;
}

Engine::Vec3 ExVectors::RandomXYZ(Engine::Vec3 v, float leftMult, float rightMult) {
    return {RandomBetween(v.x * leftMult, v.x * rightMult), RandomBetween(v.y * leftMult, v.y * rightMult),
            RandomBetween(v.z * leftMult, v.z * rightMult)};
}

Engine::Vec3 ExVectors::RandomXZ(Engine::Vec3 v, float leftMult, float rightMult) {
    return {RandomBetween(v.x * leftMult, v.x * rightMult), 0, RandomBetween(v.z * leftMult, v.z * rightMult)};
}

Engine::Vec2 ExVectors::RandomXY(Engine::Vec2 v, float leftMult, float rightMult) {
    return {RandomBetween(v.x * leftMult, v.x * rightMult), RandomBetween(v.y * leftMult, v.y * rightMult)};
}

Engine::Vec3 ExVectors::RandomXZ(Engine::Vec2 v, float leftMult, float rightMult) {
    // The second component of the flat vector sets the range of z, not of y.
    return {RandomBetween(v.x * leftMult, v.x * rightMult), 0, RandomBetween(v.y * leftMult, v.y * rightMult)};
}

Engine::Vec3 ExVectors::Lerp(const std::vector<Engine::Vec3>& points, float position) {
    if (points.empty()) return Engine::Vec3(0);
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    // Each segment takes an equal share of the range whatever its length. With 3 points, 0.6 gives
    // s = 1.2, so the result lies a fifth of the way from point 1 to point 2.
    const float s = clamped * static_cast<float>(points.size() - 1);
    const auto i = static_cast<size_t>(std::floor(s));
    // At position 1 the index i is already the last point, so j has to stop there too.
    const size_t j = std::min(i + 1, points.size() - 1);
    const float t = std::clamp(std::fmod(s, 1.0f), 0.0f, 1.0f);
    return points[i] + t * (points[j] - points[i]);
}

Engine::JsonObject ExVectors::Serialize(Engine::Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

Engine::JsonObject ExVectors::SerializeXZ(Engine::Vec3 v) { return {{"x", v.x}, {"z", v.z}}; }

Engine::Vec3 ExVectors::DeserializeAsVector3(const Engine::JsonObject& json) {
    return {Number(json, "x"), Number(json, "y"), Number(json, "z")};
}

}  // namespace Dravik
