/*
 * Keeps controllers in an ordered vector and finds them by comparing the addresses of type
 * objects, so a derived controller does not answer for its base class. AddComponent and RemoveLink
 * both end in Changed, which drops the cached pointer list and then raises the event.
 * GetComponents rebuilds that list on the next call and purges dead links while doing so.
 */
#include "entities/components/ComponentsManager.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"

namespace Dravik {

DESCRIBE(ComponentsManager)
DESCRIBE_NESTED(ComponentsManager::ComponentLink, ComponentLink)

void ComponentsManager::ComponentLink::Describe(Engine::Type<ComponentLink>& type) {
    type.Field("Component", &ComponentLink::Component);
}

void ComponentsManager::Describe(Engine::Type<ComponentsManager>& type) {
    type.Field("components", &ComponentsManager::_components);
}

std::shared_ptr<ComponentsManager> ComponentsManager::Create(EntityDatabase& table) {
    auto manager = std::make_shared<ComponentsManager>();
    manager->name = "!ComponentManager";
    manager->Bind(table);
    return manager;
}

// Create calls this on an empty list, so there it only stores the table, which AddComponent later
// passes to new controllers.
void ComponentsManager::Bind(EntityDatabase& table) {
    owner = &table;
    for (ComponentLink& link : _components)
        if (link.Component) link.Component->Owner(&table);
}

const std::vector<ComponentController*>& ComponentsManager::GetComponents() {
    // IsAlive is not asked again while the cache stands; ValidateComponents forces a fresh look.
    // The returned reference points into the cache, so copy the list before a loop that may add or
    // remove components.
    if (listCache) return *listCache;
    std::erase_if(_components, [](const ComponentLink& link) { return !link.Component || !link.Component->IsAlive(); });
    listCache.emplace();
    for (ComponentLink& link : _components) listCache->push_back(link.Component.get());
    return *listCache;
}

ComponentController* ComponentsManager::GetComponent(const Engine::TypeInfo& type) {
    ComponentLink* link = _GetComponent(type);
    return link ? link->Component.get() : nullptr;
}

ComponentsManager::ComponentLink* ComponentsManager::_GetComponent(const Engine::TypeInfo& type) {
    // Empty links must be skipped: they report ComponentController's own type and would otherwise
    // match a search for that class.
    for (ComponentLink& link : _components)
        if (link.Component && &link.ComponentType() == &type) return &link;
    return nullptr;
}

ComponentsManager::ComponentLink* ComponentsManager::_GetComponent(const ComponentController* controller) {
    for (ComponentLink& link : _components)
        if (controller && link.Component.get() == controller) return &link;
    return nullptr;
}

ComponentController* ComponentsManager::RequestComponent(const Engine::TypeInfo& type) {
    if (ComponentController* existing = GetComponent(type)) return existing;
    return AddComponent(type);
}

ComponentController* ComponentsManager::AddComponent(const Engine::TypeInfo& type) {
    if (ComponentController* existing = GetComponent(type)) {
        Engine::Log::Warning("Component {} do already exist.", type.Name());
        return existing;
    }
    if (!type.IsA(ComponentController::StaticType()) || type.IsAbstract())
        throw std::invalid_argument(type.Name() + " is not a component controller");
    std::shared_ptr<ComponentController> controller(static_cast<ComponentController*>(type.Create().release()));
    // The table is set first so OnCreate can use it. The controller joins the list only
    // afterwards, so a lookup of its type from within OnCreate finds nothing, and an exception
    // there leaves the list unchanged.
    controller->Owner(owner);
    controller->OnCreate();
    _components.push_back({controller});
    Changed();
    return controller.get();
}

void ComponentsManager::RemoveComponent(const ComponentController* controller) {
    RemoveLink(_GetComponent(controller));
}

void ComponentsManager::RemoveComponent(const Engine::TypeInfo& type) { RemoveLink(_GetComponent(type)); }

void ComponentsManager::RemoveLink(ComponentLink* link) {
    if (!link) return;
    // Holding the controller here keeps it alive until the change event has been raised.
    std::shared_ptr<ComponentController> controller = std::move(link->Component);
    // The pointer must lie inside _components, as the distance from the first element is the
    // index: a link to the third element gives 2.
    _components.erase(_components.begin() + (link - _components.data()));
    Changed();
}

void ComponentsManager::ValidateComponents() { Changed(); }

void ComponentsManager::Changed() {
    // Cleared before the event, so a listener that calls GetComponents gets the new list.
    listCache.reset();
    OnComponentsChanged.Raise();
}

}  // namespace Dravik
