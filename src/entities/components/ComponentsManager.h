#pragma once
// The list of component kinds of the entity table.
#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Type.h"
#include "entities/components/ComponentController.h"

namespace Dravik {

class EntityDatabase;

/// The controllers of every component kind, in the order entity data lists them. A kind is held once: adding it
/// again logs a warning and answers the controller already there.
class ComponentsManager : public Engine::Object {
    DESCRIBED(ComponentsManager, Engine::Object)

public:
    struct ComponentLink {
        DESCRIBED_STRUCT(ComponentLink)
        std::shared_ptr<ComponentController> Component;
        /// The controller's class; ComponentController's own when the controller is gone.
        const Engine::TypeInfo& ComponentType() const {
            return Component ? Component->GetType() : ComponentController::StaticType();
        }
    };

    /// A manager named "!ComponentManager" for the table.
    static std::shared_ptr<ComponentsManager> Create(EntityDatabase& table);

    /// The live controllers in order; links whose controller is gone are dropped while the list is rebuilt.
    const std::vector<ComponentController*>& GetComponents();
    /// The controller of exactly that class; null when none.
    ComponentController* GetComponent(const Engine::TypeInfo& type);
    template <typename T>
    T* GetComponent() {
        return static_cast<T*>(GetComponent(T::StaticType()));
    }
    ComponentLink* _GetComponent(const Engine::TypeInfo& type);
    ComponentLink* _GetComponent(const ComponentController* controller);
    ComponentController* RequestComponent(const Engine::TypeInfo& type);
    ComponentController* AddComponent(const Engine::TypeInfo& type);
    void RemoveComponent(const ComponentController* controller);
    void RemoveComponent(const Engine::TypeInfo& type);
    void ValidateComponents();
    /// Gives every controller its table; called when the table is loaded.
    void Bind(EntityDatabase& table);

    Engine::Event<> OnComponentsChanged;
    std::string name;

private:
    void RemoveLink(ComponentLink* link);
    void Changed();

    std::vector<ComponentLink> _components;
    EntityDatabase* owner = nullptr;
    std::optional<std::vector<ComponentController*>> listCache;
};

}  // namespace Dravik
