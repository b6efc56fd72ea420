/*
 * Links a view object to its entity and creates its helper nodes on demand. The bubble anchor, the
 * child node and the list of view components are each built on first request and then kept, so
 * later changes to the entity or hierarchy don't rebuild them.
 */
#include "entities/views/EntityView.h"

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "visuals/sorting/Sorters.h"

namespace Dravik {

DESCRIBE(EntityView)
void EntityView::Describe(Engine::Type<EntityView>&) {}

void EntityView::Entity(EntityBase* value) { entity = Engine::Ref<EntityBase>(value); }

Engine::Component* EntityView::BubbleNode() {
    if (bubbleNode) return bubbleNode.Get();
    if (!BubbleNodeProvider) return nullptr;
    std::optional<Engine::Vec3> offset;
    const EntityBase* shown = Entity();
    const Dravik::EntityData* definition = shown ? shown->EntityData() : nullptr;
    // A definition height of 1.5 puts the anchor at 1.7; a height of 0 leaves the offset unset.
    if (definition && definition->Size().y > 0) offset = Engine::Vec3(0, definition->Size().y + 0.2f, 0);
    bubbleNode = Engine::Ref<Engine::Component>(BubbleNodeProvider(GetNode(), offset));
    return bubbleNode.Get();
}

Engine::Node& EntityView::ChildNode() {
    if (childNode) return *childNode;
    Engine::Node& view = GetNode();
    // Must be read before AddChild, because afterwards the new node itself counts as a child and
    // an empty view would seem to have a visual.
    const bool hadChildren = view.ChildCount() > 0;
    Engine::Node* node = view.AddChild("childs");
    node->AddComponent<SortingGroupSorter>();
    // Under the visual, so that child views sort together with it.
    if (hadChildren) node->SetParent(view.Child(0), true);
    childNode = Engine::Ref<Engine::Node>(node);
    return *node;
}

std::vector<IEntityView*> EntityView::ViewInterfaces() {
    // The separate flag also remembers an empty result, so a view without such components is
    // searched only once.
    if (!gotViewInterfaces) {
        gotViewInterfaces = true;
        std::vector<Engine::Component*> found;
        GetNode().GetComponentsInChildren<Engine::Component>(found, true);
        for (Engine::Component* component : found)
            if (dynamic_cast<IEntityView*>(component)) viewInterfaces.emplace_back(component);
    }
    // Components destroyed since the search are dropped from the answer on each call.
    std::vector<IEntityView*> live;
    for (const auto& component : viewInterfaces)
        if (component) live.push_back(dynamic_cast<IEntityView*>(component.Get()));
    return live;
}

}  // namespace Dravik
