/*
 * While enabled, fills a registry of its own with entities and answers the shared visibility event
 * by hanging an icon over each one whose view appears. An entity's position in made picks its icon
 * and its turn in the camera tour. Disabling unloads the registry and restarts the tour.
 */
#include "town/gallery/TownShowcase.h"

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "entities/views/EntityView.h"
#include "town/ExShow.h"
#include "town/GameCamera.h"
#include "town/bubbles/BubbleKinds.h"
#include "town/bubbles/Bubbles.h"

namespace Dravik {

DESCRIBE(TownShowcase)

void TownShowcase::Describe(Engine::Type<TownShowcase>& type) {
    type.Field("entities", &TownShowcase::entities);
    type.Field("positions", &TownShowcase::positions);
    type.Field("icons", &TownShowcase::icons);
    type.Method("Next", &TownShowcase::Next);
}

void TownShowcase::OnCreate() {
    registry = Engine::Ref<PlayerEntities>(GetNode().AddChild("Entities")->AddComponent<PlayerEntities>());
}

void TownShowcase::OnEnable() {
    // Subscribed before the loop, so a view shown while Create still runs is heard too; its entity
    // is then not in made yet, and the search in OnVisibility ends at made.size(), the slot it is
    // about to take.
    EntityBase::OnEntityVisibility.Add(this, &TownShowcase::OnVisibility);
    if (!registry) return;
    for (size_t i = 0; i < entities.size(); ++i) {
        const Engine::Vec3 at = i < positions.size() ? positions[i] : Engine::Vec3(0);
        if (auto entity = EntityBase::Create(entities[i], at, *registry)) made.emplace_back(entity.get());
    }
}

void TownShowcase::OnDisable() {
    EntityBase::OnEntityVisibility.Remove(this, &TownShowcase::OnVisibility);
    if (registry) registry->Unload();
    made.clear();
    next = 0;
}

void TownShowcase::OnVisibility(EntityView* view, bool visible) {
    EntityBase* entity = view ? view->Entity() : nullptr;
    // The event is static and not tied to one registry, so entities of other controllers are
    // turned away here.
    if (!visible || !entity || entity->Controller() != registry.Get()) return;
    BubbleNode* anchor = Bubbles::GetBubbleNode(*view);
    if (!anchor) return;
    size_t index = 0;
    while (index < made.size() && made[index].Get() != entity) ++index;
    if (index < icons.size()) ExBubbleIcon::Icon(*anchor->GroupAdd(Engine::Key("showcase")), icons[index]);
}

void TownShowcase::Next() {
    if (made.empty()) return;
    // The counter wraps: with three entities, successive calls show 0, 1, 2 and then 0 again.
    EntityBase* entity = made[next % made.size()].Get();
    ++next;
    ExShow::ShowObject(GameCamera::Instance(), this, entity);
}

}  // namespace Dravik
