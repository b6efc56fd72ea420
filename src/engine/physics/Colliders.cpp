/*
 * Finds where a ray enters a box, a sphere or a capsule. The box is tested in its node's local
 * space; the sphere and the capsule are first turned into world-space centres and radii, and the
 * capsule reuses the sphere test for its caps. Distances come out in world units, and MakeHit
 * builds the result for all three. The formulas rely on a ray direction of unit length.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <cmath>

namespace Engine {

DESCRIBE(BoxCollider)
DESCRIBE(SphereCollider)
DESCRIBE(CapsuleCollider)
DESCRIBE_ENUM(CapsuleAxis, {"X", 0}, {"Y", 1}, {"Z", 2})

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Field("size", &BoxCollider::size); }

void SphereCollider::Describe(Type<SphereCollider>& type) { type.Field("radius", &SphereCollider::radius); }

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("direction", &CapsuleCollider::direction);
}

namespace {

constexpr float kTiny = 1e-12f;

// Takes a normal of any length, so callers can pass a plain difference of points. The cast is
// there because Intersect is const while the hit refers to a mutable collider.
std::optional<RaycastHit> MakeHit(const Collider& collider, const Ray& ray, float distance, Vec3 normal) {
    RaycastHit hit;
    hit.collider = Ref<Collider>(const_cast<Collider*>(&collider));
    hit.distance = distance;
    hit.point = ray.At(distance);
    hit.normal = glm::normalize(normal);
    return hit;
}

// Where a ray from outside enters a sphere; nothing when it misses, starts inside or meets it behind the origin.
std::optional<float> SphereEntry(const Ray& ray, Vec3 centre, float radius) {
    const Vec3 offset = ray.origin - centre;
    const float along = glm::dot(offset, ray.direction);
    // The squared distance to the centre less the squared radius: negative inside, 0 on the
    // surface. From 5 units away, aimed at the centre of a sphere of radius 1, `along` is -5, this
    // is 24, the discriminant is 1 and the entry is at 4.
    const float outside = glm::dot(offset, offset) - radius * radius;
    if (outside < 0) return std::nullopt;
    const float discriminant = along * along - outside;
    if (discriminant < 0) return std::nullopt;
    const float t = -along - std::sqrt(discriminant);
    if (t < 0) return std::nullopt;
    return t;
}

// The length of a matrix column is the scale along that axis. With `skipAxis` at -1 all three
// count; a capsule leaves out its own axis, so scales of (1, 3, 2) along Y give 2.
float LargestScale(const Mat4& m, int skipAxis = -1) {
    float largest = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != skipAxis) largest = std::max(largest, glm::length(Vec3(m[axis])));
    }
    return largest;
}

}  // namespace

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Mat4& toWorld = GetNode().LocalToWorld();
    // A matrix flattened along an axis has no inverse, so it must be turned away before the next
    // step.
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < kTiny) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    // An affine map keeps the ray's parameter, so the local entry parameter is the world distance.
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1));
    // Not normalised on purpose: its length carries the scale that keeps `entry` a world distance.
    const Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0));
    // A negative size counts as its positive, which keeps `low` from exceeding `high`.
    const Vec3 half = glm::abs(size) * 0.5f;
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySign = 0;
    // Each axis bounds the box by two planes. The ray is inside from the latest entry to the
    // earliest exit over the three.
    for (int axis = 0; axis < 3; ++axis) {
        const float low = center[axis] - half[axis] - origin[axis];
        const float high = center[axis] + half[axis] - origin[axis];
        // A ray parallel to the planes never crosses them: it misses if it runs outside them, and
        // otherwise this axis sets no bound. This also avoids dividing by zero.
        if (std::abs(direction[axis]) < kTiny) {
            if (low > 0 || high < 0) return std::nullopt;
            continue;
        }
        float near = low / direction[axis];
        float far = high / direction[axis];
        float sign = -1;
        // A ray going down the axis meets the high face first. From x = 3 towards -x, a box from
        // -0.5 to 0.5 gives 3.5 and 2.5; after the swap it enters at 2.5 through the face whose
        // normal is +1.
        if (near > far) {
            std::swap(near, far);
            sign = 1;
        }
        if (near > entry) {
            entry = near;
            entryAxis = axis;
            entrySign = sign;
        }
        exit = std::min(exit, far);
    }
    // An entry after the exit means the ray left one pair of planes before reaching another. A
    // negative entry means that the box is behind the ray or that the ray starts inside it.
    if (entryAxis < 0 || entry > exit || entry < 0 || entry > maxDistance) return std::nullopt;
    Vec3 localNormal{0};
    localNormal[entryAxis] = entrySign;
    // Normals go through the transposed inverse, since the plain matrix would tilt them off the
    // surface under uneven scale.
    return MakeHit(*this, ray, entry, glm::transpose(glm::mat3(toLocal)) * localNormal);
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Mat4& toWorld = GetNode().LocalToWorld();
    const float worldRadius = std::abs(radius) * LargestScale(toWorld);
    // Written as a negation so that a NaN radius is turned away too.
    if (!(worldRadius > 0)) return std::nullopt;
    const Vec3 centre = Vec3(toWorld * Vec4(center, 1));
    const std::optional<float> t = SphereEntry(ray, centre, worldRadius);
    if (!t || *t > maxDistance) return std::nullopt;
    return MakeHit(*this, ray, *t, ray.At(*t) - centre);
}

std::optional<RaycastHit> CapsuleCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Mat4& toWorld = GetNode().LocalToWorld();
    // The enum's values 0 to 2 double as matrix column numbers.
    const int axis = static_cast<int>(direction);
    const Vec3 axisVector = Vec3(toWorld[axis]);
    const float axisScale = glm::length(axisVector);
    const float worldRadius = std::abs(radius) * LargestScale(toWorld, axis);
    if (!(worldRadius > 0)) return std::nullopt;
    const Vec3 centre = Vec3(toWorld * Vec4(center, 1));
    // Half the distance between the cap centres. Height 2 and radius 0.5 give 0.5; height 0.8
    // would give -0.1 and is held at 0, a sphere.
    const float halfSegment = std::max(std::abs(height) * axisScale * 0.5f - worldRadius, 0.0f);
    const Vec3 along = axisScale > kTiny ? axisVector / axisScale : Vec3(0);
    const Vec3 bottom = centre - along * halfSegment;
    const Vec3 segment = along * (2 * halfSegment);
    const float segmentSquared = glm::dot(segment, segment);

    // A ray that starts inside hits nothing, as for the other shapes.
    const float closest =
        segmentSquared > kTiny ? std::clamp(glm::dot(ray.origin - bottom, segment) / segmentSquared, 0.0f, 1.0f) : 0;
    // Testing the caps alone would not do: a ray starting in the middle of the cylinder is outside
    // both cap spheres and could still hit one from within.
    if (glm::distance(ray.origin, bottom + segment * closest) < worldRadius) return std::nullopt;

    std::optional<float> best;
    Vec3 normal{0};
    auto consider = [&](std::optional<float> t, Vec3 axisPoint) {
        if (t && *t <= maxDistance && (!best || *t < *best)) {
            best = t;
            normal = ray.At(*t) - axisPoint;
        }
    };
    if (segmentSquared > kTiny) {
        // The side: points whose distance to the axis line is the radius, between the two caps.
        const Vec3 offset = ray.origin - bottom;
        const float rayAlong = glm::dot(segment, ray.direction);
        const float offsetAlong = glm::dot(segment, offset);
        // The quadratic is multiplied through by the squared segment length, which saves
        // divisions, and `b` is half the usual middle term. `a` nears 0 when the ray runs along
        // the axis, and then only the caps can be entered.
        const float a = segmentSquared - rayAlong * rayAlong;
        const float b = segmentSquared * glm::dot(ray.direction, offset) - offsetAlong * rayAlong;
        const float c = segmentSquared * glm::dot(offset, offset) - offsetAlong * offsetAlong -
                        worldRadius * worldRadius * segmentSquared;
        const float discriminant = b * b - a * c;
        if (a > kTiny && discriminant >= 0) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            // The height of the hit along the segment, scaled so that 0 is the bottom cap's centre
            // and `segmentSquared` the top one's.
            const float level = offsetAlong + t * rayAlong;
            if (t >= 0 && level > 0 && level < segmentSquared) consider(t, bottom + segment * (level / segmentSquared));
        }
    }
    // Whole spheres are enough here, because `consider` keeps the nearest entry. Without a segment
    // both are the same sphere, and the second changes nothing.
    consider(SphereEntry(ray, bottom, worldRadius), bottom);
    consider(SphereEntry(ray, bottom + segment, worldRadius), bottom + segment);
    if (!best) return std::nullopt;
    return MakeHit(*this, ray, *best, normal);
}

}  // namespace Engine
