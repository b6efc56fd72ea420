#pragma once
// The life cycle and save of the custom components of entities.
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Json.h"
#include "entities/custom/CustomComponent.h"

namespace Dravik {

class Player;

/// Attaches and removes custom components and follows their entities: initialised again with the entity and
/// after a profile load, told when it is destroyed, written under "cc" of its record. Reading a record only
/// raises OnDeserializeComponent per member; the feature that owns the class attaches the component, and a
/// member nobody answers is dropped from the next save.
class CustomComponentsController {
public:
    static constexpr const char* KEY = "cc";

    /// Once per launch, after the first scene: follows the entities' and the players' events.
    static void Init();
    /// Stops following them (tests, shutdown).
    static void DeInit();

    /// False when the entity holds a component of exactly the same class.
    static bool AddComponent(EntityBase& entity, std::shared_ptr<CustomComponent> component);
    /// True when the component was attached; its OnRemove runs and the event is raised either way.
    static bool RemoveComponent(EntityBase& entity, CustomComponent& component);
    /// Removes the first component of exactly the class.
    static bool RemoveComponent(EntityBase& entity, const Engine::TypeInfo& type);
    template <typename T>
    static bool RemoveComponent(EntityBase& entity) {
        return RemoveComponent(entity, T::StaticType());
    }
    /// The first component that is of the class or derives from it.
    static CustomComponent* GetCustomComponent(const EntityBase& entity, const Engine::TypeInfo& type);
    template <typename T>
    static T* GetCustomComponent(const EntityBase& entity) {
        return static_cast<T*>(GetCustomComponent(entity, T::StaticType()));
    }

    /// (entity, class name, the member's JSON text)
    static inline Engine::Event<EntityBase*, std::string, std::string> OnDeserializeComponent;
    static inline Engine::Event<EntityBase*, CustomComponent*> OnCustomComponentAdd;
    static inline Engine::Event<EntityBase*, CustomComponent*> OnCustomComponentRemove;

private:
    static void OnEntityInit(EntityBase* entity);
    static void OnEntityDestroy(EntityBase* entity, bool isClearing);
    static void OnEntitySerialize(EntityBase* entity);
    static void OnEntityDeserialize(EntityBase* entity, const Engine::JsonObject& record);
    static void OnPlayerLoaded(Player* player, bool success);
    static void Reinit(EntityBase& entity);
};

}  // namespace Dravik
