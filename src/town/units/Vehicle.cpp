/*
 * Drives a scene node along smooth curves, away from its place and back again. OnCreate turns the
 * path nodes into cached PathData and gathers the reactors below the node. Send, Summon, SpeedUp
 * and PlayFirstAppearance pick a path and hand it to Set, which replaces any running PathRoutine
 * with a new one. That routine moves the node frame by frame, informs the reactors and ends in
 * PathDoneStep, which starts the way back or makes the vehicle available. The routine reads
 * IsGoingOut and IsSpeedUp as it runs, so callers set them before calling Set. VehicleAppearance
 * is one such reactor and shows the figure and the dust.
 */
#include "town/units/Vehicle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Log.h"
#include "core/requests/Effects.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "town/units/UnitAppearance2D.h"
#include "visuals/transform/BezierPath.h"

namespace Dravik {

DESCRIBE(Vehicle)

void Vehicle::Describe(Engine::Type<Vehicle>& type) {
    type.Field("PathIn", &Vehicle::PathIn);
    type.Field("PathOut", &Vehicle::PathOut);
    type.Field("PathSpeedUp", &Vehicle::PathSpeedUp);
    type.Field("PathFirst", &Vehicle::PathFirst);
    type.Field("SpeedNormal", &Vehicle::SpeedNormal);
    type.Field("SpeedFast", &Vehicle::SpeedFast);
    type.Field("kInertial", &Vehicle::kInertial);
    type.Field("Colliders", &Vehicle::Colliders);
    // Send is overloaded, so the cast is needed to pick the version without arguments.
    type.Method("Send", static_cast<void (Vehicle::*)()>(&Vehicle::Send));
    type.Method("Summon", &Vehicle::Summon);
    type.Method("SummonInstant", &Vehicle::SummonInstant);
}

namespace {

// Compared with a squared length, so two ends count as the same point when they are less than 1e-5
// apart.
constexpr float kVectorTolerance = 1e-10f;

// The fraction is clamped, so a value outside 0 to 1 gives one of the two ends and never turns
// past them.
Engine::Quat Slerp(Engine::Quat from, Engine::Quat to, float t) {
    return glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

// A missing node becomes the origin instead of being skipped, which keeps the points in step with
// the node indices used for the rotations.
std::vector<Engine::Vec3> Positions(const std::vector<Engine::Ref<Engine::Node>>& nodes) {
    std::vector<Engine::Vec3> points;
    points.reserve(nodes.size());
    for (const auto& node : nodes) points.push_back(node ? node->WorldPosition() : Engine::Vec3(0));
    return points;
}

// Sums the straight distances between neighbours from first to last, both included, so last must
// be a valid index. On a bend the result is shorter than the curve itself.
float LengthThrough(const std::vector<Engine::Vec3>& points, size_t first, size_t last) {
    float length = 0;
    for (size_t i = first; i < last; ++i) length += glm::distance(points[i], points[i + 1]);
    return length;
}

}  // namespace

// The curve needs a neighbour on both sides of every leg, so the ends get one each. On an open
// path it mirrors the end leg: 0, 2, 5 on a line becomes -2, 0, 2, 5, 8. On a closed path it is
// the neighbour from the other end: A, B, C, A becomes C, A, B, C, A, B, which keeps the join
// smooth.
std::vector<Engine::Vec3> Vehicle::PathData::Prepare(const std::vector<Engine::Vec3>& points) {
    if (points.size() < 2) return {};
    const size_t n = points.size();
    std::vector<Engine::Vec3> result;
    result.reserve(n + 2);
    const Engine::Vec3 offset = points.front() - points.back();
    const bool closed = glm::dot(offset, offset) < kVectorTolerance;
    result.push_back(closed ? points[n - 2] : points[0] + (points[0] - points[1]));
    result.insert(result.end(), points.begin(), points.end());
    result.push_back(closed ? points[1] : points[n - 1] + (points[n - 1] - points[n - 2]));
    return result;
}

// Fraction t is spread evenly over the legs, not over the distance, so long legs are driven faster
// than short ones. Five control points make two sections: t = 0.75 gives 1.5, so k = 1 and u =
// 0.5, a point on the curve between points[2] and points[3]. At t = 1 the clamp keeps k on the
// last section with u = 1, which lands on the last real point.
Engine::Vec3 Vehicle::PathData::Interpolate(const std::vector<Engine::Vec3>& points, float t) {
    if (points.empty()) return Engine::Vec3(0);
    if (points.size() < 4) return points.front();
    const int sections = static_cast<int>(points.size()) - 3;
    const int k = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(sections))), 0, sections - 1);
    const float u = t * static_cast<float>(sections) - static_cast<float>(k);
    const Engine::Vec3 a = points[static_cast<size_t>(k)];
    const Engine::Vec3 b = points[static_cast<size_t>(k) + 1];
    const Engine::Vec3 c = points[static_cast<size_t>(k) + 2];
    const Engine::Vec3 d = points[static_cast<size_t>(k) + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                   (-a + c) * u + 2.0f * b);
}

Vehicle::PathData::PathData(const std::vector<Engine::Ref<Engine::Node>>& nodes) {
    const size_t n = nodes.size();
    // One node or none is no path: it stays empty rather than read past its end.
    if (n < 2) return;
    Path = Prepare(Positions(nodes));
    Rotation.reserve(Path.size());
    const auto rotation = [&](size_t i) { return nodes[i] ? nodes[i]->WorldRotation() : Engine::Quat(1, 0, 0, 0); };
    // Path has n + 2 entries but there are only n node rotations, so they are stretched over it.
    // With three nodes, entries 0 to 4 fall at x = 0, 0.75, 1.5, 2.25 and 3; entry 2 is halfway
    // between nodes 1 and 2, and the last two both take node 2.
    for (size_t i = 0; i < Path.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(n + 1) * static_cast<float>(n);
        const size_t k = std::min(static_cast<size_t>(std::floor(x)), n - 1);
        Rotation.push_back(Slerp(rotation(k), rotation(std::min(k + 1, n - 1)), x - static_cast<float>(k)));
    }
    // Entries 1 to n are the real nodes; the added end points are not driven and must not count,
    // or the speed would come out too high.
    Length = LengthThrough(Path, 1, n);
}

// Plain points carry no facing, so each rotation is the identity. Rotation still gets one entry
// per path point, because PathRoutine indexes it by the size of Path.
Vehicle::PathData::PathData(const std::vector<Engine::Vec3>& points, bool prepare) {
    Path = prepare ? Prepare(points) : points;
    Rotation.assign(Path.size(), Engine::Quat(1, 0, 0, 0));
    if (Path.size() >= 2)
        Length = prepare ? LengthThrough(Path, 1, Path.size() - 2) : LengthThrough(Path, 0, Path.size() - 1);
}

void Vehicle::PathData::Rotate(float angle) {
    for (Engine::Quat& rotation : Rotation) {
        Engine::Vec3 euler = Engine::ToEulerDegrees(rotation);
        for (int i = 0; i < 3; ++i) euler[i] = std::fmod(euler[i] + 360.0f, 360.0f);
        euler.y += angle;
        rotation = Engine::EulerDegrees(euler);
    }
}

float Vehicle::SineEaseIn(float start, float end, float value) {
    const float change = end - start;
    return -change * std::cos(value * std::numbers::pi_v<float> / 2) + change + start;
}
float Vehicle::SineEaseOut(float start, float end, float value) {
    return (end - start) * std::sin(value * std::numbers::pi_v<float> / 2) + start;
}
float Vehicle::SineEaseInOut(float start, float end, float value) {
    return -(end - start) / 2 * (std::cos(std::numbers::pi_v<float> * value) - 1) + start;
}

// Going out starts slowly and coming back ends slowly, so the vehicle is slow near its place both
// times. Halfway from 0 to 1, going out gives 0.293 and then 0.345 after the blend; coming back
// gives 0.707 and then 0.655.
float Vehicle::EaseFunc(float start, float end, float value) const {
    const float eased = IsGoingOut ? SineEaseIn(start, end, value) : SineEaseOut(start, end, value);
    return eased + (value - eased) * 0.25f;
}

Vehicle::~Vehicle() = default;

// The easing is bound here to this object, replacing the default one. Reactors are collected once,
// so one added below the node later is not told of any drive. The caches stay null when there is
// no usable in path, and Set then starts nothing.
void Vehicle::OnCreate() {
    PathEasing = [this](float start, float end, float value) { return EaseFunc(start, end, value); };
    Reactors.clear();
    std::vector<Engine::Component*> components;
    GetNode().GetComponentsInChildren(components, true);
    for (Engine::Component* component : components) {
        if (auto* reactor = dynamic_cast<IVehicleMoveReactor*>(component)) Reactors.push_back(reactor);
    }
    // An entry that already exists is kept, so a second vehicle of the same class does not
    // displace the first.
    Vehicles.try_emplace(&GetType(), this);
    // A path of fewer than two nodes has no way along it: the vehicle counts as having none.
    if (!PathIn || PathIn->Count() < 2) {
        Engine::Log::Error("Path is null for " + GetNode().Name());
        return;
    }
    PathInCache = std::make_shared<PathData>(PathIn->Nodes);
    if (PathOut && PathOut->Count() >= 2)
        PathOutCache = std::make_shared<PathData>(PathOut->Nodes);
    else
        PathOutCache = std::make_shared<PathData>(PathIn->ReverseNodes());
    if (PathSpeedUp && PathSpeedUp->Count() >= 2)
        PathSpeedUpCache = std::make_shared<PathData>(PathSpeedUp->Nodes);
    else
        PathSpeedUpCache = PathInCache;
    GetNode().SetWorldPosition(PathIn->Item(0));
}

// The entry is erased only when it points to this vehicle; another one of the same class may hold
// it and must keep it.
void Vehicle::OnDestroy() {
    Owner = nullptr;
    const auto found = Vehicles.find(&GetType());
    if (found != Vehicles.end() && found->second == this) Vehicles.erase(found);
}

void Vehicle::Init(EntityBase& entity, EntityData& /*definition*/) { Owner = &entity; }

// IsGoingOut is left as it is. While it is false, the end of this path counts as an arrival: the
// vehicle becomes available and OnReturn runs.
void Vehicle::PlayFirstAppearance() {
    if (PathFirst && PathFirst->Count() >= 2) Set(std::make_shared<PathData>(PathFirst->Nodes));
}

// Available stays true until the routine's first wait is over, so a second call within that half
// second passes the check and starts the wait again.
void Vehicle::Send() {
    if (!Available) return;
    IsGoingOut = true;
    Set(PathOutCache);
}
void Vehicle::Send(Engine::Vec3 /*target*/) { Send(); }
void Vehicle::Send(const std::string& /*target*/) { Send(); }

void Vehicle::Summon() {
    if (Available) return;
    IsGoingOut = false;
    Set(IsSpeedUp ? PathSpeedUpCache : PathInCache);
}

// At its place the vehicle only remembers the flag, and its next drive uses SpeedFast. Away from
// it, the current drive is dropped, even an outward one, and the speed-up path starts from its
// beginning.
void Vehicle::SpeedUp(float /*customSpeed*/) {
    IsSpeedUp = true;
    if (Available) return;
    IsGoingOut = false;
    Set(PathSpeedUpCache);
}

// Puts the vehicle at the end of its in path without driving. The position is set before the
// reactors hear PathDone, since VehicleAppearance checks it to decide on dust. OnReturn is not
// called here. Without a path the vehicle still becomes available where it stands.
void Vehicle::SummonInstant() {
    IsGoingOut = false;
    if (PathInCache) {
        GetNode().SetWorldPosition(PathInCache->GetAtPos(1));
        for (auto it = Reactors.rbegin(); it != Reactors.rend(); ++it) (*it)->PathDone(*PathInCache);
    }
    IsSpeedUp = false;
    Available = true;
    IsMoving = false;
    SetColliders(true);
}

// The old routine is stopped first, so two drives never move the node at once. This happens before
// the path is checked: a null or empty path ends the current drive and starts no other.
void Vehicle::Set(std::shared_ptr<const PathData> path) {
    StopRoutine(pathRoutine);
    if (!path || path->Empty()) return;
    pathRoutine = StartRoutine(PathRoutine(Engine::Ref<Vehicle>(this), std::move(path)));
}

// PathRoutine awaits this after PathBegin and before the first move, so an override can take as
// long as it needs, for example to turn the vehicle.
Engine::Routine Vehicle::StartPathPrepareRoutine(std::shared_ptr<const PathData> /*path*/) {
    co_await Engine::NextFrame();
}

// PathRoutine calls this longer form, which drops the look-ahead point and passes the rest on. An
// override of it must call the shorter form itself if that is still wanted.
void Vehicle::OnMove(Engine::Node* transform, Engine::Vec3 previous, Engine::Vec3 current, Engine::Vec3 /*ahead*/,
                     Engine::Quat rotation) {
    OnMove(transform, previous, current, rotation);
}

// PathDoneStep calls this with Available already false, which lets it past the check, and with
// IsSpeedUp just cleared, so the way back then follows PathInCache.
void Vehicle::OnAway() {
    if (Available) return;
    IsGoingOut = false;
    Set(IsSpeedUp ? PathSpeedUpCache : PathInCache);
}

void Vehicle::SetColliders(bool enabled) {
    for (const auto& collider : Colliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

namespace {

/// The angle about the vertical, in degrees, of a direction on the ground (0 along +z, 90 along +x).
float HeadingOf(Engine::Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Engine::Quat AboutVertical(float degrees) { return glm::angleAxis(glm::radians(degrees), Engine::Vec3(0, 1, 0)); }

}  // namespace

Engine::Routine Vehicle::RotateTowardPathRoutine(Engine::Ref<Vehicle> vehicle, std::shared_ptr<const PathData> path,
                                                 bool instant) {
    if (!path || path->Path.size() < 2) co_return;
    const size_t last = path->Path.size() - 1;
    // On an open path the added point mirrors the first leg, so the step from entry 0 to entry 1
    // has the direction of the first real leg.
    Engine::Vec3 leg = path->IsReversed ? path->Path[last - 1] - path->Path[last] : path->Path[1] - path->Path[0];
    leg.y = 0;
    // A leg straight up or down gives no way to face.
    if (glm::dot(leg, leg) < 1e-10f) co_return;
    const float target = HeadingOf(leg);
    Engine::Node& node = vehicle->GetNode();
    if (instant) {
        node.SetWorldRotation(AboutVertical(target));
        co_return;
    }
    const float start = HeadingOf(node.WorldRotation() * Engine::Vec3(0, 0, 1));
    // Brings the turn into -180 to 180, the shorter way round: from 170 to -170 the plain
    // difference is -340, and the remainder is 20.
    const float delta = std::remainder(target - start, 360.0f);
    // A turn of 89 degrees gives a rate of 1 and takes one second; one of 20 degrees would give
    // 4.29 and is held at 4, a quarter of a second.
    const float rate = std::min(90 / (std::abs(delta) + 1), 4.0f);
    float w = 0;
    while (w < 1) {
        co_await Engine::NextFrame();
        w = std::min(w + static_cast<float>(Engine::Time::Delta()) * rate, 1.0f);
        vehicle->GetNode().SetWorldRotation(AboutVertical(start + SineEaseInOut(0, 1, w) * delta));
    }
    vehicle->GetNode().SetWorldRotation(AboutVertical(target));
}

// The path is held by value in the coroutine, so it outlives the waits even if a cache is replaced
// meanwhile. Until the first wait is over the vehicle keeps its colliders and its availability.
Engine::Routine Vehicle::PathRoutine(Engine::Ref<Vehicle> vehicle, std::shared_ptr<const PathData> path) {
    co_await Engine::Seconds(0.5);
    vehicle->Available = false;
    vehicle->IsMoving = true;
    vehicle->SetColliders(false);
    vehicle->OnPathBegin(*path);
    for (auto it = vehicle->Reactors.rbegin(); it != vehicle->Reactors.rend(); ++it) (*it)->PathBegin(*path);
    co_await vehicle->StartPathPrepareRoutine(path);
    const float speed = vehicle->IsSpeedUp ? vehicle->SpeedFast : vehicle->SpeedNormal;
    // The share of the path covered per second: length 10 at speed 5 gives 0.5, so two seconds. A
    // path without length gets a huge rate, which avoids a division by zero and finishes almost at
    // once.
    const float rate = path->Length > 0 ? speed / path->Length : 1e6f;
    float pos = 0;
    const float from = path->IsReversed ? 1.0f : 0.0f;
    const float to = path->IsReversed ? 0.0f : 1.0f;
    const size_t n = path->Path.size();
    Engine::Node& node = vehicle->GetNode();
    while (true) {
        const Engine::Vec3 previous = node.WorldPosition();
        const float t = vehicle->PathEasing(from, to, pos);
        const Engine::Vec3 p = path->GetAtPos(t);
        // Looks further along by kInertial times 0.033 seconds of driving, capped at the end of
        // the path. With kInertial at 0 it is the same point as p.
        const Engine::Vec3 ahead =
            path->GetAtPos(vehicle->PathEasing(from, to, std::min(pos + vehicle->kInertial * 0.033f * rate, 1.0f)));
        // The node covers nine tenths of the gap to the curve each frame and so trails it
        // slightly. OnMove receives the point on the curve as current, not the place the node has
        // reached.
        node.SetWorldPosition(previous + (p - previous) * 0.9f);
        const float x = t * static_cast<float>(n);
        const size_t k = std::min(static_cast<size_t>(std::max(std::floor(x), 0.0f)), n - 1);
        const Engine::Quat rotation =
            Slerp(path->Rotation[k], path->Rotation[std::min(k + 1, n - 1)], x - static_cast<float>(k));
        vehicle->OnMove(node.Parent(), previous, p, ahead, rotation);
        for (auto it = vehicle->Reactors.rbegin(); it != vehicle->Reactors.rend(); ++it)
            (*it)->OnMove(node.Parent(), previous, p, rotation);
        // Checked after the move, so the point at pos = 1 is still driven to and reported before
        // the loop ends.
        if (pos >= 1) break;
        pos = std::min(pos + static_cast<float>(Engine::Time::Delta()) * rate, 1.0f);
        co_await Engine::NextFrame();
    }
    // The handle is cleared before anything below can call Set. PathDoneStep does so through
    // OnAway, and Set would otherwise stop the very routine it is being called from.
    vehicle->pathRoutine = {};
    for (auto it = vehicle->Reactors.rbegin(); it != vehicle->Reactors.rend(); ++it) (*it)->PathDone(*path);
    vehicle->PathDoneStep();
}

// Available is set before OnAway, which returns at once when it is true. The colliders stay off
// over the turnaround and come back only on arrival.
void Vehicle::PathDoneStep() {
    const bool wasOut = IsGoingOut;
    IsMoving = false;
    IsSpeedUp = false;
    Available = !wasOut;
    if (wasOut) {
        OnAway();
        return;
    }
    SetColliders(true);
    OnReturn();
}

DESCRIBE(VehicleAppearance)

void VehicleAppearance::Describe(Engine::Type<VehicleAppearance>& type) {
    type.Field("Appearance", &VehicleAppearance::Appearance);
    type.Field("Dust", &VehicleAppearance::Dust);
    type.Field("DustRange", &VehicleAppearance::DustRange);
}

// Clearing the flag makes the first real step of the drive enter the driving state again.
void VehicleAppearance::PathBegin(const Vehicle::PathData& /*path*/) {
    driving = false;
    RaiseDust();
}

void VehicleAppearance::PathDone(const Vehicle::PathData& /*path*/) {
    driving = false;
    if (Appearance) Appearance->OnStop();
    RaiseDust();
}

void VehicleAppearance::OnMove(Engine::Node* /*transform*/, Engine::Vec3 previous, Engine::Vec3 current,
                               Engine::Quat /*rotation*/) {
    if (!Appearance || glm::distance(previous, current) < 1e-4f) return;
    // The driving state is entered when the vehicle sets off and again only when it turns to face the other way,
    // so that its clip plays on instead of starting anew every frame.
    const bool wasDown = Appearance->IsDown;
    // Only the direction of the step matters, so it is lengthened tenfold and laid off from the
    // figure's own position. TurnToward has to run before IsDown is compared with its earlier
    // value.
    const Engine::Vec3 ahead = Appearance->GetNode().WorldPosition() + (current - previous) * 10.0f;
    Appearance->TurnToward(ahead);
    if (driving && Appearance->IsDown == wasDown) return;
    driving = true;
    Appearance->OnMove(ahead, 3);
}

// Called at both ends of every drive; the distance check drops the ends that lie away from the
// vehicle's place. An empty Dust turns the effect off, and the puff is put at height 0 whatever
// the height of the vehicle.
void VehicleAppearance::RaiseDust() {
    const Vehicle* vehicle = GetNode().GetComponentInParent<Vehicle>();
    if (Dust.empty() || !vehicle || !vehicle->PathInCache || vehicle->PathInCache->Empty()) return;
    const Engine::Vec3 at = vehicle->GetNode().WorldPosition();
    if (glm::distance(at, vehicle->PathInCache->GetAtPos(1)) > DustRange) return;
    Effects::Play(Engine::Vec3(at.x, 0, at.z), Dust);
}

}  // namespace Dravik
