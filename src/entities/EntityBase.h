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
#include "base/Type.h"
#include "core/interfaces/QueryInterfaces.h"
#include "entities/EntityID.h"
#include "entities/EntityState.h"
#include "entities/components/ComponentData.h"

namespace Dravik {

class EntityData;
class PlayerEntities;
struct EntityDefaultCache;

/// A building, board, trader or decoration: a copy of its definition's template entity, owned by one registry,
/// with a packed id, a state and one data object per component kind. Errors of Init, Deserialize or a component
/// reach the caller (the profile loader records them as load errors).
class EntityBase : public Engine::Object, public IPositionDefine, public ISizeDefine, public IGotID {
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

    /// The position relative to the registry's node while there is no view.
    Engine::Vec3 Position() const override { return viewObjectPosition; }
    void LocalPosition(Engine::Vec3 value) { viewObjectPosition = value; }
    Engine::Vec3 Rotation() const { return viewObjectRotation; }
    void Rotation(Engine::Vec3 degrees) { viewObjectRotation = degrees; }
    Engine::Vec3 Size() const override;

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

    const Engine::JsonObject& JSONData() const { return jsonData; }
    /// The default record the entity was placed from while a save section loaded; none otherwise.
    const EntityDefaultCache* Defaults() const { return defaults; }
    void Defaults(const EntityDefaultCache* record) { defaults = record; }

    std::function<bool(EntityBase&)> OnThisVisibilityConfirm;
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
    EntityBase* parent = nullptr;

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
};

}  // namespace Dravik
