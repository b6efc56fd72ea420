#pragma once
// Windows that belong to one entity of the map, and the interface root's operations that open them.
#include <memory>

#include "base/Event.h"
#include "base/Ref.h"
#include "core/queue/Delay.h"
#include "entities/EntityBase.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

/// A window opened for an entity (the board, the delivery pot, the storage). The entity is stored before the
/// opening begins, so the vetoes already see it; a refused opening still leaves it changed.
class EntityWindowBase : public WindowBase {
    DESCRIBED(EntityWindowBase, WindowBase)

public:
    /// Raised when an entity window opens, and when a window's entity is replaced without the silent flag.
    static inline Engine::Event<EntityBase*> OnOpenTarget;

    virtual bool Open(EntityBase* entity);
    using WindowBase::Open;
    /// Replaces the entity without opening the window.
    void SetCurrentEntity(EntityBase* entity, bool silent);
    EntityBase* CurrentEntity() const { return currentEntity.Get(); }

    /// The registered window of class T opened for the entity; T must be registered.
    template <typename T>
    static T* Open(EntityBase* entity) {
        T* window = GUIManager::Instance()->GetWindow<T>();
        window->Open(entity);
        return window;
    }

protected:
    void OnOpen() override;

private:
    Engine::Ref<EntityBase> currentEntity;
};

/// Opening entity windows from the interface root, at once or through the conditional action queue.
class ExGUIManager {
public:
    /// The registered window of class T opened for the entity; null (nothing opened) when none is registered.
    template <typename T>
    static T* OpenWindow(GUIManager& root, EntityBase* entity) {
        T* window = root.GetWindow<T>();
        if (window) window->Open(entity);
        return window;
    }
    template <typename T>
    static T* OpenWindowQueued(GUIManager& root, EntityBase* entity, Delay::Priority priority) {
        return OpenWindowQueued<T>(root, entity, Delay::Condition::Defaults(), priority);
    }
    /// Queues one more opening for the entity each call (the entries have no owner); an unregistered class queues
    /// nothing and answers null.
    template <typename T>
    static T* OpenWindowQueued(GUIManager& root, EntityBase* entity, std::shared_ptr<Delay::ConditionSet> conditions,
                               Delay::Priority priority) {
        T* window = root.GetWindow<T>();
        if (!window) return nullptr;
        Queue(*window, entity, std::move(conditions), priority);
        return window;
    }

private:
    static void Queue(EntityWindowBase& window, EntityBase* entity, std::shared_ptr<Delay::ConditionSet> conditions,
                      Delay::Priority priority);
};

}  // namespace Dravik
