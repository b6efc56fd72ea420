/*
 * Places the town camera from a focus point on the ground and turns viewport, screen and world
 * positions into ground points by intersecting view lines with y = 0. OnCreate derives
 * cameraOffset and heightPerCell from the rig's placement; LateUpdate then rebuilds the rig
 * position as scrollOffset + cameraOffset + shakeOffset, unless show is set. The static helpers
 * share instance, camera and heightPerCell, so their results depend on OnCreate having run.
 */
#include "town/GameCamera.h"

#include <cmath>
#include <limits>

#include "base/Describe.h"
#include "base/Log.h"
#include "core/interfaces/QueryInterfaces.h"
#include "core_ext/geometry/ExVectors.h"
#include "engine/anim/CurveCodec.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/WorldCamera.h"
#include "town/GameCameraBorder.h"
#include "visuals/anim/MonoBase.h"

namespace Dravik {

using CameraRestrictionFlags = GameCamera::Restrictions::Flags;
// The flags are bits: Map is 1 + 2 + 4, Everything adds UI (8) but leaves Show out, and only
// EveruthingAndShow covers all five.
DESCRIBE_ENUM(CameraRestrictionFlags, {"None", 0}, {"Clicks", 1}, {"Zoom", 2}, {"Move", 4}, {"UI", 8}, {"Show", 16},
              {"Map", 7}, {"Everything", 15}, {"EveruthingAndShow", 31})
DESCRIBE_ENUM(ZoomLevel, {"Close", 0}, {"Normal", 1}, {"Far", 2}, {"Swipe", 3}, {"NearClose", 4})
DESCRIBE(ZoomInfo)
DESCRIBE_NESTED(GameCamera::SerializeData, GameCameraSerializeData)
DESCRIBE(GameCamera)

void ZoomInfo::Describe(Engine::Type<ZoomInfo>& type) {
    type.Field("Value", &ZoomInfo::Value);
    type.Field("UseForSnapping", &ZoomInfo::UseForSnapping);
}

void GameCamera::SerializeData::Describe(Engine::Type<SerializeData>& type) {
    type.Field("Border", &SerializeData::Border);
    type.Field("StartingPoint", &SerializeData::StartingPoint);
}

void GameCamera::Describe(Engine::Type<GameCamera>& type) {
    type.ExecutionOrder(ExecutionOrder);
    type.Field("audioListener", &GameCamera::audioListener);
    type.Field("sceneData", &GameCamera::sceneData);
    type.Field("scrollSpeed", &GameCamera::scrollSpeed);
    type.Field("scrollDeadzone", &GameCamera::scrollDeadzone);
    type.Field("minZoom", &GameCamera::minZoom);
    type.Field("maxZoom", &GameCamera::maxZoom);
    type.Field("DefaultZoomLevel", &GameCamera::DefaultZoomLevel);
    type.Field("zoomSpeed", &GameCamera::zoomSpeed);
    type.Field("limitZoomToBorders", &GameCamera::limitZoomToBorders);
    type.Field("changeZoomByTouch", &GameCamera::changeZoomByTouch);
    type.Field("ZoomLevels", &GameCamera::ZoomLevels);
    type.Field("LongPressDuration", &GameCamera::LongPressDuration);
    type.Field("showCameraOffset", &GameCamera::_showCameraOffset);
    type.Field("showApproachCurve", &GameCamera::showApproachCurve);
    type.Field("showDuration", &GameCamera::showDuration);
    type.Field("targetFPS", &GameCamera::targetFPS);
    type.Field("FPS_Max", &GameCamera::FPS_Max);
    type.Field("FPS_Mid", &GameCamera::FPS_Mid);
    type.Field("FPS_Min", &GameCamera::FPS_Min);
}

namespace {

// Radians per degree, for the trigonometric functions below.
constexpr float kDegrees = 3.14159265358979f / 180;

// The angle in degrees, made positive.
float Positive(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }

// Where the line (not just the half-line) meets the ground; the origin itself when it runs parallel to it.
Engine::Vec3 LineOnGround(const Engine::Ray& ray) {
    if (std::abs(ray.direction.y) < 1e-6f) return {ray.origin.x, 0, ray.origin.z};
    // Solves origin.y + t * direction.y = 0. From height 10 with direction.y = -0.5, t is 20; a
    // negative t is accepted too, which reaches ground behind the origin.
    const Engine::Vec3 hit = ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    return {hit.x, 0, hit.z};
}

}  // namespace

const Engine::Camera* GameCamera::View() { return camera ? &camera->View() : nullptr; }

// The order matters: PointViewport2World needs the static camera, and ResetCamera needs
// cameraOffset. OnCameraInit comes last, so its handlers find the rig already placed.
void GameCamera::OnCreate() {
    Engine::Node& rig = GetNode();
    transform = Engine::Ref<Engine::Node>(rig);
    instance = Engine::Ref<GameCamera>(this);
    camera = Engine::Ref<Engine::WorldCamera>(rig.GetComponentInChildren<Engine::WorldCamera>(true));
    CurrentShowTargets.clear();
    CurrentShowTargets.reserve(4);

    const Engine::Vec3 local = rig.LocalEuler();
    const float localPitch = Positive(local.x) * kDegrees;
    const float localYaw = Positive(local.y) * kDegrees;
    // With a local pitch of 45 degrees and no yaw the slope is 1, giving a scrollMod of (1, -1,
    // 1).
    const float slope = std::cos(localYaw) / std::tan(localPitch);
    scrollMod = {slope, -1, slope};

    // The vector from the ground point in the middle of the view to the rig. Adding it to any
    // focus point puts that point back in the middle of the view.
    cameraOffset = rig.WorldPosition() - PointViewport2World({0.5f, 0.5f});
    cameraOffset.y = rig.WorldPosition().y;
    // LateUpdate moves the listener to the focus point; if the listener were the rig itself, that
    // would drag the camera down to the ground.
    if (audioListener.Get() == &rig) audioListener = nullptr;
    routines = Engine::Ref<MonoBase>(rig.AddComponent<MonoBase>());
    DynamicFPSInit();
    InitZoom();
    _zoom = zoomPrev = defaultZoom;

    const Engine::Vec3 world = Engine::ToEulerDegrees(rig.WorldRotation());
    const float pitch = Positive(world.x) * kDegrees;
    const float yaw = Positive(world.y) * kDegrees;
    // How far along the ground a point seems to move per unit of height, seen from this angle. At
    // a pitch of 45 degrees and yaw 0 it is (0, 0, 1).
    heightPerCell = Engine::Vec3(std::sin(yaw), 0, std::cos(yaw)) / std::tan(pitch);

    ResetCamera(true);
    OnCameraInit.Raise();
}

void GameCamera::OnEnable() {
    instance = Engine::Ref<GameCamera>(this);
    RestartInput();
}

void GameCamera::OnDisable() {
    // Cleared only while it still points here, so a rig that has taken over in the meantime stays
    // registered.
    if (instance.Get() == this) instance = nullptr;
    StopRoutine(inputRoutine);
}

void GameCamera::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// One input routine at a time: a second would handle every press twice.
void GameCamera::RestartInput() {
    StopRoutine(inputRoutine);
    inputRoutine = StartRoutine(ScrollControlRoutine());
}

// StartingPoint is taken unclamped; the next LateUpdate outside a travel pulls it inside the
// border.
void GameCamera::ResetCamera(bool animateZoom) {
    scrollOffset = sceneData.StartingPoint;
    GetNode().SetWorldPosition(scrollOffset + cameraOffset);
    CalculateMaxZoom();
    SetZoom(_zoom);
    if (animateZoom) StartRoutine(ZoomStart());
}

void GameCamera::LateUpdate() {
    Engine::Node& rig = GetNode();
    // The largest zoom that fits the border depends on the window's shape.
    if (const Engine::Camera* view = View(); view && view->ScreenSize() != fittedScreen) {
        // Remembered so the refit runs once per size change. It starts at (0, 0), so the first
        // real screen size triggers one as well.
        fittedScreen = view->ScreenSize();
        CalculateMaxZoom();
        SetZoom(_zoom);
    }
    if (!show) {
        // The clamped value is stored back, so the border's soft push, a small step per frame,
        // adds up over successive frames.
        scrollOffset = GetPointClamped(scrollOffset, false);
        // The shake goes into the rig position only, never into scrollOffset, so the map does not
        // drift when it ends.
        rig.SetWorldPosition(scrollOffset + cameraOffset + shakeOffset);
        if (audioListener) audioListener->SetWorldPosition(scrollOffset);
    } else if (audioListener) {
        audioListener->SetWorldPosition(rig.WorldPosition() - cameraOffset - shakeOffset);
    }
    OnCameraUpdate.Raise();
}

// The reverse of the sum in LateUpdate: recovers the focus point from wherever the rig currently
// is.
Engine::Vec3 GameCamera::FocusFromRig() const { return GetNode().WorldPosition() - cameraOffset - shakeOffset; }

Engine::Vec3 GameCamera::PointRaycast(Engine::Vec3 worldPoint, const Engine::Camera* view) {
    if (!view) view = View();
    const Engine::Vec3 forward = view ? view->Forward() : Engine::Vec3(0, -1, 0);
    // The sign chosen here does not change the hit, because LineOnGround follows the line both
    // ways. Without a view the direction is vertical, and the point simply drops to y = 0.
    return LineOnGround({worldPoint, worldPoint.y < 0 ? forward : -forward});
}

Engine::Vec3 GameCamera::PointRaycast(const Engine::Ray& ray) { return LineOnGround(ray); }

Engine::Vec3 GameCamera::PointCamera() {
    GameCamera* cam = instance.Get();
    if (!cam) return Engine::Vec3(0);
    // During a travel scrollOffset need not match the rig, so the focus is measured from the view
    // itself.
    return cam->show ? PointViewport2World({0.5f, 0.5f}) : cam->scrollOffset;
}

Engine::Vec3 GameCamera::PointViewport2World(Engine::Vec2 viewportPoint, const Engine::Camera* view) {
    if (!view) view = View();
    // The world origin stands for "no view" here, so a caller cannot tell it from a real hit at
    // the origin.
    if (!view) return Engine::Vec3(0);
    return LineOnGround(view->ViewportPointToRay(ExVectors::RoundClamp(viewportPoint)));
}

Engine::Vec3 GameCamera::PointScreen2World(Engine::Vec2 screenPoint, const Engine::Camera* view) {
    if (!view) view = View();
    if (!view) return Engine::Vec3(0);
    const Engine::IVec2 size = view->ScreenSize();
    // Pixels become fractions of the screen: x = 960 on a width of 1920 gives 0.5. The same view
    // is passed on so both steps use one camera.
    return PointViewport2World({screenPoint.x / float(size.x), screenPoint.y / float(size.y)}, view);
}

Engine::Vec3 GameCamera::PointMouse() {
    const Engine::Camera* view = View();
    if (!view) return Engine::Vec3(0);
    const Engine::Vec2 pointer = Engine::Input::Main().PointerPosition();
    const Engine::IVec2 screen = view->ScreenSize();
    // A pointer exactly on the edge still counts as inside; beyond it the result is the world
    // origin.
    if (pointer.x < 0 || pointer.y < 0 || pointer.x > float(screen.x) || pointer.y > float(screen.y))
        return Engine::Vec3(0);
    return LineOnGround(view->ScreenPointToRay(pointer));
}

Engine::Vec3 GameCamera::PointFlattenHeight(Engine::Vec3 worldPosition) {
    // Gives the ground point seen at the same spot on screen. With heightPerCell (0, 0, 1), (3, 2,
    // 5) becomes (3, 0, 7).
    return Engine::Vec3(worldPosition.x, 0, worldPosition.z) + heightPerCell * worldPosition.y;
}

// Averages the flattened positions of the usable targets, skipping dead, inactive or NaN ones.
// When none is left it returns false with centre at zero, before the division by count.
bool GameCamera::PointCenter(const std::vector<Engine::Ref<Engine::Node>>& targets, Engine::Vec3& centre) {
    centre = Engine::Vec3(0);
    int count = 0;
    for (size_t i = targets.size(); i-- > 0;) {
        const Engine::Node* target = targets[i].Get();
        if (!IsValidTarget(target)) continue;
        const Engine::Vec3 flat = PointFlattenHeight(target->WorldPosition());
        if (!IsValidTarget(flat)) continue;
        centre += flat;
        ++count;
    }
    if (count == 0) return false;
    centre /= float(count);
    return IsValidTarget(centre);
}

bool GameCamera::IsValidTarget(const Engine::Node* node) { return node && node->IsAlive() && node->ActiveSelf(); }

bool GameCamera::IsValidTarget(Engine::Vec3 point) {
    // Only NaN is refused; infinite coordinates pass.
    if (!std::isnan(point.x) && !std::isnan(point.y) && !std::isnan(point.z)) return true;
    Engine::Log::Warning("Invalid target position: ({}, {}, {})", point.x, point.y, point.z);
    return false;
}

Engine::Vec3 GameCamera::TransformToScrollOffset(Engine::Vec3 point, bool flatten, bool clamp) {
    // Flattening comes first because the border limits ground positions and discards height.
    if (flatten) point = PointFlattenHeight(point);
    return clamp ? GetPointClamped(point, true) : point;
}

Engine::Vec3 GameCamera::GetPointClamped(Engine::Vec3 scrollValue, bool instantSoft) {
    GameCamera* cam = instance.Get();
    GameCameraBorder* border = cam ? cam->sceneData.Border.Get() : nullptr;
    // Without a rig or a border the point comes back unchanged, height included.
    if (!border) return scrollValue;
    return border->LimitWorldPosition(scrollValue, instantSoft ? GameCameraBorder::SoftBorderMode::Instant
                                                               : GameCameraBorder::SoftBorderMode::Enable);
}

bool GameCamera::IsPointerOverUIObject() const {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    // With no event system the pointer counts as being over the interface.
    return !events || events->IsPointerOverInterface();
}

// Uses the first live component that defines a size and turns half its height into a ground shift.
// A height of 4 with heightPerCell (0, 0, 1) gives (0, 0, 2); without such a component the shift
// is zero.
Engine::Vec3 GameCamera::TargetRaise(const Engine::Node& target) {
    for (const auto& component : target.Components()) {
        if (!component->IsAlive()) continue;
        if (const auto* size = dynamic_cast<const ISizeDefine*>(component.get()))
            return PointHeightOffset(size->Size().y / 2);
    }
    return Engine::Vec3(0);
}

}  // namespace Dravik
