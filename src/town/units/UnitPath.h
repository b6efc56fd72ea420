#pragma once
// Waypoint paths: rectangular nodes joined by transitions, along which units stroll, and the records of a unit's
// walk along them.
#include <cstdint>
#include <map>
#include <vector>

#include "base/Describe.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/numbers/Pairs.h"
#include "core/numbers/StringHashed.h"
#include "engine/scene/Component.h"

namespace Dravik {

class UnitPathPosition;

/// The mirroring to apply when a state is entered at a waypoint.
enum class UnitFlipState : uint8_t { Unchanged = 0, Right = 1, Left = 2 };

/// How a transition may be walked: both ways; both ways but never straight back to the node a unit came from;
/// from its start to its end only.
enum class UnitTransitionType : int32_t { Normal = 0, MoveAlong = 1, OneWay = 2 };

/// A graph of waypoint nodes built from its transitions. Only the nodes' user counts change once it is built.
struct UnitPath {
    DESCRIBED_STRUCT(UnitPath)

public:
    using FlipState = UnitFlipState;
    using TransitionType = UnitTransitionType;

    /// A controller state to enter; the walk waits out its length plus the offset.
    struct AnimationState {
        DESCRIBED_STRUCT(AnimationState)

    public:
        AnimationState() = default;
        AnimationState(StringHashed name, FlipState flip = FlipState::Unchanged, float offset = 0)
            : AnimationName(std::move(name)), FlipState(flip), DurationOffset(offset) {}
        uint32_t Hash() const { return AnimationName.Hash(); }
        std::string ToString() const { return AnimationName.ToString(); }

        StringHashed AnimationName{"Idle"};
        UnitPath::FlipState FlipState = UnitPath::FlipState::Unchanged;
        /// Seconds.
        float DurationOffset = 0;
    };

    /// Two nodes joined; the same node at both ends is a loop on it.
    struct Transition {
        DESCRIBED_STRUCT(Transition)

    public:
        UnitPath::TransitionType Type = UnitPath::TransitionType::Normal;
        Engine::Ref<UnitPathPosition> Start;
        Engine::Ref<UnitPathPosition> End;
    };

    /// What the graph knows of one node: its neighbours (repeated when two transitions lead there) and its
    /// transitions; a dynamic node has a transition that must not be walked straight back.
    struct NodeInfo {
        UnitPathPosition* Owner = nullptr;
        std::vector<UnitPathPosition*> Connections;
        std::vector<const Transition*> Transitions;
        bool IsDynamic = false;
    };

    void Init();
    /// The nodes a unit at `current` that came from `previous` may go to next.
    const std::vector<UnitPathPosition*>& GetConnections(UnitPathPosition* current, UnitPathPosition* previous);
    /// The next node: a random one of the least used neighbours; with no current node the first transition's
    /// start. None at a dead end.
    UnitPathPosition* GetNext(UnitPathPosition* current, UnitPathPosition* previous);
    static std::vector<UnitPathPosition*> GetLeastUsers(const std::vector<UnitPathPosition*>& list);
    UnitPathPosition* GetNearest(Engine::Vec3 position) const;
    UnitPathPosition* GetOverlapping(Engine::Vec3 position) const;
    static bool IsInside(const UnitPathPosition& node, Engine::Vec3 position);

    std::vector<Transition> WalkPath;
    std::vector<UnitPathPosition*> Nodes;
    std::map<const UnitPathPosition*, NodeInfo> Connections;

private:
    static void Add(NodeInfo& info, const Transition& transition);
    std::vector<UnitPathPosition*> dynamicAnswer;
};

/// One waypoint node: a rectangle of `Size` in its own x/z plane around its position.
class UnitPathPosition : public Engine::Component {
    DESCRIBED(UnitPathPosition, Engine::Component)

public:
    Engine::Vec3 Center() const { return GetNode().WorldPosition(); }
    /// A random point of the rectangle, as GetPoint gives it.
    Engine::Vec3 GetRandomPoint(bool local, const Engine::Node* target) const;
    /// A node-local point in world coordinates, or in the target's local ones when `local` is set.
    Engine::Vec3 GetPoint(Engine::Vec3 point, bool local, const Engine::Node* target) const;

    Engine::Vec2 Size{1, 1};
    /// Seconds of the pause after reaching the node.
    FloatPair Wait{2, 4.5f};
    /// Percent chance of playing one of `States` on arrival.
    uint8_t StateChance = 0;
    std::vector<UnitPath::AnimationState> States;
    /// Units that hold the node now.
    int32_t Users = 0;
};

/// Holds a waypoint path laid out in the scene and builds it when it comes alive.
class UnitPathMono : public Engine::Component {
    DESCRIBED(UnitPathMono, Engine::Component)

public:
    UnitPath Path;

protected:
    void OnCreate() override { Path.Init(); }
};

}  // namespace Dravik
