#pragma once
// A character that walks about the town on its own: to points, along a bezier path or around waypoints.
#include <functional>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/scene/Component.h"
#include "entities/views/EntityView.h"
#include "town/units/TownNavigation.h"

namespace Dravik {

class BezierPath;
class IMapObject;
class Player;
class UnitAppearance;
class UnitPathMono;
class UnitPathPosition;

/// Moves its object toward one destination after another in straight steps, pausing between them, and drives its
/// appearance so that the figure walks, idles and faces its way. What it does is decided by content; every start
/// operation answers whether a walk was started.
class Unit : public Engine::Component, public IEarlyEntityView, public IDisableInGUI {
    DESCRIBED(Unit, Engine::Component)

public:
    using DestinationFunction = std::function<std::optional<Engine::Vec3>()>;
    static constexpr float MoveStopThreshold = 0.2f;
    /// What the town's units draw from for their strolls, waits and idle looks: a stream of their own, so that a
    /// walker in view changes no draw of the game.
    static Engine::Random& Strolls();

    void InitEarly(EntityBase& entity, EntityData& definition) final;
    void Init(EntityBase& entity, EntityData& definition) override;
    virtual void Init();
    virtual void InitEarly() {}

    virtual bool Move(DestinationFunction destination);
    virtual bool Move(Engine::Vec3 point);
    virtual bool Move(const std::vector<Engine::Vec3>& points);
    virtual bool Move(BezierPath* path);
    /// Walks to random points of the area around the centre for ever.
    virtual bool MoveAround(Engine::Vec3 center, Engine::Vec2 area, bool isLocal);
    virtual bool MoveAroundGlobal(Engine::Vec3 center, Engine::Vec2 area);
    /// The waypoint walk over the holder's path; without one, random points of the first node or around the unit.
    virtual bool MoveAround(UnitPathMono* path, UnitPathPosition* first);
    virtual void MoveStart(Engine::Vec3 destination);
    /// One frame's step; answers whether the unit has arrived.
    virtual bool MoveStep(Engine::Vec3 destination, float speed);
    virtual void MoveStop();
    virtual void Stop();
    virtual std::vector<Unit*> GetOthers() { return {}; }
    /// A number a unit kind may report while it is blocked; none here.
    virtual std::optional<float> DoLocalAvoidance(const std::vector<Unit*>& others);

    /// Holds the unit in place for the seconds; a new pause replaces the old one.
    void Pause(float seconds);
    bool IsMoveRoutineActive() const { return MoveRoutine.IsRunning(); }
    float GetRandomWaitTime();
    /// The wait, stretched so that it ends with a loop of the current animation.
    float GetRandomWaitTime(float wait);
    bool IsPositionFree(Engine::Vec3 destination, const std::vector<Unit*>& others) const;
    bool IsPositionFree(Engine::Vec3 destination) { return IsPositionFree(destination, GetOthers()); }
    UnitPathPosition* UsedPoint() const { return usedPoint.Get(); }
    /// Holds the node, counting the unit among its users.
    void UsedPoint(UnitPathPosition* node);
    bool IsInitialized() const { return isInitialized; }
    Engine::Vec3 Position() const;

    Engine::Ref<UnitAppearance> Appearance;
    float Speed = 1;
    float Size = 0.5f;
    float WaitMin = 1.5f;
    float WaitMax = 4.5f;
    Engine::Ref<Engine::Node> Transform;
    Engine::Ref<EntityView> View;
    Engine::Vec3 MoveVector{0};
    bool IsMoving = false;
    bool IsPaused = false;
    Engine::RoutineHandle MoveRoutine;

    /// A leg begins: the unit and its destination.
    Engine::Event<Unit*, Engine::Vec3> OnStart;
    Engine::Event<Unit*> OnStop;
    /// A walk was stopped as a whole.
    Engine::Event<Unit*> OnMoveStop;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void SetPosition(Engine::Vec3 position);

private:
    static Engine::Routine DestinationWalk(Engine::Ref<Unit> unit, DestinationFunction destination);
    static Engine::Routine BezierWalk(Engine::Ref<Unit> unit, std::vector<Engine::Vec3> nodes);
    static Engine::Routine WaypointWalk(Engine::Ref<Unit> unit, Engine::Ref<UnitPathMono> path,
                                        Engine::Ref<UnitPathPosition> first);

    Engine::Ref<UnitPathPosition> usedPoint;
    Engine::RoutineHandle pauseRoutine;
    bool isInitialized = false;
    bool raisingStop = false;
};

/// A unit of the town that keeps clear of the other town units: while enabled it is listed in `Units`, its walks
/// choose destinations that none of them stands on, and it steps aside for one in its way unless its local
/// avoidance is off. With `MoveAroundWithNavigator` it walks with a navigator (`navAgent`), and each leg that must
/// turn follows a way found over the town's grid, round the buildings; a leg the navigator cannot plan goes
/// straight. It keeps clear of the buildings that stand on the map now: a destination on one is taken to the
/// nearest walkable point beside it, and when a building is put down (another town shown, one placed or moved) a
/// unit it covers steps off it and a leg under way is planned again.
class TownUnit : public Unit {
    DESCRIBED(TownUnit, Unit)

public:
    using ObstacleAvoidanceType = TownNavAgent::ObstacleAvoidanceType;
    using Unit::InitEarly;

    void InitEarly() override;
    std::vector<Unit*> GetOthers() override { return Units; }
    void MoveStart(Engine::Vec3 destination) override;
    bool MoveStep(Engine::Vec3 destination, float speed) override;
    void MoveStop() override;
    void Stop() override;
    /// The points of the leg's way over the grid; empty when the leg goes straight.
    const std::vector<Engine::Vec3>& Way() const;
    /// The navigator stands on the grid and still has a way to walk, or is walking one.
    bool NavMeshAgentIsActive() const;
    /// Local avoidance is off: the unit no longer steps aside for others. Switching it on again restores the
    /// navigator's avoidance from before.
    bool LocalAvoidaneDisabled() const;
    void LocalAvoidaneDisabled(bool disabled);

    bool MoveAroundWithNavigator = true;
    bool IncludeInAvoidanceList = true;
    /// Made at early initialisation when the unit walks with a navigator.
    std::optional<TownNavAgent> navAgent;
    ObstacleAvoidanceType originalObstacleAvoidance = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    /// The enabled town units that take part in avoidance.
    static inline std::vector<Unit*> Units;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Steps aside, to its right, from a town unit standing close ahead, unless that would take it onto a building.
    void GiveWay(float speed);
    /// Plans the leg toward `legDestination` from where the unit stands, first stepping off a building it stands on.
    void Plan();
    void StepOffBuilding();
    void ObjectPutOnMap(IMapObject* object);

    bool navMeshAgentIsUsed = false;
    /// The destination the leg was given, and the point it walks to: the same unless that lies on a building.
    Engine::Vec3 legDestination{0};
    Engine::Vec3 legGoal{0};
    bool replan = false;
};

/// Sets the unit of its object off around a waypoint path when the object starts, from the given first node or
/// the one it stands in: the plain stroll of a unit. A script that stops the unit sends it on with `Walk`; so does
/// a change of the town shown (a visit to a friend's town and the way home), which ends whatever detour a script
/// had taken the unit on.
class UnitPathWalk : public Engine::Component {
    DESCRIBED(UnitPathWalk, Engine::Component)

public:
    /// Sets the unit off again: toward the node it last walked to, or from `First` the first time.
    void Walk();

    Engine::Ref<UnitPathMono> Path;
    Engine::Ref<UnitPathPosition> First;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLegStart(Unit* unit, Engine::Vec3 destination);
    void ShownPlayerChanged(Player* shown);

    Engine::Ref<UnitPathPosition> heading;
};

}  // namespace Dravik
