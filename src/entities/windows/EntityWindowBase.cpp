/*
 * Keeps the entity a window is about and announces it through OnOpenTarget. Opening stores the
 * entity and then runs the base opening, whose OnOpen raises the event; queued openings take the
 * same path later.
 */
#include "entities/windows/EntityWindowBase.h"

#include "base/Describe.h"
#include "base/Log.h"

namespace Dravik {

DESCRIBE(EntityWindowBase)
void EntityWindowBase::Describe(Engine::Type<EntityWindowBase>&) {}

bool EntityWindowBase::Open(EntityBase* entity) {
    currentEntity = Engine::Ref<EntityBase>(entity);
    return WindowBase::Open(false);
}

void EntityWindowBase::SetCurrentEntity(EntityBase* entity, bool silent) {
    currentEntity = Engine::Ref<EntityBase>(entity);
    if (!silent) OnOpenTarget.Raise(entity);
}

void EntityWindowBase::OnOpen() {
    // Listeners hear of the target before the base class does its own opening work.
    OnOpenTarget.Raise(currentEntity.Get());
    WindowBase::OnOpen();
}

void ExGUIManager::Queue(EntityWindowBase& window, EntityBase* entity, std::shared_ptr<Delay::ConditionSet> conditions,
                         Delay::Priority priority) {
    Delay* queue = Delay::Queue();
    if (!queue) {
        Engine::Log::Warning("no call queue: {} is not queued", window.GetNode().Name());
        return;
    }
    // The call may run much later, so it holds references instead of raw pointers: a window
    // destroyed meanwhile is skipped.
    Engine::Ref<EntityWindowBase> target(&window);
    Engine::Ref<EntityBase> opened(entity);
    queue->CallInQueue(
        [target, opened] {
            if (target) target->Open(opened.Get());
        },
        std::move(conditions), priority);
}

}  // namespace Dravik
