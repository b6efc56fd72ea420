/*
 * Creates on demand the persistent node whose component runs the routines, and stops them when
 * that component is destroyed.
 */
#include "core/queue/SmartRoutine.h"

#include "base/Describe.h"
#include "engine/scene/World.h"

namespace Dravik {

DESCRIBE(SmartRoutineComponent)

void SmartRoutineComponent::Describe(Engine::Type<SmartRoutineComponent>&) {}

void SmartRoutineComponent::OnDestroy() { StopAllRoutines(); }

SmartRoutineComponent& SmartRoutine<void>::Host() {
    // SmartRoutine<T> inherits this static reference from SmartRoutine<void>, so one host serves
    // all result types.
    if (!m_component) {
        Engine::Node* node = Engine::World::Main().Persistent().CreateRoot("SmartRoutine");
        m_component = Engine::Ref<SmartRoutineComponent>(node->AddComponent<SmartRoutineComponent>());
    }
    return *m_component;
}

}  // namespace Dravik
