// Camera travel: eased flights to a point, following moving targets, instant placement and shakes. While a
// flight or follow runs, `show` is set, the camera holds Move under its own name and input is stopped.
#include <cmath>

#include "base/Log.h"
#include "base/Random.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/WorldCamera.h"
#include "town/GameCamera.h"
#include "visuals/anim/MonoBase.h"

namespace Dravik {

namespace {

// Squared, so a flight counts as arrived within about 0.022 units.
constexpr float kArrivalSquared = 0.0005f;
// Squared as well: a follow has reached its target within half a unit.
constexpr float kFollowReachedSquared = 0.25f;

}  // namespace

// Blends from the x value at zoom 0 to the y value at zoom 1 and gives half of the result to each
// ground axis. With (2, 6) and a zoom of 0.5 the blend is 4 and the offset (2, 0, 2).
Engine::Vec3 GameCamera::showCameraOffset() const {
    if (!useCameraOffset) return Engine::Vec3(0);
    const float o = _showCameraOffset.x + (_showCameraOffset.y - _showCameraOffset.x) * _zoom;
    return {o / 2, 0, o / 2};
}

// The first 10 units are covered by the base duration and each further unit adds a quarter of a
// second, so 30 units take 5 seconds more.
float GameCamera::ShowDuration(Engine::Vec3 targetPoint) const {
    const float d = glm::distance(GetNode().WorldPosition(), PointFlattenHeight(targetPoint) + cameraOffset);
    return showDuration + std::max(d - 10, 0.0f) * 0.25f;
}

// This stops the input loop too, so whoever calls it must start a routine that ends in EndTravel,
// or call RestartInput itself.
void GameCamera::StopCameraRoutines() {
    StopAllRoutines();
    snapRoutine = {};
}

// Called when a new travel replaces whatever ran before. During a travel the rig is moved directly
// and scrollOffset lags behind, so it is read back from the rig. Handlers still waiting for the
// earlier arrival are called now and dropped, so they do not wait for a flight that was cut short.
void GameCamera::TakeOver() {
    if (show) scrollOffset = FocusFromRig();
    if (!OnCameraReach.Empty()) {
        OnCameraReach.Raise();
        OnCameraReach.Clear();
    }
}

// Every end of a travel: the camera lets go of Move, the placement takes the rig back and input runs again.
void GameCamera::EndTravel() {
    // Drops Move only. If no other bit is left, Block receives None and removes the camera's
    // entry.
    Block(this, GetRestrictions(this) & ~Restrictions::Move);
    show = false;
    RestartInput();
}

// Unblock comes before the new routine because the routine takes Move again itself. A duration of
// zero or less lets ShowRoutine work one out from the distance.
void GameCamera::Show(Engine::Vec3 point, float duration, bool useOffset) {
    if (ShowDisabled() || !IsValidTarget(point)) return;
    CurrentShowTargets.clear();
    Unblock(this);
    StopCameraRoutines();
    TakeOver();
    useCameraOffset = useOffset;
    StartRoutine(ShowRoutine(point, duration));
}

void GameCamera::Show(Engine::Node* target, float height, float duration, bool useOffset) {
    if (ShowDisabled() || !target) return;
    // Aims at the middle of the object and not at its foot.
    Show(target->WorldPosition() + PointHeightOffset(height / 2), duration, useOffset);
}

void GameCamera::Show(Engine::Node* target, float duration, bool useOffset) {
    if (ShowDisabled() || !target) return;
    Show(target->WorldPosition() + TargetRaise(*target), duration, useOffset);
}

void GameCamera::Show(const ISizeDefine* target, float duration, bool useOffset) {
    if (ShowDisabled()) return;
    if (!target) {
        Engine::Log::Error("Null target!");
        return;
    }
    // The size interface says nothing about a place in the scene, so the node comes from the
    // component or, failing that, from the getter. If neither gives one, nothing is shown.
    Engine::Node* node = nullptr;
    if (const auto* component = dynamic_cast<const Engine::Component*>(target))
        node = component->NodePtr();
    else if (const auto* getter = dynamic_cast<const IObjectGetter*>(target))
        node = getter->GetObject();
    if (node) Show(node, target->Size().y, duration, useOffset);
}

// Works even when ShowDisabled() holds. No routine is left to finish the travel, so show is
// cleared and input restarted right here.
void GameCamera::ShowInstant(Engine::Vec3 point, bool useOffset) {
    if (!IsValidTarget(point)) return;
    Unblock(this);
    StopCameraRoutines();
    CurrentShowTargets.clear();
    useCameraOffset = useOffset;
    scrollOffset = TransformToScrollOffset(point, true, true);
    GetNode().SetWorldPosition(scrollOffset + cameraOffset + showCameraOffset());
    show = false;
    RestartInput();
}

// Moves the focus and the rig only. Running routines, show and the followed targets stay as they
// are.
void GameCamera::SetPosition(Engine::Vec3 point) {
    if (!IsValidTarget(point)) return;
    scrollOffset = TransformToScrollOffset(point, true, true);
    GetNode().SetWorldPosition(scrollOffset + cameraOffset + showCameraOffset());
}

void GameCamera::Follow(Engine::Node* target, bool useOffset) {
    if (ShowDisabled() || !IsValidTarget(target)) return;
    CurrentShowTargets.assign(1, Engine::Ref<Engine::Node>(target));
    Unblock(this);
    StopCameraRoutines();
    TakeOver();
    useCameraOffset = useOffset;
    StartRoutine(FollowRoutine(Engine::Ref<Engine::Node>(target)));
}

void GameCamera::Follow(const std::vector<Engine::Ref<Engine::Node>>& targets, bool useOffset) {
    if (ShowDisabled()) return;
    // Set before the routine starts, because FollowRoutineMulti reads this list afresh on each
    // pass.
    CurrentShowTargets = targets;
    Unblock(this);
    StopCameraRoutines();
    TakeOver();
    useCameraOffset = useOffset;
    StartRoutine(FollowRoutineMulti());
}

// Ends follows only: a plain flight has cleared the target list, so the first line returns.
void GameCamera::StopFollow() {
    if (CurrentShowTargets.empty()) return;
    // Taking the focus from where the rig stands now lets normal placement resume without a jump.
    scrollOffset = FocusFromRig();
    CurrentShowTargets.clear();
    Unblock(this);
    StopCameraRoutines();
    OnStopFollow.Raise();
    show = false;
    RestartInput();
}

// Pulls the rig towards another camera by weight, from 0 (stay) to 1 (same position), then works
// back the focus, offset and zoom that belong to the new place.
void GameCamera::SyncCamera(const Engine::Camera& other, float weight, bool finaliseZoom) {
    CurrentShowTargets.clear();
    const float w = Engine::Clamp01(weight);
    Engine::Node& rig = GetNode();
    rig.SetWorldPosition(rig.WorldPosition() + (other.Position() - rig.WorldPosition()) * w);
    const Engine::Vec3 forward = rig.WorldRotation() * Engine::Vec3(0, 0, 1);
    // The shake is taken out here and in the next line, so that focus, offset and shake together
    // give the rig's position again and the shake does not become part of the focus.
    scrollOffset = PointRaycast(Engine::Ray{rig.WorldPosition(), forward}) - shakeOffset;
    cameraOffset = rig.WorldPosition() - scrollOffset - shakeOffset;
    const Engine::WorldCamera* own = camera.Get();
    const bool orthographic = other.Projection() == Engine::ProjectionKind::Orthographic ||
                              (own && own->Projection() == Engine::ProjectionKind::Orthographic);
    const float a = orthographic ? other.OrthographicHalfHeight() : -glm::length(cameraOffset);
    // Inverts a zoom whose square runs from minZoom to maxZoom. With limits of -60 and -20 and a
    // distance of 50, m is 10 / 40 = 0.25 and the zoom 0.5. The sign is kept apart from the root,
    // so a distance of 70 gives -0.5 and not an invalid number.
    const float m = (a - minZoom) / (maxZoom - minZoom);
    const float target = (m < 0 ? -1.0f : 1.0f) * std::sqrt(std::abs(m));
    SetZoom(_zoom + w * (target - _zoom));
    if (finaliseZoom) FreeZoom(ClampZoom(_zoom), false);
}

void GameCamera::MoveTo(Engine::Vec3 position, bool finaliseZoom) {
    CurrentShowTargets.clear();
    Engine::Node& rig = GetNode();
    rig.SetWorldPosition(position);
    const Engine::Camera* view = View();
    // Without a view the ray goes straight down from the new position.
    const Engine::Ray centre = view ? view->ViewportPointToRay({0.5f, 0.5f}) : Engine::Ray{position, {0, -1, 0}};
    const float d = glm::distance(centre.origin, PointRaycast(centre)) + 1;
    const float m = (-d - minZoom) / (maxZoom - minZoom);
    _zoom = zoomPrev = (m < 0 ? -1.0f : 1.0f) * std::sqrt(std::abs(m));
    if (view && view->Projection() == Engine::ProjectionKind::Perspective)
        cameraOffset = rig.WorldRotation() * Engine::Vec3(0, 0, 1) * -d;
    // Taken from the updated cameraOffset, so the two agree with the new position, except where
    // clamping holds the focus back.
    scrollOffset = GetPointClamped(position - cameraOffset - shakeOffset, true);
    OnZoom.Raise(_zoom);
    if (finaliseZoom) FreeZoom(ClampZoom(_zoom), false);
}

// Each frame closes a share of the gap that is left, not of the whole way: two frames with a curve
// value of 0.5 leave a quarter of it.
Engine::Routine GameCamera::ShowRoutine(Engine::Vec3 point, float duration) {
    Block(this, GetRestrictions(this) | Restrictions::Move);
    float progress = 0;
    show = true;
    co_await Engine::NextFrame();
    const Engine::Vec3 destination = TransformToScrollOffset(point, true, true);
    if (duration <= 0) duration = ShowDuration(destination);
    const float speed = 1 / duration;
    Engine::Node& rig = GetNode();
    for (;;) {
        co_await Engine::EndOfFrame();
        progress += static_cast<float>(Engine::Time::Delta()) * speed;
        // Worked out anew each frame, since the zoom may change during the flight and
        // showCameraOffset() depends on it.
        const Engine::Vec3 d = destination + cameraOffset + showCameraOffset();
        const float c = Engine::Clamp01(showApproachCurve.Evaluate(Engine::Clamp01(progress)));
        const Engine::Vec3 rigPosition = rig.WorldPosition();
        rig.SetWorldPosition(rigPosition + (d - rigPosition) * c + shakeOffset);
        // The shake is taken off before the arrival test, or a strong shake could keep the rig
        // from ever counting as close enough.
        const Engine::Vec3 left = rig.WorldPosition() - shakeOffset - d;
        if (glm::dot(left, left) < kArrivalSquared || progress >= 1) break;
    }
    scrollOffset = FocusFromRig();
    // Ends the travel before the handlers run, so they find Move released and input restarted. The
    // handlers are then cleared, so each is called for one arrival only.
    EndTravel();
    OnCameraReach.Raise();
    OnCameraReach.Clear();
}

Engine::Routine GameCamera::FollowRoutine(Engine::Ref<Engine::Node> target) {
    if (!target) co_return;
    Block(this, GetRestrictions(this) | Restrictions::Move);
    float progress = 0;
    show = true;
    // Measured once at the start, so a target that changes its size during the follow does not
    // make the view bob.
    const Engine::Vec3 raise = TargetRaise(*target);
    bool reached = false;
    Engine::Node& rig = GetNode();
    const Engine::Vec3 first =
        TransformToScrollOffset(target->WorldPosition(), true, true) + cameraOffset + showCameraOffset() + raise;
    const float duration = showDuration + std::max(glm::distance(rig.WorldPosition(), first) - 10, 0.0f) * 0.25f;
    co_await Engine::NextFrame();
    for (;;) {
        if (!IsValidTarget(target.Get())) {
            // A target lost on the way ends the follow like every other travel, so the map answers again.
            LoseFollowTarget(reached);
            co_return;
        }
        const Engine::Vec3 focus = TransformToScrollOffset(target->WorldPosition(), true, true);
        if (!FollowFrame(focus + cameraOffset + raise + showCameraOffset(), duration, progress, reached, focus + raise))
            co_return;
        co_await Engine::NextFrame();
    }
}

Engine::Routine GameCamera::FollowRoutineMulti() {
    Engine::Vec3 centre;
    if (!PointCenter(CurrentShowTargets, centre)) {
        // Nothing usable to follow: the request already stopped input, so it ends like a finished travel.
        CurrentShowTargets.clear();
        EndTravel();
        co_return;
    }
    Block(this, GetRestrictions(this) | Restrictions::Move);
    float progress = 0;
    show = true;
    bool reached = false;
    Engine::Node& rig = GetNode();
    co_await Engine::NextFrame();
    // Negative means not yet known. It is fixed on the first pass from the distance to the group
    // and kept from then on, even if the targets move.
    float duration = -1;
    for (;;) {
        if (!PointCenter(CurrentShowTargets, centre)) {
            LoseFollowTarget(reached);
            co_return;
        }
        centre = GetPointClamped(centre, true);
        Engine::Vec3 raise(0);
        int sized = 0;
        for (const auto& target : CurrentShowTargets) {
            if (!IsValidTarget(target.Get())) continue;
            const Engine::Vec3 r = TargetRaise(*target);
            // Targets without a raise are left out of the average, so they do not pull it towards
            // the ground.
            if (r == Engine::Vec3(0)) continue;
            ++sized;
            // A running mean: raises of 2 and 4 give 2 after the first target and 2 + (4 - 2) / 2
            // = 3 after the second.
            raise += (r - raise) / float(sized);
        }
        const Engine::Vec3 d = centre + cameraOffset + raise + showCameraOffset();
        if (duration < 0) duration = showDuration + std::max(glm::distance(rig.WorldPosition(), d) - 10, 0.0f) * 0.25f;
        if (!FollowFrame(d, duration, progress, reached, std::nullopt)) co_return;
        co_await Engine::NextFrame();
    }
}

void GameCamera::LoseFollowTarget(bool reached) {
    scrollOffset = FocusFromRig();
    CurrentShowTargets.clear();
    OnStopFollow.Raise();
    // After an arrival FollowFrame has already released Move and restarted input, so only show is
    // left to clear.
    if (reached)
        show = false;
    else
        EndTravel();
}

// One step of a follow, shared by the single and the group routine. Returns false once the player
// has taken the view back, and the calling routine must then end.
bool GameCamera::FollowFrame(Engine::Vec3 goal, float duration, float& progress, bool& reached,
                             std::optional<Engine::Vec3> released) {
    Engine::Node& rig = GetNode();
    const Engine::Vec3 gap = rig.WorldPosition() - goal;
    if (progress >= 1 || glm::dot(gap, gap) < kFollowReachedSquared) {
        if (!reached) {
            reached = true;
            EndTravel();
            // EndTravel cleared the flag, but the follow goes on driving the rig after the
            // arrival, with input running beside it.
            show = true;
            OnCameraReach.Raise();
            OnCameraReach.Clear();
        } else if (Engine::Input::Main().PointerDown() && (currentRestrictions & Restrictions::Map) == 0) {
            // After the arrival a press ends the follow, unless the map is restricted. A single
            // target passes its known focus; for a group it is read from the rig.
            scrollOffset = released ? *released : FocusFromRig();
            CurrentShowTargets.clear();
            OnStopFollow.Raise();
            show = false;
            return false;
        }
    }
    // Held at 1 after the travel time, so from then on the curve's end value decides how closely
    // the rig sticks to a moving target.
    progress = std::min(progress + static_cast<float>(Engine::Time::Delta()) / duration, 1.0f);
    const float c = Engine::Clamp01(showApproachCurve.Evaluate(progress));
    const Engine::Vec3 rigPosition = rig.WorldPosition();
    rig.SetWorldPosition(rigPosition + (goal - rigPosition) * c + shakeOffset);
    return true;
}

void GameCamera::ShakeUniform(float force, float duration) {
    ShakeStop();
    if (routines) shakeRoutine = routines->StartRoutine(ShakeUniformRoutine(force, duration));
}

void GameCamera::ShakeStop() {
    shakeRoutine.Stop();
    shakeRoutine = {};
    // A stopped routine never reaches its own last line, so the offset must be cleared here or the
    // view would stay displaced.
    shakeOffset = Engine::Vec3(0);
}

Engine::Routine GameCamera::ShakeUniformRoutine(float force, float duration) {
    const double end = Engine::Time::Now() + duration;
    while (Engine::Time::Now() < end) {
        const float angle = Engine::Random::Stream("camera").Range(0.0f, 6.2831853f);
        // A random direction with a constant length of force, so the strength does not fade
        // towards the end.
        shakeOffset = Engine::Vec3(std::cos(angle), std::sin(angle), 0) * force;
        // Each offset is held for three fixed steps, so the pace of the shake does not depend on
        // the frame rate.
        for (int i = 0; i < 3; ++i) co_await Engine::FixedStep();
    }
    co_await Engine::FixedStep();
    shakeOffset = Engine::Vec3(0);
}

}  // namespace Dravik
