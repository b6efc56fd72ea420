#pragma once
// The per-entity half of a component kind.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Json.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "base/Type.h"
#include "engine/scene/Component.h"
#include "entities/EntityState.h"
#include "entities/components/ComponentSettings.h"

namespace Dravik {

class ComponentController;
class EntityBase;
class EntityData;
class EntityView;

/// The state one entity keeps for one component kind. The entity table holds a template per definition; every
/// entity gets its own copy, listed with the kind's controller while it lives. Failures in the hooks reach the
/// caller (the registry's update, or the profile loader while a save is read).
class ComponentData : public Engine::Object {
    DESCRIBED(ComponentData, Engine::Object)

public:
    /// The record saved under the kind's key; none saves nothing.
    virtual std::optional<Engine::JsonObject> Serialize() const { return std::nullopt; }
    virtual void Deserialize(const Engine::JsonObject& /*record*/) {}
    ComponentSettings* Settings() const { return settings; }
    /// Storing another object calls OnSettingsChanged; the same one does nothing.
    virtual void Settings(ComponentSettings* value);
    virtual void OnSettingsChanged() {}
    /// True: every entity gets its own copy of the template.
    virtual bool InstantiateForEntities() const { return true; }
    virtual void OnCreate() {}
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void UpdateFrame() {}
    virtual void UpdateSecond(float /*seconds*/) {}
    /// Remembers the view and adds to it the engine components that the kind requires and it lacks; kinds that
    /// override it call this first.
    virtual void OnViewEnable(EntityView& shown);
    /// Forgets the view.
    virtual void OnViewDisable();
    virtual void OnStateChanged(EntityState /*state*/) {}
    /// The controller class whose kind this data belongs to; the table links the template to it.
    virtual const Engine::TypeInfo& ControllerType() const = 0;

    ComponentController* Owner() const { return owner; }
    void Owner(ComponentController* controller) { owner = controller; }
    EntityData* Data() const { return data; }
    void Data(EntityData* definition) { data = definition; }
    EntityBase* Entity() const { return entity; }
    void Entity(EntityBase* value) { entity = value; }
    EntityView* View() const { return view.Get(); }
    /// The first T in the view's hierarchy, inactive objects included; none without a view.
    template <typename T>
    T* GetComponent() const {
        Engine::Node* object = ViewNode();
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }
    std::string NameShort() const;
    /// True for an entity's own copy, false for a definition's template.
    bool IsInstancedData() const;

    void Create(EntityData& definition, ComponentController& controller);
    /// Binds the copy to its entity, lists it with the controller, then OnInit.
    void Init(EntityBase& owningEntity);
    /// The destruction hook, then unlisting; the object is dead afterwards.
    void Destroy();

    std::string name;

private:
    ComponentController* owner = nullptr;
    ComponentSettings* settings = nullptr;
    EntityData* data = nullptr;
    EntityBase* entity = nullptr;
    Engine::Ref<EntityView> view;

    Engine::Node* ViewNode() const;
};

/// The typed base of every concrete data class: its owner and settings as their own classes.
template <typename TComponent, typename TSettings>
class TypedComponentData : public ComponentData {
public:
    TComponent* Owner() const { return static_cast<TComponent*>(ComponentData::Owner()); }
    TSettings* Settings() const { return static_cast<TSettings*>(ComponentData::Settings()); }
    void Settings(ComponentSettings* value) override {
        if (value && !value->GetType().IsA(TSettings::StaticType()))
            throw std::invalid_argument(value->GetType().Name() + " is not " + TSettings::StaticType().Name());
        ComponentData::Settings(value);
    }
    const Engine::TypeInfo& ControllerType() const override { return TComponent::StaticType(); }
};

}  // namespace Dravik
