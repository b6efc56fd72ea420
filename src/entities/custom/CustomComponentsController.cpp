/*
 * Ties custom components to entity and player events through static handlers registered under one
 * shared key. AddComponent and RemoveComponent edit the list held by the entity, and the handlers
 * walk that list to initialise, shut down or save its members. Loading goes the other way: each
 * saved member becomes an event, and a listener has to rebuild the component and attach it.
 */
#include "entities/custom/CustomComponentsController.h"

#include <algorithm>

#include "entities/EntityBase.h"
#include "entities/PlayerEntities.h"
#include "player/Player.h"

namespace Dravik {

namespace {
const Engine::Key kOwner("CustomComponentsController");
}

void CustomComponentsController::Init() {
    // Removing earlier registrations first keeps a repeated Init from running each handler twice.
    DeInit();
    EntityBase::OnInit.Add(kOwner, &OnEntityInit);
    EntityBase::OnEntityDestroy.Add(kOwner, &OnEntityDestroy);
    EntityBase::OnSerialize.Add(kOwner, &OnEntitySerialize);
    EntityBase::OnDeserialize.Add(kOwner, &OnEntityDeserialize);
    Player::OnAfterLoaded.Add(kOwner, &OnPlayerLoaded);
}

void CustomComponentsController::DeInit() {
    EntityBase::OnInit.RemoveAll(kOwner);
    EntityBase::OnEntityDestroy.RemoveAll(kOwner);
    EntityBase::OnSerialize.RemoveAll(kOwner);
    EntityBase::OnDeserialize.RemoveAll(kOwner);
    Player::OnAfterLoaded.RemoveAll(kOwner);
}

bool CustomComponentsController::AddComponent(EntityBase& entity, std::shared_ptr<CustomComponent> component) {
    if (!component) return false;
    auto& list = entity.Components();
    const Engine::TypeInfo& type = component->GetType();
    // Only an identical class is refused, so a base and a class derived from it can sit side by
    // side.
    if (std::any_of(list.begin(), list.end(), [&](const auto& held) { return &held->GetType() == &type; }))
        return false;
    // Listed before Init and the event, so code run by either can already find the component.
    list.push_back(component);
    component->Init(entity);
    OnCustomComponentAdd.Raise(&entity, component.get());
    return true;
}

bool CustomComponentsController::RemoveComponent(EntityBase& entity, CustomComponent& component) {
    // The list may hold the last owner.
    std::shared_ptr<CustomComponent> keep;
    auto& list = entity.Components();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &component; });
    // For a component that is not attached, keep stays empty and the caller must keep the object
    // alive through the call.
    if (it != list.end()) keep = *it;
    component.OnRemove();
    OnCustomComponentRemove.Raise(&entity, &component);
    // Searched again because OnRemove or a listener may have changed the list and invalidated the
    // first iterator. If one of them already took the component out, the answer is false.
    it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &component; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

bool CustomComponentsController::RemoveComponent(EntityBase& entity, const Engine::TypeInfo& type) {
    auto& list = entity.Components();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return &held->GetType() == &type; });
    if (it == list.end()) return false;
    const std::shared_ptr<CustomComponent> keep = *it;
    return RemoveComponent(entity, *keep);
}

CustomComponent* CustomComponentsController::GetCustomComponent(const EntityBase& entity,
                                                                const Engine::TypeInfo& type) {
    // Looser than removal by type: asking for a base class finds a derived component, which
    // RemoveComponent with that same base would not match.
    for (const auto& held : entity.Components())
        if (held->GetType().IsA(type)) return held.get();
    return nullptr;
}

void CustomComponentsController::Reinit(EntityBase& entity) {
    // The copy lets Init add or remove components without breaking the loop, and keeps each one
    // alive until its turn. Components initialised when they were added are initialised again
    // here, so an Init override must tolerate repeated calls.
    const std::vector<std::shared_ptr<CustomComponent>> snapshot = entity.Components();
    for (const auto& component : snapshot) component->Init(entity);
}

void CustomComponentsController::OnEntityInit(EntityBase* entity) {
    if (entity) Reinit(*entity);
}

void CustomComponentsController::OnPlayerLoaded(Player* player, bool /*success*/) {
    PlayerEntities* registry = PlayerEntities::Get(player);
    if (!registry) return;
    const std::vector<EntityBase*> entities = registry->GetEntities();
    for (EntityBase* entity : entities) Reinit(*entity);
}

void CustomComponentsController::OnEntityDestroy(EntityBase* entity, bool /*isClearing*/) {
    if (!entity) return;
    // Copied for the same reason: DeInit may change the entity's list.
    const std::vector<std::shared_ptr<CustomComponent>> snapshot = entity->Components();
    for (const auto& component : snapshot) component->DeInit();
}

void CustomComponentsController::OnEntitySerialize(EntityBase* entity) {
    if (!entity || entity->Components().empty()) return;
    Engine::JsonObject saved;
    // AddComponent admits one component per exact class, so no class writes its member twice.
    for (const auto& component : entity->Components()) saved.Set(component->GetType().Name(), component->Serialize());
    entity->JSONData().Set(KEY, std::move(saved));
}

void CustomComponentsController::OnEntityDeserialize(EntityBase* entity, const Engine::JsonObject& record) {
    const Engine::JsonValue* saved = record.Find(KEY);
    // A "cc" member that is not an object is ignored, as is a record without one.
    if (!entity || !saved || !saved->TryObject()) return;
    for (const auto& [name, value] : *saved->TryObject()) OnDeserializeComponent.Raise(entity, name, value.ToJson());
}

}  // namespace Dravik
