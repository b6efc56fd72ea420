/*
 * Decides which window belongs to an entity, either by wiring its tap in advance or by opening the
 * window on request. SearchOrder merges the three link lists into one sequence, and every search
 * walks it until the first link that matches. Enabling the manager runs OnEntityCreated over the
 * entities that already exist and then subscribes it to later creations. The static queries go
 * through the shared instance and come back empty-handed while there is none.
 */
#include "town/objects/EntityGUIManager.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "entities/windows/EntityWindowBase.h"
#include "gui/windows/WindowBase.h"
#include "player/Player.h"
#include "town/objects/ComponentMapObject.h"

namespace Dravik {

DESCRIBE(GUILink)
DESCRIBE(BehaviourLink)
DESCRIBE(EntityLink)
DESCRIBE(CategoryLink)
DESCRIBE(EntityGUIManager)

void GUILink::Describe(Engine::Type<GUILink>& type) { type.Field("Type", &GUILink::Type); }
void BehaviourLink::Describe(Engine::Type<BehaviourLink>& type) { type.Field("Behaviour", &BehaviourLink::Behaviour); }
void EntityLink::Describe(Engine::Type<EntityLink>& type) { type.Field("Entity", &EntityLink::Entity); }
void CategoryLink::Describe(Engine::Type<CategoryLink>& type) { type.Field("Category", &CategoryLink::Category); }

void EntityGUIManager::Describe(Engine::Type<EntityGUIManager>& type) {
    type.Field("CategoryLinks", &EntityGUIManager::CategoryLinks);
    type.Field("BehaviourLinks", &EntityGUIManager::BehaviourLinks);
    type.Field("EntityLinks", &EntityGUIManager::EntityLinks);
}

// An unset Behaviour falls back to EntityBase and so matches every entity. As class links are
// searched first, such a link hides all the links after it.
bool BehaviourLink::IsMatched(const EntityBase& entity) const {
    const Engine::TypeInfo* type = Behaviour.Type() ? Behaviour.Type() : &EntityBase::StaticType();
    return entity.GetType().IsA(*type);
}

// The null check keeps an unset link from matching an entity that has no definition either.
bool EntityLink::IsMatched(const EntityBase& entity) const { return Entity && entity.EntityData() == Entity; }

bool CategoryLink::IsMatched(const EntityBase& entity) const {
    return entity.EntityDataActual() && entity.EntityDataActual()->Category() == Category;
}

// Windows made for entities are told which one to show; a plain window is opened without it.
bool GUILink::Open(WindowBase& window, EntityBase& entity) {
    if (auto* entityWindow = dynamic_cast<EntityWindowBase*>(&window)) return entityWindow->Open(&entity);
    return window.Open();
}

// True means "matched", not "handler attached". An entity without a map object, or a link without
// an existing window, still ends the search, so no later link takes over.
bool GUILink::AssignWindow(EntityBase& entity) const {
    if (!IsMatched(entity)) return false;
    auto* data = entity.GetData<ComponentMapObjectData>();
    if (!data || !Type.Type()) return true;
    if (!WindowBase::GetElement(*Type.Type())) return true;
    const Engine::TypeInfo* windowType = Type.Type();
    const Engine::Ref<EntityBase> tapped(&entity);
    // The handler keeps the window's type, not a pointer, and looks the window up again at each
    // tap, as it may be gone by then. The entity reference is checked for the same reason.
    data->OnSelectSecond.Add(&entity, [windowType, tapped](bool byCurrentPlayer) {
        if (!byCurrentPlayer || !tapped) return;
        if (WindowBase* window = WindowBase::GetElement(*windowType)) Open(*window, *tapped);
    });
    return true;
}

bool GUILink::OpenWindow(EntityBase& entity, bool& opened) const {
    opened = false;
    if (!IsMatched(entity)) return false;
    if (WindowBase* window = Type.Type() ? WindowBase::GetElement(*Type.Type()) : nullptr)
        opened = Open(*window, entity);
    return true;
}

void EntityGUIManager::OnCreate() {
    if (!instance) instance = Engine::Ref<EntityGUIManager>(this);
}

// The pointers are borrowed from the shared_ptr lists, so use the result at once and don't store
// it. Empty entries are dropped here, which lets callers skip the null check.
std::vector<const GUILink*> EntityGUIManager::SearchOrder() const {
    std::vector<const GUILink*> order;
    for (const auto& link : BehaviourLinks)
        if (link) order.push_back(link.get());
    for (const auto& link : EntityLinks)
        if (link) order.push_back(link.get());
    for (const auto& link : CategoryLinks)
        if (link) order.push_back(link.get());
    return order;
}

// Unsubscribing first keeps a second activation from registering the creation handler twice.
void EntityGUIManager::GUILinksSetActive(bool active) {
    EntityBase::OnEntityCreate.Remove(this, &EntityGUIManager::OnEntityCreated);
    if (!active) return;
    if (PlayerEntities* registry = PlayerEntities::Current()) {
        // Iterates over a local copy, so the loop does not depend on the registry's list staying
        // unchanged while handlers are attached.
        const std::vector<EntityBase*> entities = registry->GetEntities();
        for (EntityBase* entity : entities) OnEntityCreated(entity);
    }
    EntityBase::OnEntityCreate.Add(this, &EntityGUIManager::OnEntityCreated);
}

// Exceptions are caught per entity, so one failure does not stop the loop in GUILinksSetActive
// from linking the rest.
void EntityGUIManager::OnEntityCreated(EntityBase* entity) {
    try {
        // Friends' towns get no window links.
        const PlayerEntities* registry = entity ? entity->Controller() : nullptr;
        if (!entity || !registry || !registry->Player || !registry->Player->IsCurrent()) return;
        for (const GUILink* link : SearchOrder())
            if (link->AssignWindow(*entity)) return;
    } catch (const std::exception& error) {
        Engine::Log::Error("Thrown {} while creating {}", error.what(), entity ? entity->Name() : "null");
    }
}

bool EntityGUIManager::OpenEntityInterface(EntityBase& entity) {
    const EntityGUIManager* manager = Instance();
    if (!manager) return false;
    for (const GUILink* link : manager->SearchOrder()) {
        bool opened = false;
        // The first match settles the answer: if its window fails to open, the result is false and
        // no further link is tried.
        if (link->OpenWindow(entity, opened)) return opened;
    }
    return false;
}

const Engine::TypeInfo* EntityGUIManager::GetEntityLinkedInterface(const EntityBase& entity) {
    const EntityGUIManager* manager = Instance();
    if (!manager) return nullptr;
    for (const GUILink* link : manager->SearchOrder())
        if (link->IsMatched(entity)) return link->Type.Type();
    return nullptr;
}

}  // namespace Dravik
