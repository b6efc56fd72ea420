#pragma once
// Vector helpers of the camera, the town map, units and widgets: rounding, grid snapping, random offsets, paths
// and the JSON form of positions.
#include <vector>

#include "base/Json.h"
#include "base/Math.h"

namespace Dravik {

/// Pure functions of their arguments, except the random ones, which draw from the shared generator. Rounding is
/// half to even.
class ExVectors {
public:
    static Engine::Vec3 SetX(Engine::Vec3 v, float x) { return {x, v.y, v.z}; }
    static Engine::Vec3 SetY(Engine::Vec3 v, float y) { return {v.x, y, v.z}; }
    static Engine::Vec3 SetZ(Engine::Vec3 v, float z) { return {v.x, v.y, z}; }
    static Engine::Vec3 Abs(Engine::Vec3 v);
    /// 1 for a component of 0 or more, else -1.
    static Engine::Vec3 Sign(Engine::Vec3 v);
    static Engine::Vec3 Round(Engine::Vec3 v);
    static Engine::Vec3 Floor(Engine::Vec3 v);
    static Engine::Vec3 Ceil(Engine::Vec3 v);
    static Engine::Vec3 CeilXZ(Engine::Vec3 v);
    /// To four decimals, clamped to 0..1.
    static Engine::Vec2 RoundClamp(Engine::Vec2 v);
    /// Each flagged axis to a cell centre when the size's ceiling is odd, else to a cell corner.
    static Engine::Vec3 Snap(Engine::Vec3 position, Engine::Vec3 size, bool x, bool y, bool z);
    static Engine::Vec3 RandomXYZ(Engine::Vec3 v, float leftMult, float rightMult);
    static Engine::Vec3 RandomXZ(Engine::Vec3 v, float leftMult, float rightMult);
    static Engine::Vec2 RandomXY(Engine::Vec2 v, float leftMult, float rightMult);
    static Engine::Vec3 RandomXZ(Engine::Vec2 v, float leftMult, float rightMult);
    static Engine::Vec2 xz(Engine::Vec3 v) { return {v.x, v.z}; }
    static Engine::Vec3 FlipXZ(Engine::Vec3 v) { return {v.z, v.y, v.x}; }
    static Engine::Vec3 FlipXZ(Engine::Vec3 v, bool doFlip) { return doFlip ? FlipXZ(v) : v; }
    /// The point at a fraction (clamped to 0..1) of the polyline; the zero vector for an empty list.
    static Engine::Vec3 Lerp(const std::vector<Engine::Vec3>& points, float position);
    static Engine::JsonObject Serialize(Engine::Vec3 v);
    static Engine::JsonObject SerializeXZ(Engine::Vec3 v);
    /// A missing or unreadable component reads as 0.
    static Engine::Vec3 DeserializeAsVector3(const Engine::JsonObject& json);
};

}  // namespace Dravik
