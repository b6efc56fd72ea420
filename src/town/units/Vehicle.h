#pragma once
// A vehicle that drives along smooth paths between somewhere outside the visible town and its place in it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/scene/Component.h"
#include "entities/views/EntityView.h"

namespace Engine {
class Collider;
class TypeInfo;
}  // namespace Engine

namespace Dravik {

class BezierPath;
class IVehicleMoveReactor;

/// Sent away it leaves by its out path and at once comes back by its in path; it raises OnReturnEvent when it is
/// back at its place. Its colliders are off while it drives. It starts away, at the first node of its in path.
class Vehicle : public Engine::Component, public IEntityView {
    DESCRIBED(Vehicle, Engine::Component)

public:
    /// A path prepared for driving: control points with one extra point at each end, a rotation per point.
    struct PathData {
        PathData() = default;
        /// From node transforms; none of them may be missing.
        explicit PathData(const std::vector<Engine::Ref<Engine::Node>>& nodes);
        /// From plain points, prepared when `prepare` is set.
        PathData(const std::vector<Engine::Vec3>& points, bool prepare);

        /// The interpolated point at fraction t.
        Engine::Vec3 GetAtPos(float t) const { return Interpolate(Path, t); }
        /// Turns every rotation about the vertical by degrees.
        void Rotate(float angle);
        bool Empty() const { return Path.size() < 4; }

        /// The node positions with an extra point before the first and after the last; a closed path (first and
        /// last the same) continues around. Needs two points or more.
        static std::vector<Engine::Vec3> Prepare(const std::vector<Engine::Vec3>& points);
        /// The uniform Catmull-Rom point at fraction t over prepared control points.
        static Engine::Vec3 Interpolate(const std::vector<Engine::Vec3>& points, float t);

        std::vector<Engine::Vec3> Path;
        std::vector<Engine::Quat> Rotation;
        float Length = 0;
        bool IsReversed = false;
    };

    ~Vehicle() override;

    void Init(EntityBase& entity, EntityData& definition) override;
    virtual void PlayFirstAppearance();
    void Send();
    virtual void Send(Engine::Vec3 target);
    virtual void Send(const std::string& target);
    void Summon();
    virtual void SummonInstant();
    virtual void SpeedUp(float customSpeed);
    virtual void Set(std::shared_ptr<const PathData> path);

    /// Sine ease-in while going out, ease-out while coming back, a quarter of the way toward linear.
    float EaseFunc(float start, float end, float value) const;
    static float SineEaseIn(float start, float end, float value);
    static float SineEaseOut(float start, float end, float value);
    static float SineEaseInOut(float start, float end, float value);

    /// The first living vehicle of each class.
    static inline std::map<const Engine::TypeInfo*, Vehicle*> Vehicles;

    Engine::Ref<BezierPath> PathIn;
    Engine::Ref<BezierPath> PathOut;
    Engine::Ref<BezierPath> PathSpeedUp;
    Engine::Ref<BezierPath> PathFirst;
    float SpeedNormal = 5;
    float SpeedFast = 5;
    float kInertial = 0;
    std::vector<Engine::Ref<Engine::Collider>> Colliders;
    EntityBase* Owner = nullptr;
    bool Available = false;
    bool IsMoving = false;
    bool IsSpeedUp = false;
    bool IsGoingOut = false;
    Engine::Event<> OnReturnEvent;
    std::vector<IVehicleMoveReactor*> Reactors;
    std::function<float(float, float, float)> PathEasing = SineEaseInOut;
    std::shared_ptr<const PathData> PathInCache;
    std::shared_ptr<const PathData> PathOutCache;
    std::shared_ptr<const PathData> PathSpeedUpCache;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    /// Runs before a path is driven; waits one frame here.
    virtual Engine::Routine StartPathPrepareRoutine(std::shared_ptr<const PathData> path);
    virtual void OnPathBegin(const PathData& /*path*/) {}
    virtual void OnMove(Engine::Node* /*transform*/, Engine::Vec3 /*previous*/, Engine::Vec3 /*current*/,
                        Engine::Quat /*rotation*/) {}
    virtual void OnMove(Engine::Node* transform, Engine::Vec3 previous, Engine::Vec3 current, Engine::Vec3 ahead,
                        Engine::Quat rotation);
    virtual void OnAway();
    virtual void OnReturn() { OnReturnEvent.Raise(); }
    void SetColliders(bool enabled);
    /// Turns the vehicle about the vertical to face the first leg of a path (the last one, backwards, for a
    /// reversed path): at once, or eased over max(0.25 s, (|turn| + 1) / 90 s) for a turn in degrees.
    static Engine::Routine RotateTowardPathRoutine(Engine::Ref<Vehicle> vehicle, std::shared_ptr<const PathData> path,
                                                   bool instant);

private:
    static Engine::Routine PathRoutine(Engine::Ref<Vehicle> vehicle, std::shared_ptr<const PathData> path);
    void PathDoneStep();

    Engine::RoutineHandle pathRoutine;
};

/// Listens, from under a vehicle, to the paths it drives.
class IVehicleMoveReactor {
public:
    virtual ~IVehicleMoveReactor() = default;
    virtual void PathBegin(const Vehicle::PathData& path) = 0;
    virtual void PathDone(const Vehicle::PathData& path) = 0;
    /// The vehicle's parent, its previous and current positions and the path's rotation there.
    virtual void OnMove(Engine::Node* transform, Engine::Vec3 previous, Engine::Vec3 current,
                        Engine::Quat rotation) = 0;
};

class UnitAppearance2DCar;

/// The look of a vehicle on its way: its figure faces the way it drives and plays the driving states while it
/// moves and the standing ones when it stops, and it raises a puff of dust as it sets off from or pulls up at its
/// place. Sits under the vehicle.
class VehicleAppearance : public Engine::Component, public IVehicleMoveReactor {
    DESCRIBED(VehicleAppearance, Engine::Component)

public:
    void PathBegin(const Vehicle::PathData& path) override;
    void PathDone(const Vehicle::PathData& path) override;
    void OnMove(Engine::Node* transform, Engine::Vec3 previous, Engine::Vec3 current, Engine::Quat rotation) override;

    Engine::Ref<UnitAppearance2DCar> Appearance;
    std::string Dust = "DustSmall";
    /// Dust only where the vehicle stands at its place, the end of its in path, within this distance.
    float DustRange = 1.5f;

private:
    void RaiseDust();

    bool driving = false;
};

}  // namespace Dravik
