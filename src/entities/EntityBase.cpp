/*
 * Builds entities from a definition or a saved record, carries them through state changes and
 * takes them down again. The record path reuses an entity already placed under that id, else
 * builds one, and then runs Deserialize. Building copies the template, joins the registry, fills
 * the component data and applies the default record before Init, so Init sees a complete entity.
 * State changes, saving, loading and teardown all walk the same component data list.
 */
#include "entities/EntityBase.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "core/json/JSONHelper.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/components/ComponentController.h"
#include "entities/custom/CustomComponent.h"
#include "entities/views/EntityView.h"

namespace Dravik {

DESCRIBE(EntityBase)
void EntityBase::Describe(Engine::Type<EntityBase>& type) {
    type.Field("entityType", &EntityBase::entityType);
    // Add-ons a template starts with; every entity made from it gets its own copies.
    type.Field("customComponents", &EntityBase::customComponents);
}

EntityBase::EntityBase() = default;
EntityBase::~EntityBase() = default;

std::shared_ptr<EntityBase> EntityBase::Create(Dravik::EntityData* definition, Engine::Vec3 worldPosition,
                                               PlayerEntities& registry, uint16_t packedId) {
    if (!definition) return nullptr;
    std::shared_ptr<EntityBase> entity;
    // The template's own type makes the empty object, so a subclass template yields that subclass,
    // and CopyFields fills it. Without a template the entity is a plain EntityBase.
    if (const EntityBase* source = definition->SerializedBahaviour.get()) {
        Engine::CloneContext context;
        entity.reset(static_cast<EntityBase*>(source->GetType().Create().release()));
        Engine::CopyFields(*entity, *source, context);
    } else {
        entity = std::make_shared<EntityBase>();
    }
    entity->_mEntityData = definition;
    entity->_ID = packedId;
    // Positions are kept relative to the registry's node; only its turn and scale apply, as for a direction.
    entity->viewObjectPosition = Engine::Vec3(registry.GetNode().WorldToLocal() * Engine::Vec4(worldPosition, 0));
    entity->controller = &registry;
    registry.AddEntity(entity);
    // Data that is instantiated for entities is made anew by its owner. The rest is the
    // definition's own object, shared by pointer, so a change to it shows in the other entities
    // holding it.
    for (const auto& dataTemplate : definition->dataList) {
        if (!dataTemplate) continue;
        if (dataTemplate->InstantiateForEntities() && dataTemplate->Owner())
            entity->componentData.push_back(dataTemplate->Owner()->MakeData(*dataTemplate, *entity));
        else
            entity->componentData.push_back(dataTemplate);
    }
    // Default fields overwrite the template's before Init, which then works with the final values.
    // Text that is not a JSON object throws; field errors gather in the context and throw after
    // reading.
    if (const EntityDefaultCache* defaults = registry.GetDefaults(entity->_ID)) {
        if (!defaults->SerializedInfo.empty()) {
            std::optional<Engine::JsonObject> fields = Engine::JsonObject::FromJson(defaults->SerializedInfo);
            if (!fields) throw std::runtime_error(entity->ToString() + ": SerializedInfo is not a JSON object");
            Engine::LoadContext context("SerializedInfo of " + entity->ToString());
            Engine::ReadFields(*entity, *fields, context, {});
            context.ThrowIfErrors();
        }
        entity->viewObjectRotation = defaults->Rotation;
    }
    entity->Init();
    registry.RegisterStart(*entity);
    registry.RegisterShow(*entity);
    OnEntityCreate.Raise(entity.get());
    return entity;
}

EntityBase* EntityBase::Create(const Engine::JsonObject& record, PlayerEntities& registry) {
    const auto packedId = JSONHelper::Get<uint16_t>(record, "eId", 0);
    EntityBase* entity = registry.GetEntityByID(packedId);
    // A coordinate the record lacks keeps its present value, and height is not read at all. An
    // unshown default at (4, 1, 7) with x = 6 and no z in its record gets (6, 1, 7); a new entity
    // starts from zero.
    const Engine::Vec3 base = entity ? entity->Position() : Engine::Vec3(0);
    const Engine::Vec3 position(JSONHelper::Get<float>(record, "x", base.x), base.y,
                                JSONHelper::Get<float>(record, "z", base.z));
    if (!entity) {
        const auto* table = EntityDatabase::Instance();
        Dravik::EntityData* definition = table ? (*table)[JSONHelper::Get<int32_t>(record, "sId", -1)] : nullptr;
        // The returned shared pointer ends with this statement; the registry, given its share in
        // AddEntity, keeps the entity alive.
        entity = Create(definition, position, registry, packedId).get();
        if (!entity) return nullptr;
    } else {
        entity->viewObjectPosition = position;
    }
    entity->jsonData = record;
    entity->Deserialize(record);
    return entity;
}

// The original definition is stored as no override. With definition A and override B, passing A
// clears B and raises the event with B and A; passing A or null again returns early.
void EntityBase::EntityData(Dravik::EntityData* value) {
    Dravik::EntityData* next = value == _mEntityData ? nullptr : value;
    if (next == entityDataOverride) return;
    Dravik::EntityData* previous = EntityData();
    entityDataOverride = next;
    OnEntityDataChanged.Raise(this, previous, EntityData());
}

std::string EntityBase::Name() const { return EntityData() ? EntityData()->Name() : std::string(); }

std::string EntityBase::ToString() const { return fmt::format("{} - {}", Name(), _ID); }

void EntityBase::IsTemporary(bool value) {
    if (value == isTemporary) return;
    isTemporary = value;
    OnTemporaryFlagChanged.Raise(this, value);
}

// OnStateChanged may replace the requested state, and everyone else gets the result. Component
// data hears it while CurrentEntityState still answers the old one; the after-hook and the event
// follow once it is stored.
void EntityBase::StateChange(EntityState state) {
    const EntityState effective = OnStateChanged(state);
    for (const auto& data : componentData)
        if (data) data->OnStateChanged(effective);
    const EntityState previous = m_currentEntityState;
    m_currentEntityState = effective;
    OnAfterStateChanged(previous, effective);
    OnStateChangedEvent.Raise(this, m_currentEntityState);
}

ComponentData* EntityBase::GetData(const Engine::TypeInfo& type) const {
    for (const auto& data : componentData)
        if (data && data->GetType().IsA(type)) return data.get();
    return nullptr;
}

Engine::Vec3 EntityBase::Size() const {
    if (!view) return EntityData() ? EntityData()->Size() : Engine::Vec3(0);
    // The component found last time is reused until it dies or the view sits on another node. When
    // none is found the reference stays empty, so the next call searches again.
    if (!viewSizeDefineComponent || &viewSizeDefineComponent->GetNode() != &view->GetNode()) {
        viewSizeDefineComponent.Reset();
        for (const auto& component : view->GetNode().Components())
            if (component->IsAlive() && dynamic_cast<ISizeDefine*>(component.get())) {
                viewSizeDefineComponent = Engine::Ref<Engine::Component>(component.get());
                break;
            }
    }
    const auto* query = dynamic_cast<const ISizeDefine*>(viewSizeDefineComponent.Get());
    return query ? query->Size() : Engine::Vec3(0);
}

void EntityBase::Init() { OnInit.Raise(this); }

void EntityBase::Destroy(bool isClearing, bool removeViewObject) {
    if (IsDestroyed()) return;
    // Set first, so a Destroy called again from Deinit or a listener returns at once.
    isDestroyed = true;
    Deinit();
    if (controller) controller->RemoveEntity(*this, isClearing);
    OnThisEntityDestroy.Raise(isClearing);
    OnEntityDestroy.Raise(this, isClearing);
    if (removeViewObject) {
        ViewObjectDestroy();
    } else if (EntityView* shown = View()) {
        for (const auto& data : componentData)
            if (data) data->OnViewDisable();
        shown->Entity(nullptr);
        view.Reset();
    }
    // Skips data that names another entity or none, such as objects shared from the definition,
    // which others may still use.
    for (const auto& data : componentData)
        if (data && data->Entity() == this) data->Destroy();
    MarkDestroyed();
}

Engine::JsonObject EntityBase::Serialize() {
    Engine::JsonObject record;
    record.Set("eId", _ID);
    if (!IsDefault() && _mEntityData) record.Set("sId", _mEntityData->ID());
    if (m_currentEntityState != EntityState::NONE) record.Set("st", static_cast<int>(m_currentEntityState));
    Engine::JsonObject components;
    for (const auto& data : componentData)
        if (data)
            if (std::optional<Engine::JsonObject> saved = data->Serialize()) components.Set(data->NameShort(), *saved);
    if (!components.Empty()) record.Set("cm", std::move(components));
    // Stored before the event so handlers can add members through JSONData; the returned copy
    // includes them.
    jsonData = std::move(record);
    OnSerialize.Raise(this);
    return jsonData;
}

void EntityBase::Deserialize(const Engine::JsonObject& record) {
    if (const Engine::JsonValue* saved = record.Find("cm"); saved && saved->TryObject()) {
        for (const auto& [key, value] : *saved->TryObject()) {
            if (!value.TryObject()) continue;
            for (const auto& data : componentData)
                if (data && data->NameShort() == key) {
                    data->Deserialize(*value.TryObject());
                    break;
                }
        }
    }
    OnDeserialize.Raise(this, record);
    // Comes after the components have loaded, so they receive the state with their saved data in
    // place. A record without "st" still triggers the change, with state 0.
    StateChange(static_cast<EntityState>(JSONHelper::Get<uint8_t>(record, "st", 0)));
}

}  // namespace Dravik
