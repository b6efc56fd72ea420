#pragma once
// The steps of a visual script that direct a unit: walking to a point or about an area, stopping, turning toward
// something and playing an animation state. Each acts on the unit that its input gives or, unbound, on the first
// unit on or under the graph's agent; a target may be a node, a component or an entity shown in the town.
#include <cstdint>
#include <string>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/script/ScriptGraph.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Dravik {

class Unit;

/// Something a unit may approach tells where a visitor stands: `Offset` points from it toward that spot (its length
/// is the least distance), and the way in may swing up to `OffsetRange` degrees from it toward the visitor.
class IGotOffset {
public:
    virtual ~IGotOffset() = default;
    virtual Engine::Vec3 Offset() const = 0;
    virtual float OffsetRange() const = 0;
};

/// Walks the unit up to `Target`, to `Distance` from it along a direction that `ApproachType` picks, turns it to
/// face the target and ends once it stands still. A unit already near that spot only turns. While it walks, the
/// target's own collider is a trigger, which it is again no longer afterwards unless it was one before.
class Approach : public Engine::ScriptTask {
    DESCRIBED(Approach, Engine::ScriptTask)

public:
    enum class Types : int32_t { BasedOnTarget = 0, BasedOnAgent = 1, Fixed = 2, Auto = 3 };

    Engine::TaskStatus Execute(Engine::ScriptGraph& graph) override;
    Engine::TaskStatus Update(Engine::ScriptGraph& graph) override;
    void Break(Engine::ScriptGraph& graph) override;
    std::string Info() const override;
    /// The spot to walk to for a unit at `agent` toward the target object, and the target's position.
    Engine::Vec3 Spot(const Engine::Node& target, Engine::Vec3 agent, Engine::Vec3& eventPosition) const;

    Engine::ScriptInput<Engine::Ref<Engine::Node>> Target;
    Engine::ScriptInput<Engine::Ref<Unit>> Agent;
    float Distance = 1;
    Types ApproachType = Types::Auto;
    Engine::Vec3 ApproachDirection{-1, 0, 0};

private:
    void Finish();

    Engine::Ref<Unit> agent;
    Engine::Ref<Engine::Collider> madeTrigger;
    Engine::Vec3 eventPosition{0};
    bool walking = false;
    bool turned = false;
};

/// Walks to `Position`; ends when the unit holds no walk any more, or fails when no walk could be started.
class UnitMove : public Engine::ScriptTask {
    DESCRIBED(UnitMove, Engine::ScriptTask)

public:
    Engine::TaskStatus Execute(Engine::ScriptGraph& graph) override;
    Engine::TaskStatus Update(Engine::ScriptGraph& graph) override;
    std::string Info() const override;

    Engine::ScriptInput<Engine::Vec3> Position;
    /// Set: the point is the world position of this object instead.
    Engine::ScriptInput<Engine::Ref<Engine::Node>> Target;
};

/// Sets the unit wandering about an area for ever; ends at once, successful when it set off.
class UnitMoveAround : public Engine::ScriptTask {
    DESCRIBED(UnitMoveAround, Engine::ScriptTask)

public:
    Engine::TaskStatus Execute(Engine::ScriptGraph& graph) override;
    std::string Info() const override;

    Engine::ScriptInput<Engine::Vec3> Centre;
    Engine::ScriptInput<Engine::Vec2> Size{Engine::Vec2(1, 1)};
};

/// Stops the unit's walk, or lets an idle unit play one of its idle states.
class UnitStop : public Engine::ScriptTask {
    DESCRIBED(UnitStop, Engine::ScriptTask)

public:
    Engine::TaskStatus Execute(Engine::ScriptGraph& graph) override;
};

/// Turns the unit toward `Target`; ends once it no longer moves.
class UnitTurn : public Engine::ScriptTask {
    DESCRIBED(UnitTurn, Engine::ScriptTask)

public:
    Engine::TaskStatus Execute(Engine::ScriptGraph& graph) override;
    Engine::TaskStatus Update(Engine::ScriptGraph& graph) override;
    std::string Info() const override;

    Engine::ScriptInput<Engine::Ref<Engine::Node>> Target;
    Engine::ScriptInput<Engine::Ref<Unit>> AgentUnit;

private:
    Engine::Ref<Unit> agent;
};

/// Plays an animation state of the unit's appearance and, with `WaitNormalized` above 0, waits until the state
/// has played that far (a fraction of its length), or half a second when it never starts.
class TriggerState : public Engine::ScriptTask {
    DESCRIBED(TriggerState, Engine::ScriptTask)

public:
    static constexpr float Timeout = 0.5f;

    Engine::TaskStatus Execute(Engine::ScriptGraph& graph) override;
    Engine::TaskStatus Update(Engine::ScriptGraph& graph) override;
    std::string Info() const override;

    Engine::ScriptInput<std::string> AnimationName{std::string("Hello")};
    Engine::ScriptInput<Engine::Ref<Unit>> AgentUnit;
    float WaitNormalized = 0;

private:
    Engine::Ref<Unit> agent;
    uint32_t hash = 0;
    float timeout = 0;
    float timer = -1;
};

}  // namespace Dravik
