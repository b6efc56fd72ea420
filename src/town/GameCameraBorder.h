#pragma once
#include <array>

#include "base/Math.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Keeps the camera's view inside a rectangle of the ground, centred on its node and turned with it (the
/// rectangle lies in the node's local x-z plane): a hard edge the view never crosses and an optional soft margin
/// that pushes the view back gently. A view larger than the rectangle is centred on it.
class GameCameraBorder : public Engine::Component {
    DESCRIBED(GameCameraBorder, Engine::Component)

public:
    enum class SoftBorderMode { Disable = 0, Enable = 1, Instant = 2 };
    /// The viewport's corners, in the order of the ground points.
    static constexpr std::array<Engine::Vec2, 4> ViewportPoints{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

    /// The ground point the camera may look at, nearest to `pos`, with y = 0.
    Engine::Vec3 LimitWorldPosition(Engine::Vec3 pos, SoftBorderMode softBorder) const;
    /// The largest zoom, to within `precision`, at which the whole view fits inside the rectangle.
    float FindMaxZoom(float precision) const;
    /// Whether every ground point lies strictly inside the rectangle.
    bool IsFit(const std::array<Engine::Vec3, 4>& points) const;
    /// The ground points of the viewport's corners as `view` sees them.
    static std::array<Engine::Vec3, 4> GetGroundPoints(const Engine::Camera& view);
    /// The corners of the live view's ground, relative to its centre, in the rectangle's (x, z).
    std::array<Engine::Vec2, 4> GetViewLocalBorders(const Engine::Camera& view) const;

    Engine::Vec2 Size{25, 25};
    Engine::Vec2 SoftBorder{2, 2};
    float SoftBorderStrength = 0;
    float ZoomMultiplier = 1;

private:
    Engine::Vec2 Local(Engine::Vec3 world) const;
    Engine::Vec2 LimitWithingShape(Engine::Vec2 centre, const std::array<Engine::Vec2, 4>& corners,
                                   SoftBorderMode mode) const;
};

}  // namespace Dravik
