/*
 * Carries out the script steps that direct a unit. Execute resolves the unit and starts the
 * action; a step that returns Running leaves its end to Update, which polls the unit, its
 * appearance or the animator. What a step must remember between the two, such as the unit
 * reference, is kept in the task and set anew by Execute. Approach takes the longest path: it
 * walks, turns once, waits for the turn, and passes through Finish to make the target's collider
 * solid again.
 */
#include "town/units/UnitTasks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Hash.h"
#include "base/Log.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/script/ScriptInputCodec.h"
#include "town/units/Unit.h"
#include "town/units/UnitAppearance.h"

namespace Dravik {

DESCRIBE(Approach)
using ApproachTypes = Approach::Types;
// The numbers repeat those of Approach::Types and have to stay in step with them.
DESCRIBE_ENUM(ApproachTypes, {"BasedOnTarget", 0}, {"BasedOnAgent", 1}, {"Fixed", 2}, {"Auto", 3})
DESCRIBE(UnitMove)
DESCRIBE(UnitMoveAround)
DESCRIBE(UnitStop)
DESCRIBE(UnitTurn)
DESCRIBE(TriggerState)

using Engine::TaskStatus;

namespace {

float FrameTime() { return static_cast<float>(Engine::Time::Delta()); }

std::string VectorText(const Engine::ScriptInput<Engine::Vec3>& v) {
    return v.IsBound() ? v.Text() : fmt::format("({}, {}, {})", v.Value.x, v.Value.y, v.Value.z);
}

/// An object that shows on a node of the town (an entity, through its view) stands for that node in a script.
Engine::Node* ShownNode(Engine::Object& object) {
    const auto* shown = dynamic_cast<const IObjectGetter*>(&object);
    return shown ? shown->GetObject() : nullptr;
}

// The comma expression installs the hook while static objects are initialised; the flag itself is
// never read.
[[maybe_unused]] const bool kShownNodes = (Engine::ScriptValue::NodeOfObject = &ShownNode, true);

/// The unit an input names; unbound, the first unit on or under the graph's agent.
Unit* UnitOf(Engine::ScriptGraph& graph, const Engine::ScriptInput<Engine::Ref<Unit>>& input) {
    // A bound input that yields no unit gives null here and does not fall back to the agent.
    return input.IsBound() ? input.Get(graph).Get() : graph.AgentComponent<Unit>();
}

std::string NodeText(const Engine::ScriptInput<Engine::Ref<Engine::Node>>& input) {
    return input.IsBound() || input.Value ? input.Text() : std::string("(none)");
}

}  // namespace

void Approach::Describe(Engine::Type<Approach>& type) {
    type.Field("Target", &Approach::Target);
    type.Field("Agent", &Approach::Agent);
    type.Field("Distance", &Approach::Distance);
    type.Field("ApproachType", &Approach::ApproachType);
    type.Field("ApproachDirection", &Approach::ApproachDirection);
}

namespace {

Engine::Vec3 UnitOr0(Engine::Vec3 v) {
    const float length = glm::length(v);
    // Near-zero vectors become zero, so no division by a tiny length takes place.
    return length <= 1e-5f ? Engine::Vec3(0) : v / length;
}

/// d turned about the vertical toward the offset's direction, no further than its range.
Engine::Vec3 TowardOffset(Engine::Vec3 d, const IGotOffset& offset) {
    const Engine::Vec3 o = UnitOr0(offset.Offset());
    float angle = 0;
    // With a zero vector there is no angle to measure, so the offset's own direction is kept.
    if (glm::length(o) * glm::length(d) >= 1e-15f) {
        // Rounding can push the cosine just past 1, where acos gives no number, hence the clamp.
        angle = glm::degrees(std::acos(std::clamp(glm::dot(o, d) / (glm::length(o) * glm::length(d)), -1.0f, 1.0f)));
        // acos does not tell the side, so the sign comes from the cross product. For o = (0, 0,
        // 1), d = (1, 0, 0) and a range of 30, the angle of +90 is cut to 30 and the result is
        // about (0.5, 0, 0.87).
        if (glm::cross(o, d).y < 0) angle = -angle;
    }
    angle = std::clamp(angle, -offset.OffsetRange(), offset.OffsetRange());
    return glm::angleAxis(glm::radians(angle), Engine::Vec3(0, 1, 0)) * o;
}

}  // namespace

Engine::Vec3 Approach::Spot(const Engine::Node& target, Engine::Vec3 at, Engine::Vec3& eventPositionOut) const {
    eventPositionOut = target.WorldPosition();
    const IGotOffset* offset = target.GetComponentInChildren<IGotOffset>();
    const Engine::Vec3 forward = target.WorldRotation() * Engine::Vec3(0, 0, 1);
    Engine::Vec3 d = forward;
    switch (ApproachType) {
        // Used without normalising, so its length scales the distance: (-2, 0, 0) doubles it.
        case Types::Fixed: d = ApproachDirection; break;
        case Types::BasedOnAgent:
            d = UnitOr0(at - eventPositionOut);
            if (offset) d = TowardOffset(d, *offset);
            break;
        case Types::BasedOnTarget: d = offset ? UnitOr0(offset->Offset()) : forward; break;
        case Types::Auto: d = offset ? TowardOffset(UnitOr0(at - eventPositionOut), *offset) : forward; break;
    }
    // Keeps the spot at the target's height.
    d.y = 0;
    // An Offset of length 2 overrides a Distance of 1, while a Distance of 3 stays.
    const float distance = offset ? std::max(Distance, glm::length(offset->Offset())) : Distance;
    return eventPositionOut + distance * d;
}

TaskStatus Approach::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = UnitOf(graph, Agent);
    Engine::Node* target = Target.Get(graph).Get();
    // Both checks report before the step fails, so two missing inputs give two messages.
    if (!target) Engine::Log::Error("Target not found");
    if (!unit) Engine::Log::Error("Unit not found");
    if (!target || !unit) return TaskStatus::Failure;
    agent = Engine::Ref<Unit>(unit);
    walking = false;
    turned = false;
    if (auto* collider = target->GetComponent<Engine::Collider>(); collider && !collider->isTrigger) {
        // Only a solid collider is changed and remembered, so Finish leaves alone one that was a
        // trigger before.
        collider->isTrigger = true;
        madeTrigger = Engine::Ref<Engine::Collider>(collider);
    }
    const Engine::Vec3 at = unit->GetNode().WorldPosition();
    const Engine::Vec3 point = Spot(*target, at, eventPosition);
    const float distance = glm::distance(point, eventPosition);
    const Engine::Vec2 flat(at.x - point.x, at.z - point.z);
    // Compares squared lengths over the ground: with the spot 2 from the target, the unit walks
    // only when it is more than about 1.41 from the spot. A refused Move leaves walking false, and
    // the step goes straight to the turn.
    if (glm::dot(flat, flat) > distance * distance * 0.5f) walking = unit->Move(point);
    // The first check runs at once, so a unit that need not walk turns within this same call.
    return Update(graph);
}

TaskStatus Approach::Update(Engine::ScriptGraph& /*graph*/) {
    // A unit that has gone ends the step as a success, after the collider is restored.
    if (!agent) {
        Finish();
        return TaskStatus::Success;
    }
    UnitAppearance* look = agent->Appearance.Get();
    if (walking && (agent->IsMoving || (look && look->IsMoving()))) return TaskStatus::Running;
    walking = false;
    if (!turned) {
        // The flag limits the turn to one call, as Update comes through here again while the turn
        // is in progress.
        turned = true;
        if (look) look->TurnToward(eventPosition);
    }
    if (look && look->IsMoving()) return TaskStatus::Running;
    Finish();
    return TaskStatus::Success;
}

void Approach::Break(Engine::ScriptGraph& /*graph*/) { Finish(); }

void Approach::Finish() {
    if (Engine::Collider* collider = madeTrigger.Get()) collider->isTrigger = false;
    // With the reference cleared, a further Finish changes nothing.
    madeTrigger.Reset();
}

std::string Approach::Info() const { return "Approach " + NodeText(Target); }

void UnitMove::Describe(Engine::Type<UnitMove>& type) {
    type.Field("Position", &UnitMove::Position);
    type.Field("Target", &UnitMove::Target);
}

TaskStatus UnitMove::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    if (!unit) return TaskStatus::Failure;
    const bool toObject = Target.IsBound() || Target.Value;
    Engine::Node* target = toObject ? Target.Get(graph).Get() : nullptr;
    // A target that is named but resolves to nothing fails the step rather than falling back to
    // Position.
    if (toObject && !target) return TaskStatus::Failure;
    // The target's position is read once here, so its later movement is not followed.
    return unit->Move(target ? target->WorldPosition() : Position.Get(graph)) ? TaskStatus::Running
                                                                              : TaskStatus::Failure;
}

TaskStatus UnitMove::Update(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    // Success means only that no walk is active any more, not that the point was reached; a
    // missing unit counts too.
    return unit && unit->IsMoveRoutineActive() ? TaskStatus::Running : TaskStatus::Success;
}

std::string UnitMove::Info() const {
    return "Move to " + (Target.IsBound() || Target.Value ? Target.Text() : VectorText(Position));
}

void UnitMoveAround::Describe(Engine::Type<UnitMoveAround>& type) {
    type.Field("Centre", &UnitMoveAround::Centre);
    type.Field("Size", &UnitMoveAround::Size);
}

TaskStatus UnitMoveAround::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    return unit && unit->MoveAround(Centre.Get(graph), Size.Get(graph), false) ? TaskStatus::Success
                                                                               : TaskStatus::Failure;
}

std::string UnitMoveAround::Info() const {
    if (Size.IsBound()) return fmt::format("Move Around {0} [{1}]", VectorText(Centre), Size.Text());
    return fmt::format("Move Around {0} [{1}x{2}]", VectorText(Centre), Size.Value.x, Size.Value.y);
}

void UnitStop::Describe(Engine::Type<UnitStop>&) {}

TaskStatus UnitStop::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    if (!unit) return TaskStatus::Failure;
    if (unit->IsMoveRoutineActive())
        unit->Stop();
    else if (unit->Appearance)
        unit->Appearance->OnStop();
    return TaskStatus::Success;
}

void UnitTurn::Describe(Engine::Type<UnitTurn>& type) {
    type.Field("Target", &UnitTurn::Target);
    // The described name is "Unit" while the member is AgentUnit; renaming the member leaves the
    // described name as it is.
    type.Field("Unit", &UnitTurn::AgentUnit);
}

TaskStatus UnitTurn::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = UnitOf(graph, AgentUnit);
    Engine::Node* target = Target.Get(graph).Get();
    if (!unit || !target) return TaskStatus::Failure;
    agent = Engine::Ref<Unit>(unit);
    if (unit->Appearance) unit->Appearance->TurnToward(target->WorldPosition());
    // Running is returned even without an appearance; Update then ends the step.
    return TaskStatus::Running;
}

TaskStatus UnitTurn::Update(Engine::ScriptGraph& /*graph*/) {
    return agent && agent->Appearance && agent->Appearance->IsMoving() ? TaskStatus::Running : TaskStatus::Success;
}

std::string UnitTurn::Info() const { return fmt::format("Unit TurnTo {0}", NodeText(Target)); }

void TriggerState::Describe(Engine::Type<TriggerState>& type) {
    type.Field("AnimationName", &TriggerState::AnimationName);
    type.Field("Unit", &TriggerState::AgentUnit);
    type.Field("WaitNormalized", &TriggerState::WaitNormalized);
}

TaskStatus TriggerState::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = UnitOf(graph, AgentUnit);
    if (!unit) return TaskStatus::Failure;
    agent = Engine::Ref<Unit>(unit);
    hash = Engine::Crc32(AnimationName.Get(graph));
    if (unit->Appearance) unit->Appearance->TriggerState(hash, true);
    if (WaitNormalized <= 0) return TaskStatus::Success;
    timeout = Timeout;
    // A negative timer means that the remaining time is not known yet.
    timer = -1;
    return TaskStatus::Running;
}

TaskStatus TriggerState::Update(Engine::ScriptGraph& /*graph*/) {
    const float frame = FrameTime();
    // Once set, the countdown runs on frame time alone and no longer looks at the animator.
    if (timer > 0) {
        timer -= frame;
        return timer <= 0 ? TaskStatus::Success : TaskStatus::Running;
    }
    const Engine::Animator* animator = agent && agent->Appearance ? agent->Appearance->Animator.Get() : nullptr;
    const Engine::AnimatorStateInfo state = animator ? animator->CurrentState() : Engine::AnimatorStateInfo{};
    if (state.IsValid() && state.nameHash == hash) {
        // A length of 2 seconds, WaitNormalized 0.75 and 0.25 already played give 2 * 0.5 = 1
        // second to wait.
        timer = state.length * (WaitNormalized - static_cast<float>(state.normalizedTime));
        // A state already past the wanted point (a loop, or one that has ended) is looked at again next time,
        // but the timeout runs on, so that the step still ends.
        if (timer > 0) return TaskStatus::Running;
    }
    timeout -= frame;
    return timeout <= 0 ? TaskStatus::Success : TaskStatus::Running;
}

std::string TriggerState::Info() const { return fmt::format("TriggerState {0}", AnimationName.Text()); }

}  // namespace Dravik
