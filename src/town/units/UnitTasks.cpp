#include "town/units/UnitTasks.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "base/Hash.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "town/units/Unit.h"
#include "town/units/UnitAppearance.h"

namespace Dravik {

DESCRIBE(UnitMove)
DESCRIBE(UnitMoveAround)
DESCRIBE(UnitStop)
DESCRIBE(UnitTurn)
DESCRIBE(TriggerState)

using Engine::TaskStatus;

namespace {

float FrameTime() { return static_cast<float>(Engine::Time::Delta()); }

std::string VectorText(Engine::Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

}  // namespace

void UnitMove::Describe(Engine::Type<UnitMove>& type) {
    type.Field("Position", &UnitMove::Position);
    type.Field("Target", &UnitMove::Target);
}

TaskStatus UnitMove::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    if (!unit) return TaskStatus::Failure;
    return unit->Move(Target ? Target->WorldPosition() : Position) ? TaskStatus::Running : TaskStatus::Failure;
}

TaskStatus UnitMove::Update(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    return unit && unit->IsMoveRoutineActive() ? TaskStatus::Running : TaskStatus::Success;
}

std::string UnitMove::Info() const { return "Move to " + (Target ? Target->Name() : VectorText(Position)); }

void UnitMoveAround::Describe(Engine::Type<UnitMoveAround>& type) {
    type.Field("Centre", &UnitMoveAround::Centre);
    type.Field("Size", &UnitMoveAround::Size);
}

TaskStatus UnitMoveAround::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    return unit && unit->MoveAround(Centre, Size, false) ? TaskStatus::Success : TaskStatus::Failure;
}

std::string UnitMoveAround::Info() const {
    return fmt::format("Move Around {} [{}x{}]", VectorText(Centre), Size.x, Size.y);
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

void UnitTurn::Describe(Engine::Type<UnitTurn>& type) { type.Field("Target", &UnitTurn::Target); }

TaskStatus UnitTurn::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    if (!unit || !Target) return TaskStatus::Failure;
    if (unit->Appearance) unit->Appearance->TurnToward(Target->WorldPosition());
    return TaskStatus::Running;
}

TaskStatus UnitTurn::Update(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    return unit && unit->Appearance && unit->Appearance->IsMoving() ? TaskStatus::Running : TaskStatus::Success;
}

std::string UnitTurn::Info() const { return "Unit TurnTo " + (Target ? Target->Name() : std::string("(none)")); }

void TriggerState::Describe(Engine::Type<TriggerState>& type) {
    type.Field("AnimationName", &TriggerState::AnimationName);
    type.Field("WaitNormalized", &TriggerState::WaitNormalized);
}

TaskStatus TriggerState::Execute(Engine::ScriptGraph& graph) {
    Unit* unit = graph.AgentComponent<Unit>();
    if (!unit) return TaskStatus::Failure;
    agent = Engine::Ref<Unit>(unit);
    hash = Engine::Crc32(AnimationName);
    if (unit->Appearance) unit->Appearance->TriggerState(hash, true);
    if (WaitNormalized <= 0) return TaskStatus::Success;
    timeout = Timeout;
    timer = -1;
    return TaskStatus::Running;
}

TaskStatus TriggerState::Update(Engine::ScriptGraph& /*graph*/) {
    const float frame = FrameTime();
    if (timer > 0) {
        timer -= frame;
        return timer <= 0 ? TaskStatus::Success : TaskStatus::Running;
    }
    const Engine::Animator* animator = agent && agent->Appearance ? agent->Appearance->Animator.Get() : nullptr;
    const Engine::AnimatorStateInfo state = animator ? animator->CurrentState() : Engine::AnimatorStateInfo{};
    if (state.IsValid() && state.nameHash == hash) {
        timer = state.length * (WaitNormalized - static_cast<float>(state.normalizedTime));
        // A state already past the wanted point (a loop, or one that has ended) is looked at again next time,
        // but the timeout runs on, so that the step still ends.
        if (timer > 0) return TaskStatus::Running;
    }
    timeout -= frame;
    return timeout <= 0 ? TaskStatus::Success : TaskStatus::Running;
}

std::string TriggerState::Info() const { return "TriggerState " + AnimationName; }

}  // namespace Dravik
