// The camera's zoom: one number from 0 (closest) to 1 (farthest), the designer's levels, the animated and intro
// zooms, the pinch and the snapping that follows it.
#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/WorldCamera.h"
#include "town/GameCamera.h"
#include "town/GameCameraBorder.h"
#include "visuals/anim/MonoBase.h"

namespace Dravik {

namespace {

constexpr float kPi = 3.14159265358979f;
// Each frame of the snap covers only part of the remaining way, so ClampZoomRoutine sets the
// target exactly once it is this near and then ends.
constexpr float kSnapTolerance = 0.001f;

// The ids of the first two fingers that are down, or false with fewer.
bool FirstTwoTouches(const Engine::Input& input, const Engine::Touch*& first, const Engine::Touch*& second) {
    first = second = nullptr;
    for (const Engine::Touch& touch : input.Touches()) {
        if (!touch.down) continue;
        if (!first)
            first = &touch;
        else if (!second)
            second = &touch;
    }
    return second != nullptr;
}

}  // namespace

// The range and the snap list are copies of ZoomLevels, so this must run again after the levels
// change, as SetZoomValue does. With no levels, the default, minimum and maximum all become the
// current zoom.
void GameCamera::InitZoom() {
    if (ZoomLevels.empty()) Engine::Log::Error("GameCamera: ZoomLevels is empty; the zoom stays where it is");
    defaultZoom = GetZoomValue(DefaultZoomLevel);
    minZoomValue = maxZoomValue = _zoom;
    snapZooms.clear();
    for (size_t i = 0; i < ZoomLevels.size(); ++i) {
        const ZoomInfo& info = ZoomLevels[i];
        // The first level replaces the starting value, so the current zoom does not widen the
        // range: at zoom 0.9 with levels 0.2 and 0.6 the maximum is 0.6.
        if (i == 0 || info.Value < minZoomValue) minZoomValue = info.Value;
        if (i == 0 || info.Value > maxZoomValue) maxZoomValue = info.Value;
        if (info.UseForSnapping) snapZooms.push_back(info.Value);
    }
    // ClampZoomRoutine steps to a neighbour by index, which means nearer or farther only while the
    // list is sorted.
    std::sort(snapZooms.begin(), snapZooms.end());
}

float GameCamera::GetZoomResult(float z) const {
    // Squares the zoom but keeps its sign, which gives finer steps near the closest end. With
    // minZoom 4, maxZoom 12 and no border, zoom 0.5 gives 4 + 0.25 * 8 = 6 rather than 8.
    float a = z * std::abs(z);
    if (const GameCameraBorder* border = sceneData.Border.Get()) a *= border->ZoomMultiplier;
    return minZoom + a * (maxZoom - minZoom);
}

void GameCamera::ApplyZoomToCamera(float result) {
    Engine::WorldCamera* view = camera.Get();
    if (!view) return;
    // An orthographic camera changes its size, held at 0.1 or more so that it cannot reach zero;
    // any other projection keeps its size and gets a new offset along the rig's forward axis.
    if (view->Projection() == Engine::ProjectionKind::Orthographic)
        view->SetOrthographic(std::max(result, 0.1f));
    else
        cameraOffset = GetNode().WorldRotation() * Engine::Vec3(0, 0, 1) * result;
}

// The gate for the pinch and the snapping. AnimateZoom calls SetZoom directly, since it holds the
// Zoom bit itself and would be stopped here.
void GameCamera::zoom(float value) {
    if ((currentRestrictions & Restrictions::Zoom) == 0) SetZoom(value);
}

// _zoom and OnZoom carry the value before reach and cap. With a border limit of 0.6, a portrait
// screen has reach 0.6 and maps 1 to 0.6; a 16:9 screen has reach 1, keeps 0.5 as it is and cuts
// 0.8 to 0.6.
void GameCamera::SetZoom(float value) {
    zoomPrev = _zoom;
    _zoom = value;
    // The cap applies to the zoom before mapping: a perspective camera's distances are negative, so the nearer of
    // two results is the larger one, and a cap on the results would always keep the farthest.
    ApplyZoomToCamera(GetZoomResult(std::min(zoomReach * value, maxZoomCalculated)));
    OnZoom.Raise(value);
}

float GameCamera::ClampZoom(float value) const {
    // std::clamp would let NaN through, and every later step computed from _zoom would be NaN too.
    if (!std::isfinite(value)) {
        Engine::Log::Error("Trying to set zoom to {}", value);
        return _zoom;
    }
    return std::clamp(value, 0.0f, 1.0f);
}

void GameCamera::Zoom(ZoomLevel level, bool instant) { FreeZoom(ClampZoom(GetZoomValue(level)), instant); }

void GameCamera::Zoom(float level, bool instant) { FreeZoom(ClampZoom(level), instant); }

void GameCamera::FreeZoom(float level, bool instant) {
    if (ShowDisabled()) return;
    // Set before the zoom moves; when the call is not instant and there is no routine runner, this
    // is all that changes.
    _zoomTarget = level;
    if (zoomRoutine.IsRunning()) {
        // The animation holds the Zoom bit; a zoom that cuts it short must not leave the pinch dead.
        zoomRoutine.Stop();
        zoomRoutine = {};
        Block(this, GetRestrictions(this) & ~Restrictions::Zoom);
    }
    if (instant)
        SetZoom(level);
    else if (routines)
        zoomRoutine = routines->StartRoutine(AnimateZoom(level));
}

// A level without an entry gives the current zoom, so zooming to it leaves the camera where it is.
float GameCamera::GetZoomValue(ZoomLevel level) const {
    const auto index = static_cast<size_t>(level);
    if (index < ZoomLevels.size()) return ZoomLevels[index].Value;
    Engine::Log::Error("GameCamera: ZoomLevels has no entry for {}", GetZoomLabel(static_cast<int>(index)));
    return _zoom;
}

void GameCamera::SetZoomValue(ZoomLevel level, float value) {
    const auto index = static_cast<size_t>(level);
    // Entries added to fill a gap take the current zoom and no snapping, but InitZoom still counts
    // them in the range.
    if (index >= ZoomLevels.size()) ZoomLevels.resize(index + 1, ZoomInfo{_zoom, false});
    ZoomLevels[index].Value = value;
    InitZoom();
}

std::string GameCamera::GetZoomLabel(int index) {
    static const char* const names[] = {"Close", "Normal", "Far", "Swipe", "NearClose"};
    return index >= 0 && index < 5 ? names[index] : std::to_string(index);
}

// These are the camera sizes or distances that GetZoomResult maps to, not limits on _zoom; the
// camera takes them up at the next SetZoom.
void GameCamera::SetZoomMinMax(float min, float max) {
    minZoom = min;
    maxZoom = max;
}

void GameCamera::ClampZoom() {
    StopRoutine(snapRoutine);
    snapRoutine = StartRoutine(ClampZoomRoutine());
}

// The index is into the sorted snapZooms, not a ZoomLevel, and is -1 only when that list is empty.
// Going from the far end with a strict comparison gives a tie to the farther level: 0.5 between
// 0.25 and 0.75 returns 1.
int GameCamera::GetNearestZoomLevelIndex(float value) const {
    int best = -1;
    float bestDistance = 0;
    for (int i = static_cast<int>(snapZooms.size()) - 1; i >= 0; --i) {
        const float distance = std::abs(snapZooms[static_cast<size_t>(i)] - value);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void GameCamera::CalculateMaxZoom() {
    maxZoomCalculated = 1;
    if (GameCameraBorder* border = sceneData.Border.Get(); border && limitZoomToBorders)
        maxZoomCalculated = border->FindMaxZoom(0.05f);
    // The border's width limits a landscape screen most. Scaling every level down with that limit would show the
    // town closer than a portrait screen does, pushing the buildings around the start under the heads-up display;
    // instead such a screen keeps a portrait screen's levels, as far as the border allows. From a square screen to
    // 16:9 the reach grows smoothly, so that resizing a window does not jump.
    zoomReach = maxZoomCalculated;
    if (const Engine::WorldCamera* view = camera.Get()) {
        // At least one pixel each way, so a screen without height does not divide by zero.
        const Engine::IVec2 screen = glm::max(view->View().ScreenSize(), Engine::IVec2(1));
        const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
        // With a limit of 0.6, a 4:3 screen widens by 0.333 / 0.778 = 0.43, so its reach is 0.6 +
        // 0.4 * 0.43 = 0.77. Portrait and square screens stay at 0.6, and screens wider than 16:9
        // stay at 1.
        const float widening = Engine::Clamp01((aspect - 1) / (16.0f / 9.0f - 1));
        zoomReach += (1 - maxZoomCalculated) * widening;
    }
}

Engine::Routine GameCamera::AnimateZoom(float level) {
    Block(this, GetRestrictions(this) | Restrictions::Zoom);
    const float start = _zoom;
    float progress = 0;
    while (progress < 1) {
        // Half a cosine wave eases both ends: a quarter of the way through it has covered about
        // 0.15 of the distance, at half time 0.5.
        SetZoom(start + (level - start) * (1 - std::cos(kPi * progress)) / 2);
        progress += static_cast<float>(Engine::Time::FixedStep());
        co_await Engine::FixedStep();
    }
    // The loop ends once progress reaches 1 without setting that point, so the exact level is set
    // here.
    SetZoom(level);
    Block(this, GetRestrictions(this) & ~Restrictions::Zoom);
    zoomRoutine = {};
}

Engine::Routine GameCamera::ZoomStart() {
    // Starts a quarter farther out and closes in on the default, reaching it after 1 / 0.75, about
    // 1.33 seconds. From a default of 0.5 it starts at 0.75 and is at 0.625 halfway.
    float from = defaultZoom + 0.25f;
    if (limitZoomToBorders && from > 1) from = 1;
    float weight = 0;
    for (;;) {
        if (weight >= 1) {
            SetZoom(defaultZoom);
            co_return;
        }
        SetZoom(from + Engine::Clamp01(weight) * (defaultZoom - from));
        weight += static_cast<float>(Engine::Time::Delta()) * 0.75f;
        co_await Engine::NextFrame();
    }
}

Engine::Vec3 GameCamera::ScreenOffsetToWorld(Engine::Vec2 twiceMidOffset) const {
    const Engine::WorldCamera* view = camera.Get();
    if (!view) return Engine::Vec3(0);
    const Engine::PixelRect pixels = view->View().ViewportPixels();
    const float height = std::max(1.0f, static_cast<float>(pixels.height));
    // Takes twice the offset from the viewport's centre, so a point on the top edge, whose doubled
    // offset equals the height, lands exactly view->Size() away.
    const Engine::Vec2 p = twiceMidOffset * view->Size() / height;
    const Engine::Vec3 v = GetNode().WorldRotation() * Engine::Vec3(p.x, p.y, 0);
    return v + scrollMod * v.y;
}

void GameCamera::PinchStep(Engine::Vec2 oldMid, float ratio, Engine::Vec2 newMid) {
    const Engine::WorldCamera* view = camera.Get();
    if (!view) return;
    const Engine::PixelRect pixels = view->View().ViewportPixels();
    const Engine::Vec2 size(static_cast<float>(pixels.width), static_cast<float>(pixels.height));
    // The old midpoint must be converted before the zoom and the new one after it, because an
    // orthographic camera's size changes in between; the difference keeps the world point under
    // the fingers. While zooming is blocked the two lines still pan by the midpoint's movement.
    scrollOffset += ScreenOffsetToWorld(oldMid * 2.0f - size);
    zoom(Engine::Clamp01(_zoom * ratio));
    scrollOffset -= ScreenOffsetToWorld(newMid * 2.0f - size);
}

Engine::Routine GameCamera::PitchZoomRoutine() {
    StopRoutine(snapRoutine);
    const Engine::Input& input = Engine::Input::Main();
    const Engine::Touch* first = nullptr;
    const Engine::Touch* second = nullptr;
    if (FirstTwoTouches(input, first, second)) {
        const int id0 = first->id;
        const int id1 = second->id;
        bool havePrevious = false;
        Engine::Vec2 old0(0), old1(0);
        float oldDistance = 0;
        // The ids are compared, not just the count, so when another finger takes over the pinch
        // ends instead of jumping to the new pair's distance.
        while (FirstTwoTouches(input, first, second) && first->id == id0 && second->id == id1) {
            const Engine::Vec2 new0 = first->position;
            const Engine::Vec2 new1 = second->position;
            const float newDistance = glm::distance(new0, new1);
            // The first frame only records positions, and fingers on the same spot would divide by
            // zero. Spreading from 200 to 250 pixels gives a ratio of 0.8, which takes zoom 0.5 to
            // 0.4.
            if (havePrevious && newDistance > 0)
                PinchStep((old0 + old1) / 2.0f, oldDistance / newDistance, (new0 + new1) / 2.0f);
            havePrevious = true;
            old0 = new0;
            old1 = new1;
            oldDistance = newDistance;
            co_await Engine::NextFrame();
        }
    }
    ClampZoom();
}

Engine::Routine GameCamera::ClampZoomRoutine() {
    // Read before the clamping zoom below, which overwrites zoomPrev and with it the direction of
    // the last step.
    const float start = zoomPrev;
    zoom(ClampZoom(_zoom));
    co_await Engine::NextFrame();
    float target = 0;
    if (!snapZooms.empty()) {
        const int i = GetNearestZoomLevelIndex(start);
        // Goes one level on from the one nearest the previous zoom, in the direction of the last
        // step. With levels 0.2, 0.5 and 0.8, moving from 0.45 to 0.48 targets 0.8; at either end
        // of the list the nearest level itself is used.
        const int d = _zoom - start >= 0 ? 1 : -1;
        const int count = static_cast<int>(snapZooms.size());
        if (i + d >= 0 && i + d < count)
            target = snapZooms[static_cast<size_t>(i + d)];
        else if (i >= 0 && i < count)
            target = snapZooms[static_cast<size_t>(i)];
        else
            target = snapZooms.front();
    } else {
        target = std::clamp(_zoom, minZoomValue, maxZoomValue);
    }
    for (;;) {
        if (std::abs(target - _zoom) < kSnapTolerance) {
            zoom(target);
            if (std::abs(target - _zoom) < kSnapTolerance) co_return;
        } else {
            // The clamp keeps a long frame from overshooting the target. While zooming is blocked
            // this changes nothing, and the routine waits until it can go on.
            zoom(_zoom + (target - _zoom) * Engine::Clamp01(static_cast<float>(Engine::Time::Delta()) * zoomSpeed));
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Dravik
