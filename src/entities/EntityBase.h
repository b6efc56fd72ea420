#pragma once
// One placed thing of a player's town.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Object.h"
#include "base/Predicates.h"
#include "base/Ref.h"
#include "base/Type.h"
#include "core/interfaces/QueryInterfaces.h"
#include "entities/EntityID.h"
#include "entities/EntityState.h"
#include "entities/components/ComponentData.h"

namespace Dravik {

class CustomComponent;
class EntityData;
class EntityView;
class PlayerEntities;
struct EntityDefaultCache;

/// A building, board, trader or decoration: a copy of its definition's template entity, owned by one registry,
/// with a packed id, a state, one data object per component kind and, while it is shown, a view in the scene.
/// Errors of Init, Deserialize or a component reach the caller (the profile loader records them as load errors);
/// errors while a view goes are logged and the view is forgotten in every case.
class EntityBase : public Engine::Object,
                   public IPositionDefine,
                   public ISizeDefine,
                   public IGotID,
                   public IObjectGetter {
    DESCRIBED(EntityBase, Engine::Object)

public:
    EntityBase();
    ~EntityBase() override;

    /// A new entity of the definition at a world position, registered with the registry; none for no definition.
    static std::shared_ptr<EntityBase> Create(EntityData* definition, Engine::Vec3 worldPosition,
                                              PlayerEntities& registry, uint16_t packedId = 0);
    /// The entity of a saved record: the already placed default of its "eId", else a new one of its "sId"; none
    /// when the record names no definition.
    static EntityBase* Create(const Engine::JsonObject& record, PlayerEntities& registry);

    uint16_t PackedID() const { return _ID; }
    void PackedID(uint16_t value) { _ID = value; }
    int32_t ID() const override { return _ID; }
    uint16_t IDLocal() const { return EntityID::GetID(_ID); }
    bool IsDefault() const { return EntityID::GetDefault(_ID); }
    bool IsGlobal() const { return EntityID::GetGlobal(_ID); }

    /// The override when set, else the definition the entity was made from.
    Dravik::EntityData* EntityData() const { return entityDataOverride ? entityDataOverride : _mEntityData; }
    /// None, or the definition it was made from, removes the override.
    void EntityData(Dravik::EntityData* value);
    Dravik::EntityData* EntityDataActual() const { return _mEntityData; }
    std::string Name() const;
    std::string ToString() const;
    bool IsTemporary() const { return isTemporary; }
    void IsTemporary(bool value);
    PlayerEntities* Controller() const { return controller; }
    bool IsDestroyed() const { return isDestroyed || !IsAlive(); }

    EntityState CurrentEntityState() const { return m_currentEntityState; }
    /// Runs every step even for the current state: views and components use it to refresh.
    void StateChange(EntityState state);
    void StateChange(const ComponentData* /*sender*/, EntityState state) { StateChange(state); }
    void StateReset(const ComponentData* /*sender*/) { StateChange(EntityState::NONE); }

    const std::vector<std::shared_ptr<ComponentData>>& GetData() const { return componentData; }
    ComponentData* GetData(const Engine::TypeInfo& type) const;
    template <typename T>
    T* GetData() const {
        return static_cast<T*>(GetData(T::StaticType()));
    }
    template <typename T>
    T* GetSettings() const {
        for (const auto& data : componentData)
            if (data && data->Settings() && data->Settings()->GetType().IsA(T::StaticType()))
                return static_cast<T*>(data->Settings());
        return nullptr;
    }

    /// The view's world position when shown, else the remembered position (relative to the registry's node).
    Engine::Vec3 Position() const override;
    /// Without a view, the definition's size; with one, the answer of the view's own size query, else zero.
    Engine::Vec3 Size() const override;
    Engine::Node* GetObject() const override { return ViewObject(); }

    EntityBase* Parent() const { return parent.Get(); }
    /// Stores the parent and nests the view under the parent's view.
    void Parent(EntityBase* value);
    const std::vector<std::shared_ptr<CustomComponent>>& Components() const { return customComponents; }
    std::vector<std::shared_ptr<CustomComponent>>& Components() { return customComponents; }

    // The view (the scene object that shows the entity).
    EntityView* View() const { return view.Get(); }
    Engine::Node* ViewObject() const;
    Engine::Node* ViewObjectTransform() const { return ViewObject(); }
    bool IsInitializing() const { return isInitializing; }
    void IsInitializing(bool value) { isInitializing = value; }
    /// The view's local position, else the remembered one; setting stores it and moves the view.
    Engine::Vec3 ViewObjectPosition() const;
    void ViewObjectPosition(Engine::Vec3 value);
    /// The view's world position, else the remembered one; setting moves a view and remembers its local
    /// position, and does nothing without one.
    Engine::Vec3 ViewObjectWorldPosition() const;
    void ViewObjectWorldPosition(Engine::Vec3 value);
    /// Euler degrees, each in 0 to 360 when read from the view.
    Engine::Vec3 ViewObjectRotation() const;
    void ViewObjectRotation(Engine::Vec3 degrees);
    /// The view's bubble anchor; none without a view.
    Engine::Component* BubbleNode() const;

    EntityView* ViewObjectCreate();
    EntityView* ViewObjectCreate(Engine::Vec3 position);
    /// The existing view, else a new one made from the definition; none when vetoed or without a template.
    EntityView* ViewObjectCreate(Dravik::EntityData* definition);
    /// The first half: vetoes, the scene object and its link, early initialisation, nesting.
    EntityView* ViewObjectCreateBase(Dravik::EntityData* definition);
    /// The second half: component data, view-side initialisation, the state again, the events.
    EntityView* ViewObjectCreate(Dravik::EntityData* definition, EntityView* created);
    /// Remembers the placement, tells everybody and destroys the scene object.
    void ViewObjectDestroy();
    /// Puts the view under the parent's view (making that one when needed) or the registry's node.
    void ViewObjectUpdateParent();

    template <typename T>
    T* GetViewComponent() const {
        Engine::Node* object = ViewObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <typename T>
    T* GetViewComponentInChildren() const {
        Engine::Node* object = ViewObject();
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }
    template <typename T>
    std::vector<T*> GetViewComponentsInChildren() const {
        std::vector<T*> out;
        if (Engine::Node* object = ViewObject()) object->GetComponentsInChildren<T>(out, true);
        return out;
    }

    virtual EntityState OnStateChanged(EntityState state) { return state; }
    virtual void OnAfterStateChanged(EntityState /*previous*/, EntityState /*current*/) {}
    virtual void Init();
    virtual void Start() {}
    virtual void OnBuild() {}
    virtual void Deinit() {}
    /// Once: leaves the registry (without bookkeeping when clearing), tells listeners, destroys the component data.
    virtual void Destroy(bool isClearing, bool removeViewObject);
    virtual void BeforeSerialize() {}
    virtual Engine::JsonObject Serialize();
    virtual void Deserialize(const Engine::JsonObject& record);
    virtual void AfterDeserialize(const Engine::JsonObject& /*record*/) {}
    /// Makes the view's scene object, asleep, from the definition's template; none without one.
    virtual Engine::Node* ViewObjectInstantiate(Dravik::EntityData& definition);
    virtual void OnViewEnable() {}
    virtual void ViewObjectDestructor();
    virtual void OnViewDisable() {}

    const Engine::JsonObject& JSONData() const { return jsonData; }
    /// The record, for the handlers of OnSerialize that add their own members.
    Engine::JsonObject& JSONData() { return jsonData; }
    /// The default record the entity was placed from while a save section loaded; none otherwise.
    const EntityDefaultCache* Defaults() const { return defaults; }
    void Defaults(const EntityDefaultCache* record) { defaults = record; }

    /// Vetoes asked before a view is made, the class-wide ones first; one that answers false keeps it unshown.
    Engine::Predicates<EntityBase&> OnThisVisibilityConfirm;
    static inline Engine::Predicates<EntityBase&> OnVisibilityConfirm;
    Engine::Event<EntityView*, bool> OnThisEntityVisibility;
    static inline Engine::Event<EntityView*, bool> OnEntityVisibility;
    Engine::Event<bool> OnThisEntityDestroy;
    Engine::Event<EntityBase*, EntityState> OnStateChangedEvent;

    static inline Engine::Event<EntityBase*> OnEntityCreate;
    static inline Engine::Event<EntityBase*, bool> OnEntityDestroy;
    static inline Engine::Event<EntityBase*, Dravik::EntityData*, Dravik::EntityData*> OnEntityDataChanged;
    static inline Engine::Event<EntityBase*, bool> OnTemporaryFlagChanged;
    static inline Engine::Event<EntityBase*> OnInit;
    static inline Engine::Event<EntityBase*> OnSerialize;
    static inline Engine::Event<EntityBase*, const Engine::JsonObject&> OnDeserialize;

    EntityType entityType = EntityType::NONE;

private:
    uint16_t _ID = 0;
    bool isTemporary = false;
    Dravik::EntityData* _mEntityData = nullptr;
    Dravik::EntityData* entityDataOverride = nullptr;
    EntityState m_currentEntityState = EntityState::NONE;
    std::vector<std::shared_ptr<ComponentData>> componentData;
    Engine::Vec3 viewObjectPosition{0};
    Engine::Vec3 viewObjectRotation{0};
    PlayerEntities* controller = nullptr;
    Engine::JsonObject jsonData;
    bool isDestroyed = false;
    const EntityDefaultCache* defaults = nullptr;
    Engine::Ref<EntityBase> parent;
    Engine::Ref<EntityView> view;
    bool isInitializing = false;
    mutable Engine::Ref<Engine::Component> viewSizeDefineComponent;
    std::vector<std::shared_ptr<CustomComponent>> customComponents;
};

}  // namespace Dravik
