/*
 * Keeps the camera's visible ground area inside a rectangle centred on the border's node, and
 * finds the largest zoom at which that area still fits. Positions are limited by taking the view's
 * four ground points relative to its centre, moving them to the wanted centre, and shifting that
 * centre by their overshoot. The zoom search tests the same four points on copies of the live
 * camera. Both work in the node's local x and z, so Size is compared along the border's own axes.
 */
#include "town/GameCameraBorder.h"

#include <cmath>
#include <limits>

#include "base/Describe.h"
#include "engine/Time.h"
#include "engine/render/cameras/WorldCamera.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(GameCameraBorder)

void GameCameraBorder::Describe(Engine::Type<GameCameraBorder>& type) {
    type.Field("Size", &GameCameraBorder::Size);
    type.Field("SoftBorder", &GameCameraBorder::SoftBorder);
    type.Field("SoftBorderStrength", &GameCameraBorder::SoftBorderStrength);
    type.Field("ZoomMultiplier", &GameCameraBorder::ZoomMultiplier);
}

namespace {

// Marks a side on which no corner fell; any finite overshoot replaces it in a max.
constexpr float kNone = -std::numeric_limits<float>::infinity();

// The offset of one axis from how far the view overshoots on its negative (b) and positive (c) side.
float Border2Offset(float b, float c) {
    if (b == kNone) b = 0;
    if (c == kNone) c = 0;
    // The view is as wide as the border plus b + c, so a positive sum means it cannot fit, and the
    // excess is split evenly. For b = 3 and c = -1 the shift is 2, leaving 1 over on each side;
    // for c = -5 it is the full 3.
    if ((b > 0 && c > 0) || ((b < 0 || c < 0) && b + c > 0)) return (b - c) / 2;
    return std::max(b, 0.0f) - std::max(c, 0.0f);
}

}  // namespace

Engine::Vec2 GameCameraBorder::Local(Engine::Vec3 world) const {
    const Engine::Vec3 local = GetNode().InverseTransformPoint(world);
    return {local.x, local.z};
}

std::array<Engine::Vec3, 4> GameCameraBorder::GetGroundPoints(const Engine::Camera& view) {
    std::array<Engine::Vec3, 4> points{};
    for (size_t i = 0; i < points.size(); ++i) points[i] = GameCamera::PointViewport2World(ViewportPoints[i], &view);
    return points;
}

// Corners are stored relative to the view's centre, so the same footprint can be tried at any
// position without moving the camera.
std::array<Engine::Vec2, 4> GameCameraBorder::GetViewLocalBorders(const Engine::Camera& view) const {
    const Engine::Vec2 centre = Local(GameCamera::PointViewport2World({0.5f, 0.5f}, &view));
    const std::array<Engine::Vec3, 4> ground = GetGroundPoints(view);
    std::array<Engine::Vec2, 4> corners{};
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = Local(ground[i]) - centre;
    return corners;
}

Engine::Vec3 GameCameraBorder::LimitWorldPosition(Engine::Vec3 pos, SoftBorderMode softBorder) const {
    const Engine::Camera* view = GameCamera::View();
    if (!view) return {pos.x, 0, pos.z};
    const Engine::Vec2 limited = LimitWithingShape(Local(pos), GetViewLocalBorders(*view), softBorder);
    return GetNode().TransformPoint({limited.x, 0, limited.y});
}

// The hard limit applies in every mode. With a positive strength, Instant treats the inner margin
// as outside, while Enable adds a gradual push out of it.
Engine::Vec2 GameCameraBorder::LimitWithingShape(Engine::Vec2 centre, const std::array<Engine::Vec2, 4>& corners,
                                                 SoftBorderMode mode) const {
    const Engine::Vec2 halfSize = Size / 2.0f;
    const bool marginAsEdge = mode == SoftBorderMode::Instant && SoftBorderStrength > 0;
    const bool softPush = mode == SoftBorderMode::Enable && SoftBorderStrength > 0;
    // Overshoots per side: negative x, negative z, positive x, positive z.
    std::array<float, 4> hard{kNone, kNone, kNone, kNone};
    std::array<float, 4> soft{kNone, kNone, kNone, kNone};
    for (size_t i = corners.size(); i-- > 0;) {
        const Engine::Vec2 p = centre + corners[i];
        // Positive beyond the edge, negative inside: with a half size of 50, a corner at -53 gives
        // 3.
        Engine::Vec2 e = glm::abs(p) - halfSize;
        if (marginAsEdge) e += SoftBorder;
        for (int axis = 0; axis < 2; ++axis) {
            // Index 0 or 1 is the negative side of x or z, and 2 or 3 the positive side.
            const size_t side = static_cast<size_t>(axis) + (p[axis] > 0 ? 2 : 0);
            hard[side] = std::max(hard[side], e[axis]);
            // Depth into the margin, for corners still inside: 2 from the edge with a margin of 5
            // gives 3. Corners further in come out negative and cause no push.
            if (softPush && e[axis] <= 0) soft[side] = std::max(soft[side], e[axis] + SoftBorder[axis]);
        }
    }
    Engine::Vec2 result = centre + Engine::Vec2(Border2Offset(hard[0], hard[2]), Border2Offset(hard[1], hard[3]));
    if (softPush) {
        const Engine::Vec2 push(Border2Offset(soft[0], soft[2]), Border2Offset(soft[1], soft[3]));
        // Scaled by frame time: a push of 3 at strength 2 moves 0.12 in a 0.02 s frame, and slows
        // as the corner leaves the margin.
        result += push * static_cast<float>(Engine::Time::Delta()) * SoftBorderStrength;
    }
    return result;
}

bool GameCameraBorder::IsFit(const std::array<Engine::Vec3, 4>& points) const {
    for (const Engine::Vec3& point : points) {
        const Engine::Vec2 local = Local(point);
        // Touching the edge already counts as not fitting.
        if (std::abs(local.x) >= Size.x / 2 || std::abs(local.y) >= Size.y / 2) return false;
    }
    return true;
}

// Bisects between 0 and 1, trying 1 first so that a full fit returns at once. This relies on
// larger zooms showing more ground. With a limit of 0.6 and precision 0.1 it tries 1, 0.5, 0.75,
// 0.625 and 0.5625, and returns the last, which fits. If nothing fits, low stays 0.
float GameCameraBorder::FindMaxZoom(float precision) const {
    const GameCamera* cam = GameCamera::Instance();
    const Engine::Camera* live = GameCamera::View();
    if (!cam || !live) return 1;
    // A hypothetical view at each candidate zoom, centred on the border, with the live camera's rotation.
    const Engine::Vec3 centre = GetNode().WorldPosition();
    const Engine::Vec3 forward = live->Rotation() * Engine::Vec3(0, 0, 1);
    float low = 0;
    float high = 1;
    float candidate = 1;
    for (int i = 0; i < 20; ++i) {
        Engine::Camera view = *live;
        const float r = cam->GetZoomResult(candidate);
        // Drops matrices copied from the live view, so that the position and projection set below
        // take effect.
        view.SetViewMatrix(std::nullopt);
        view.SetProjectionMatrix(std::nullopt);
        if (live->Projection() == Engine::ProjectionKind::Orthographic) {
            // The floor of 0.1 keeps the orthographic size positive.
            view.SetOrthographic(std::max(r, 0.1f), live->NearPlane(), live->FarPlane());
            view.SetPosition(Engine::Vec3(centre.x, 0, centre.z) - forward * (live->FarPlane() / 2));
        } else {
            // A negative r puts the view behind the centre, looking towards it.
            view.SetPosition(Engine::Vec3(centre.x, 0, centre.z) + forward * r);
        }
        if (IsFit(GetGroundPoints(view)))
            low = candidate;
        else
            high = candidate;
        if (high - low < precision) return low;
        candidate = (low + high) / 2;
    }
    return candidate;
}

}  // namespace Dravik
