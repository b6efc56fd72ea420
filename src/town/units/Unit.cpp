/*
 * Walks units about the town in coroutines, one leg at a time. A Move or MoveAround call starts a
 * routine, which opens a leg with MoveStart, calls MoveStep once a frame and closes it with
 * MoveStop; Stop ends the whole walk. TownUnit's versions of these steps bend a leg round
 * buildings, so a routine only needs to know the destination. The curve walk differs: it sets
 * positions itself and uses MoveStep without MoveStart. All walks share MoveRoutine, so a new one
 * replaces the old.
 */
#include "town/units/Unit.h"

#include <cmath>
#include <limits>

#include "base/Random.h"
#include "core/helpers/ExRoutine.h"
#include "core/requests/Effects.h"
#include "engine/Time.h"
#include "entities/EntityBase.h"
#include "player/Player.h"
#include "town/map/Map.h"
#include "town/map/Node.h"
#include "town/units/TownNavigation.h"
#include "town/units/UnitAppearance2D.h"
#include "town/units/UnitPath.h"
#include "town/units/Vehicle.h"
#include "visuals/transform/BezierPath.h"

namespace Dravik {

DESCRIBE(Unit)
DESCRIBE(UnitPathWalk)
DESCRIBE(TownUnit)

void TownUnit::Describe(Engine::Type<TownUnit>& type) {
    type.Field("MoveAroundWithNavigator", &TownUnit::MoveAroundWithNavigator);
    type.Field("IncludeInAvoidanceList", &TownUnit::IncludeInAvoidanceList);
    type.Method("LocalAvoidaneDisabled", static_cast<void (TownUnit::*)(bool)>(&TownUnit::LocalAvoidaneDisabled));
}

// Without the navigator flag no agent exists, and the other methods then treat each leg as a
// straight line. The avoidance type is remembered here so that switching avoidance back on can
// restore it.
void TownUnit::InitEarly() {
    if (!MoveAroundWithNavigator) return;
    navAgent.emplace();
    originalObstacleAvoidance = navAgent->obstacleAvoidanceType;
    navAgent->speed = Speed;
    navAgent->radius = Size * 0.5f;
    // A unit set down on a building or a blocked node steps onto the nearest walkable one, if one is near.
    if (Map* map = Map::Instance())
        if (const auto onGrid = TownNavAgent::SamplePosition(*map, Position(), navAgent->height * 2))
            SetPosition(Engine::Vec3(onGrid->x, Position().y, onGrid->z));
}

// Returns a reference, so the case without a planned way needs an empty list that outlives the
// call.
const std::vector<Engine::Vec3>& TownUnit::Way() const {
    static const std::vector<Engine::Vec3> straight;
    return navMeshAgentIsUsed && navAgent ? navAgent->Path() : straight;
}

bool TownUnit::NavMeshAgentIsActive() const {
    if (!navAgent || !navAgent->IsOnNavMesh()) return false;
    // The comparison below uses the squared length: 0.01 stands for a speed of 0.1 units a second.
    const Engine::Vec3 velocity = navAgent->Velocity();
    return navAgent->PathPending() || navAgent->RemainingDistance() > navAgent->stoppingDistance ||
           (navAgent->HasPath() && glm::dot(velocity, velocity) >= 0.01f);
}

bool TownUnit::LocalAvoidaneDisabled() const {
    return navAgent && navAgent->obstacleAvoidanceType == ObstacleAvoidanceType::NoObstacleAvoidance;
}

void TownUnit::LocalAvoidaneDisabled(bool disabled) {
    if (!navAgent) return;
    navAgent->obstacleAvoidanceType = disabled ? ObstacleAvoidanceType::NoObstacleAvoidance : originalObstacleAvoidance;
}

namespace {

/// How far a destination on a building, or a unit a building was put down on, may be moved to walkable ground.
constexpr float kOffBuildingReach = 2.5f;

}  // namespace

// The asked destination is kept apart from legGoal, the point really walked to. The base gets
// legGoal, so the facing and the OnStart event agree with the actual walk.
void TownUnit::MoveStart(Engine::Vec3 destination) {
    legDestination = destination;
    replan = false;
    Plan();
    Unit::MoveStart(legGoal);
}

// Called at the start of a leg and again when the map changed under it. The unit is moved off a
// building before the way is planned, because the plan starts from Position(). Each failure falls
// back to a straight leg: without a map the goal is the destination itself, and without walkable
// ground in reach it is left where it was.
void TownUnit::Plan() {
    navMeshAgentIsUsed = false;
    legGoal = legDestination;
    Map* map = Map::Instance();
    if (!map) return;
    StepOffBuilding();
    if (const auto beside = TownNavAgent::NearestWalkablePoint(*map, legDestination, kOffBuildingReach))
        legGoal = Engine::Vec3(beside->x, legDestination.y, beside->z);
    if (navAgent && MoveAroundWithNavigator) {
        // A way without a turn is the straight step itself.
        navMeshAgentIsUsed = navAgent->SetDestination(*map, Position(), legGoal) && navAgent->Path().size() > 2;
        // Drops a way that was planned but will not be followed, so the agent does not report a
        // remaining distance for it.
        if (!navMeshAgentIsUsed) navAgent->Stop();
    }
}

void TownUnit::StepOffBuilding() {
    Map* map = Map::Instance();
    if (!map) return;
    // The point keeps the unit's height, and a unit already on walkable ground gets its own
    // position back, so nothing is set.
    const Engine::Vec3 at = Position();
    if (const auto beside = TownNavAgent::NearestWalkablePoint(*map, at, kOffBuildingReach))
        if (beside->x != at.x || beside->z != at.z) SetPosition(Engine::Vec3(beside->x, at.y, beside->z));
}

// Only a flag is set for the way. MoveStep acts on it while the unit is moving, and MoveStart
// clears it, since a new leg is planned afresh anyway.
void TownUnit::ObjectPutOnMap(IMapObject* /*object*/) {
    StepOffBuilding();
    // The leg's way may cross what was put down: it is planned again at the next step.
    replan = true;
}

// Steps toward the next turning point, or toward the goal on the last leg. A destination other
// than the leg's own, such as a curve point from BezierWalk, is not swapped for legGoal.
bool TownUnit::MoveStep(Engine::Vec3 destination, float speed) {
    // The walk hands in the destination it gave the leg; the leg walks to the point beside it off the buildings.
    const bool ownLeg = destination == legDestination;
    if (ownLeg && replan && IsMoving) {
        replan = false;
        Plan();
    }
    const Engine::Vec3 goal = ownLeg ? legGoal : destination;
    // Stepping aside comes first, so the step that follows already aims from the shifted position.
    if (IsMoving && !LocalAvoidaneDisabled()) GiveWay(speed);
    if (!navMeshAgentIsUsed) return Unit::MoveStep(goal, speed);
    // Read before the step, because Moved may advance to the last leg. Read afterwards, reaching
    // the final turning point would pass for reaching the destination.
    const bool last = navAgent->OnLastLeg();
    const bool arrived = Unit::MoveStep(last ? goal : navAgent->NextPosition(), speed);
    navAgent->Moved(Position(), static_cast<float>(Engine::Time::Delta()));
    return last && arrived;
}

// The way is dropped before the base raises OnStop, so a subscriber asking for Way() gets an empty
// one.
void TownUnit::MoveStop() {
    if (navMeshAgentIsUsed) navAgent->Stop();
    navMeshAgentIsUsed = false;
    Unit::MoveStop();
}

void TownUnit::Stop() {
    if (NavMeshAgentIsActive()) navAgent->Stop();
    Unit::Stop();
}

// Steps aside for the first unit found close ahead, then returns, so one step avoids at most one
// unit. With Size 1, a unit counts when it is nearer than 1.2 and within roughly 72 degrees of a
// level heading.
void TownUnit::GiveWay(float speed) {
    const Engine::Vec3 at = Position();
    const Engine::Vec3 heading(MoveVector.x, 0, MoveVector.z);
    // A unit without a heading on the ground has no side to step to, and normalizing a zero vector
    // would give invalid numbers.
    if (glm::dot(heading, heading) < 1e-6f) return;
    for (const Unit* other : Units) {
        if (!other || other == this) continue;
        const Engine::Vec3 offset = other->GetNode().WorldPosition() - at;
        const float distance = glm::length(Engine::Vec3(offset.x, 0, offset.z));
        if (distance >= Size * 1.2f || glm::dot(offset, heading) <= 0.3f * distance) continue;
        // The side follows from the heading, so two units meeting head-on move to opposite sides
        // and pass each other.
        const Engine::Vec3 right = glm::normalize(glm::cross(heading, Engine::Vec3(0, 1, 0)));
        // At speed 1 and a frame of 0.1 seconds the shift is 0.06.
        const Engine::Vec3 aside = at + right * (speed * 0.6f * static_cast<float>(Engine::Time::Delta()));
        if (Map* map = Map::Instance()) {
            const Node* node = (*map)[map->World2Map(aside)];
            // Staying put is preferred to being pushed into a building.
            if (node && !TownNavigation::IsWalkable(*node)) return;
        }
        SetPosition(aside);
        return;
    }
}

void TownUnit::OnEnable() {
    Unit::OnEnable();
    if (IncludeInAvoidanceList) Units.push_back(this);
    Map::OnObjectAdd.Add(this, &TownUnit::ObjectPutOnMap);
}

void TownUnit::OnDisable() {
    Unit::OnDisable();
    // Done whatever the avoidance flag says now; erasing a unit that was never listed changes
    // nothing.
    std::erase(Units, this);
    Map::OnObjectAdd.Remove(this, &TownUnit::ObjectPutOnMap);
}

void UnitPathWalk::Describe(Engine::Type<UnitPathWalk>& type) {
    type.Field("Path", &UnitPathWalk::Path);
    type.Field("First", &UnitPathWalk::First);
    type.Method("Walk", &UnitPathWalk::Walk);
}

void UnitPathWalk::OnStart() { Walk(); }

void UnitPathWalk::OnEnable() { Player::OnActiveChanged.Add(this, &UnitPathWalk::ShownPlayerChanged); }

void UnitPathWalk::OnDisable() { Player::OnActiveChanged.Remove(this, &UnitPathWalk::ShownPlayerChanged); }

void UnitPathWalk::ShownPlayerChanged(Player* /*shown*/) { Walk(); }

void UnitPathWalk::Walk() {
    Unit* unit = GetNode().GetComponent<Unit>();
    if (!unit) return;
    unit->OnStart.Add(this, &UnitPathWalk::OnLegStart);
    // Going on toward the node it was walking to keeps the unit on the leg it was stopped on.
    unit->MoveAround(Path.Get(), heading ? heading.Get() : First.Get());
}

void UnitPathWalk::OnLegStart(Unit* unit, Engine::Vec3 /*destination*/) {
    // The unit releases its point in MoveStop, so the node is remembered here, while the leg is
    // starting. A start without a point keeps the last known node.
    if (unit->UsedPoint()) heading = Engine::Ref<UnitPathPosition>(unit->UsedPoint());
}

void Unit::Describe(Engine::Type<Unit>& type) {
    type.Field("Appearance", &Unit::Appearance);
    type.Field("Speed", &Unit::Speed);
    type.Field("Size", &Unit::Size);
    type.Field("WaitMin", &Unit::WaitMin);
    type.Field("WaitMax", &Unit::WaitMax);
    type.Method("Stop", &Unit::Stop);
    type.Method("Pause", &Unit::Pause);
}

namespace {

// Below this length an offset counts as zero, because dividing by it would give no usable
// direction.
constexpr float kAtRest = 1e-5f;

}  // namespace

void Unit::OnCreate() {
    // The entity may have initialized the unit already through the overloads below; a second pass
    // is skipped.
    if (isInitialized) return;
    InitEarly();
    Init();
}

void Unit::InitEarly(EntityBase& entity, EntityData& /*definition*/) {
    View = Engine::Ref<EntityView>(entity.View());
    InitEarly();
}

void Unit::Init(EntityBase& entity, EntityData& /*definition*/) {
    View = Engine::Ref<EntityView>(entity.View());
    Init();
}

void Unit::Init() {
    Transform = Engine::Ref<Engine::Node>(&GetNode());
    if (!Appearance) {
        // A look set in the data wins, then one found on the node, and only then is one added.
        UnitAppearance* found = GetNode().GetComponent<UnitAppearance>();
        Appearance = Engine::Ref<UnitAppearance>(found ? found : GetNode().AddComponent<UnitAppearance2D>());
    }
    isInitialized = true;
}

void Unit::OnDisable() {
    Stop();
    ExRoutine::StopRoutine(*this, pauseRoutine);
    // The pause timer is gone with the disabling, and nothing else would end the pause.
    IsPaused = false;
    // Stop does nothing when no walk is running, so the point and the moving flag are cleared here
    // as well.
    UsedPoint(nullptr);
    View.Reset();
    IsMoving = false;
}

Engine::Vec3 Unit::Position() const { return Transform ? Transform->WorldPosition() : GetNode().WorldPosition(); }

void Unit::SetPosition(Engine::Vec3 position) {
    if (Transform)
        Transform->SetWorldPosition(position);
    else
        GetNode().SetWorldPosition(position);
}

// Users counts the units holding a point. Each change gives up the old point and takes the new
// one, and setting the same point again leaves the count alone; null only releases.
void Unit::UsedPoint(UnitPathPosition* node) {
    if (usedPoint.Get() == node) return;
    if (usedPoint) --usedPoint->Users;
    usedPoint = Engine::Ref<UnitPathPosition>(node);
    if (node) ++node->Users;
}

// The function is asked for one destination after another, and nullopt ends the walk. The old
// routine is stopped directly, so no stop event is raised for it, and it is gone even when this
// returns false.
bool Unit::Move(DestinationFunction destination) {
    ExRoutine::StopRoutine(*this, MoveRoutine);
    if (!IsActiveAndEnabled() || !destination) return false;
    ExRoutine::StartRoutine(*this, DestinationWalk(Engine::Ref<Unit>(this), std::move(destination)), MoveRoutine);
    return true;
}

bool Unit::Move(Engine::Vec3 point) {
    // The lambda keeps its own flag: the first call gives the point, the second ends the walk.
    return Move([point, given = false]() mutable -> std::optional<Engine::Vec3> {
        if (given) return std::nullopt;
        given = true;
        return point;
    });
}

bool Unit::Move(const std::vector<Engine::Vec3>& points) {
    if (points.empty()) return false;
    return Move([points, next = size_t{0}]() mutable -> std::optional<Engine::Vec3> {
        if (next >= points.size()) return std::nullopt;
        return points[next++];
    });
}

bool Unit::MoveAround(Engine::Vec3 center, Engine::Vec2 area, bool isLocal) {
    Engine::Ref<Unit> self(this);
    // This function never returns nullopt, so the stroll lasts until something stops it. The area
    // is centred: with a width of 4, a draw of 0.75 shifts x by 1.
    return Move([self, center, area, isLocal]() -> std::optional<Engine::Vec3> {
        Engine::Random& random = Unit::Strolls();
        Engine::Vec3 point =
            center + Engine::Vec3(area.x * (random.Value() - 0.5f), 0, area.y * (random.Value() - 0.5f));
        const Engine::Node* parent = self ? self->GetNode().Parent() : nullptr;
        if (isLocal && parent) point = parent->InverseTransformPoint(point);
        return point;
    });
}

bool Unit::MoveAroundGlobal(Engine::Vec3 center, Engine::Vec2 area) { return MoveAround(center, area, true); }

bool Unit::Move(BezierPath* path) {
    Stop();
    if (!IsActiveAndEnabled() || !path) return false;
    // A path needs two nodes to have a way along it.
    if (path->Count() < 2) return false;
    // The walk gets its own copy of the nodes, so later changes to the path do not reach it.
    std::vector<Engine::Vec3> nodes;
    nodes.reserve(static_cast<size_t>(path->Count()));
    for (int i = 0; i < path->Count(); ++i) nodes.push_back(path->Item(i));
    ExRoutine::StartRoutine(*this, BezierWalk(Engine::Ref<Unit>(this), std::move(nodes)), MoveRoutine);
    return true;
}

bool Unit::MoveAround(UnitPathMono* path, UnitPathPosition* first) {
    // Without a path the unit strolls round the first node, or in a unit square round where it
    // stands.
    if (!path) {
        if (first) return MoveAround(first->Center(), first->Size, false);
        return MoveAround(Position(), Engine::Vec2(1, 1), false);
    }
    Stop();
    if (!IsActiveAndEnabled()) return false;
    ExRoutine::StartRoutine(
        *this,
        WaypointWalk(Engine::Ref<Unit>(this), Engine::Ref<UnitPathMono>(path), Engine::Ref<UnitPathPosition>(first)),
        MoveRoutine);
    return true;
}

void Unit::MoveStart(Engine::Vec3 destination) {
    const Engine::Vec3 offset = destination - Position();
    const float length = glm::length(offset);
    MoveVector = length <= kAtRest ? Engine::Vec3(0) : offset / length;
    IsMoving = true;
    if (Appearance) Appearance->OnMove(destination, 1);
    OnStart.Raise(this, destination);
}

// Returns true on arrival, and also when the unit is not moving, so that a loop waiting for
// arrival ends. At speed 2 and a frame of 0.1 seconds the step is 0.2, a fifth of the way to a
// point 1 away.
bool Unit::MoveStep(Engine::Vec3 destination, float speed) {
    if (!IsMoving) return true;
    if (Appearance) Appearance->OnMove(destination, Speed > 0 ? speed / Speed : 1);
    const Engine::Vec3 position = Position();
    const float step = speed * static_cast<float>(Engine::Time::Delta());
    const Engine::Vec3 offset = destination - position;
    const float distance = glm::length(offset);
    // Landing when the distance is within the step prevents overshooting, and also keeps a
    // distance of zero out of the division.
    const Engine::Vec3 next = distance <= step ? destination : position + offset / distance * step;
    SetPosition(next);
    const Engine::Vec3 remaining = destination - next;
    const float left = glm::length(remaining);
    // Landing on the destination leaves no direction to face.
    MoveVector = left <= kAtRest ? Engine::Vec3(0) : remaining / left;
    return left <= MoveStopThreshold;
}

void Unit::MoveStop() {
    IsMoving = false;
    MoveVector = Engine::Vec3(0);
    // Released before OnStop is raised, so subscribers see the unit without a point.
    UsedPoint(nullptr);
    if (Appearance) Appearance->OnStop();
    // A subscriber that stops the unit again raises nothing.
    if (raisingStop) return;
    raisingStop = true;
    OnStop.Raise(this);
    raisingStop = false;
}

// Ends the walk, not just the leg: OnStop is raised by each MoveStop, OnMoveStop only here.
// Without a running walk it does nothing, so it can be called repeatedly.
void Unit::Stop() {
    if (!MoveRoutine.IsRunning()) return;
    MoveStop();
    ExRoutine::StopRoutine(*this, MoveRoutine);
    OnMoveStop.Raise(this);
}

// The base reports no obstacle, which leaves the blocked time in WaypointWalk at zero.
std::optional<float> Unit::DoLocalAvoidance(const std::vector<Unit*>& /*others*/) { return std::nullopt; }

void Unit::Pause(float seconds) {
    // A new pause replaces the running one; the lengths are not added up.
    ExRoutine::StopRoutine(*this, pauseRoutine);
    IsPaused = true;
    Engine::Ref<Unit> self(this);
    pauseRoutine = ExRoutine::CallTimeout(
        this,
        [self] {
            if (self) self->IsPaused = false;
        },
        seconds);
    // An inactive unit starts no timer, and a pause that nothing ends would hold it for ever.
    if (!pauseRoutine.IsRunning()) IsPaused = false;
}

Engine::Random& Unit::Strolls() {
    static Engine::Random& strolls = Engine::Random::Stream("strolls");
    return strolls;
}

float Unit::GetRandomWaitTime() { return GetRandomWaitTime(Strolls().Range(WaitMin, WaitMax)); }

float Unit::GetRandomWaitTime(float wait) {
    const float length = Appearance ? Appearance->CurrentAnimationTime() : 0;
    // Without an animation length there is nothing to align to, and the wait is returned as given.
    if (length <= 0) return wait;
    const float left = Appearance->CurrentAnimationTimeLeft();
    return left + length * std::nearbyint(std::max(wait - left, 0.0f));
}

bool Unit::IsPositionFree(Engine::Vec3 destination, const std::vector<Unit*>& others) const {
    const Engine::Node* viewObject = View ? &View->GetNode() : nullptr;
    for (const Unit* other : others) {
        if (!other || other == this) continue;
        // The unit's view may sit on a node of its own, which must not block it.
        if (viewObject && &other->GetNode() == viewObject) continue;
        const Engine::Vec3 offset = other->Position() - destination;
        // Squared distances are compared: for Size 1 another unit blocks when it is nearer than
        // about 0.45.
        if (glm::dot(offset, offset) < Size * Size * 0.2f) return false;
    }
    return true;
}

// The arguments are taken by value because the coroutine outlives the call that started it. A
// pause holds the unit both during a leg and before the next one.
Engine::Routine Unit::DestinationWalk(Engine::Ref<Unit> unit, DestinationFunction destination) {
    unit->IsMoving = true;
    co_await Engine::NextFrame();
    std::optional<Engine::Vec3> target = destination();
    while (target) {
        unit->MoveStart(*target);
        std::optional<Engine::Vec3> next;
        while (true) {
            if (!unit->IsPaused && unit->MoveStep(*target, unit->Speed)) {
                // The next destination is fetched on arrival, before the leg is closed. On the
                // last leg the loop is left without MoveStop, since Stop calls it, and so OnStop
                // is raised once.
                next = destination();
                break;
            }
            co_await Engine::NextFrame();
        }
        if (!next) break;
        unit->MoveStop();
        co_await Engine::NextFrame();
        co_await Engine::Seconds(unit->GetRandomWaitTime());
        while (unit->IsPaused) co_await Engine::NextFrame();
        target = next;
    }
    unit->Stop();
}

Engine::Routine Unit::BezierWalk(Engine::Ref<Unit> unit, std::vector<Engine::Vec3> nodes) {
    unit->IsMoving = true;
    co_await Engine::NextFrame();
    unit->SetPosition(nodes.front());
    bool grounded = nodes.front().y < 0.1f;
    float length = 0;
    for (size_t i = 0; i + 2 < nodes.size(); ++i) length += glm::distance(nodes[i], nodes[i + 1]);
    if (length <= 0) {
        // Nothing counted to walk: the unit is taken straight to the end.
        unit->SetPosition(nodes.back());
        unit->Stop();
        co_return;
    }
    // Progress runs from 0 to 1. Speed 2 over a length of 10 gives 0.2 a second, so 5 seconds
    // along the ground.
    const float rate = unit->Speed / length;
    float pos = 0;
    co_await Engine::NextFrame();
    const std::vector<Engine::Vec3> points = Vehicle::PathData::Prepare(nodes);
    while (pos < 1) {
        const Engine::Vec3 p = Vehicle::PathData::Interpolate(points, pos);
        const Engine::Vec3 from = unit->Position();
        // Covers 80 percent of the gap here and leaves the rest to MoveStep. For a gap of 1 the
        // unit moves 0.8, and the speed worked out below allows another 0.8, more than the 0.2
        // left, so the base step lands on the point.
        const Engine::Vec3 to = from + (p - from) * 0.8f;
        unit->SetPosition(to);
        const bool g = p.y < 0.1f;
        // Dust is played at ground height on each crossing of 0.1, both when leaving the ground
        // and when landing.
        if (g != grounded) {
            grounded = g;
            Effects::Play(Engine::Vec3(to.x, 0, to.z), "DustSmall");
        }
        const float frame = static_cast<float>(Engine::Time::Delta());
        const float speed = frame > 0 ? glm::distance(from, to) / frame : unit->Speed;
        unit->MoveStep(p, speed);
        // Progress is twice as fast while the curve point is in the air.
        pos += (g ? 1.0f : 2.0f) * frame * rate;
        co_await Engine::NextFrame();
    }
    unit->Stop();
}

// Wanders from node to node until it is stopped or finds no onward node. Each round walks one leg,
// may play a state at the node reached, claims the next node, waits, and draws a point in it.
Engine::Routine Unit::WaypointWalk(Engine::Ref<Unit> unit, Engine::Ref<UnitPathMono> holder,
                                   Engine::Ref<UnitPathPosition> first) {
    co_await Engine::NextFrame();
    if (!holder) {
        unit->Stop();
        co_return;
    }
    UnitPath& path = holder->Path;
    UnitPathPosition* previous = nullptr;
    UnitPathPosition* current = first.Get();
    Engine::Vec3 destination = unit->Position();
    const Engine::Node* parent = unit->GetNode().Parent();
    // Chooses where to begin. A unit already inside the starting node keeps its own position as
    // destination, so the first leg has no length; otherwise it walks to a random point in that
    // node.
    if (!current) {
        current = path.GetOverlapping(destination);
        if (!current) {
            current = path.GetNearest(destination);
            if (current) destination = current->GetRandomPoint(false, parent);
        }
    } else if (path.GetOverlapping(destination) != current) {
        destination = current->GetRandomPoint(false, parent);
    }
    if (!current) {
        // A path without nodes has nowhere to go.
        unit->Stop();
        co_return;
    }
    unit->UsedPoint(current);
    // Collected once, before the loop, and used for every leg.
    const std::vector<Unit*> others = unit->GetOthers();
    while (true) {
        bool failed = false;
        float blocked = 0;
        float lastReport = std::numeric_limits<float>::max();
        unit->IsMoving = true;
        unit->MoveStart(destination);
        // Three times the straight walking time: 6 units at speed 2 allow 9 seconds. Running out
        // of time is not a failure; the walk goes on as though the unit had arrived.
        const float limit = unit->Speed > 0 ? 3 * glm::distance(destination, unit->Position()) / unit->Speed : 0;
        float elapsed = 0;
        while (elapsed < limit) {
            // Paused frames are not added to the elapsed time, so a long pause does not use up the
            // limit.
            if (unit->IsPaused) {
                co_await Engine::NextFrame();
                continue;
            }
            if (unit->MoveStep(destination, unit->Speed)) break;
            const float frame = static_cast<float>(Engine::Time::Delta());
            const std::optional<float> report = unit->DoLocalAvoidance(others);
            // Blocked time grows at half speed while the report is negative or not rising, and
            // shrinks at full speed otherwise. Being held up without a break therefore takes 2
            // seconds to fail the leg.
            if (report && (*report < 0 || *report <= lastReport))
                blocked += frame * 0.5f;
            else if (blocked > 0)
                blocked = std::max(blocked - frame, 0.0f);
            // Without a report the comparison value returns to the maximum, so the next report
            // counts as blocking at once.
            lastReport = report ? *report : std::numeric_limits<float>::max();
            if (blocked >= 1) {
                failed = true;
                break;
            }
            elapsed += frame;
            co_await Engine::NextFrame();
        }
        unit->MoveStop();
        float offset = 0;
        // With a StateChance of 50, a draw of 0.4 gives 39.6 and plays a state, while 0.6 gives
        // 59.4 and does not.
        if (!current->States.empty() && Unit::Strolls().Value() * 99 < current->StateChance) {
            const auto& states = current->States;
            const UnitPath::AnimationState& state =
                states[static_cast<size_t>(Unit::Strolls().Range(0, static_cast<int>(states.size())))];
            if (unit->Appearance) {
                if (state.FlipState == UnitPath::FlipState::Right) unit->Appearance->Reverted(true);
                if (state.FlipState == UnitPath::FlipState::Left) unit->Appearance->Reverted(false);
                if (state.AnimationName.IsDefined()) unit->Appearance->TriggerState(state.Hash(), false);
            }
            offset = state.DurationOffset;
        }
        if (failed) {
            // The unit did not reach its node, so that one becomes the previous node, and the
            // onward choice starts from the node nearest to where the unit got stuck.
            previous = current;
            current = path.GetNearest(unit->Position());
        }
        UnitPathPosition* next = current ? path.GetNext(current, previous) : nullptr;
        if (!next) {
            // A dead end: nothing onward to walk to.
            unit->Stop();
            co_return;
        }
        // MoveStop released the old point. The next is claimed before the wait, so it counts this
        // unit as a user while the unit is still standing.
        unit->UsedPoint(next);
        co_await Engine::NextFrame();
        // The current node is still the one just reached, so its own wait range applies.
        co_await Engine::Seconds(Strolls().Range(current->Wait.Left, current->Wait.Right));
        const float left = unit->Appearance ? unit->Appearance->CurrentAnimationTimeLeft() : 0;
        // A negative offset shortens the wait for the animation, and a sum of zero or less skips
        // it.
        if (left + offset > 0) co_await Engine::Seconds(left + offset);
        while (unit->IsPaused) co_await Engine::NextFrame();
        previous = current;
        current = next;
        // Tries up to six points for a free one. If all are taken, the last is used anyway, so the
        // walk never stalls here.
        for (int draw = 0; draw < 6; ++draw) {
            destination = current->GetRandomPoint(false, parent);
            if (unit->IsPositionFree(destination, others)) break;
        }
    }
}

}  // namespace Dravik
