// The view operations of an entity: making, nesting, moving and destroying the scene object that shows it.
#include <cmath>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "entities/components/ComponentData.h"
#include "entities/views/EntityView.h"

namespace Dravik {

namespace {
// Brings an angle into the range from 0 up to but not including 360: 725 becomes 5, while -90
// stays -90 after fmod and then becomes 270.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // fmod of a value just below 0 can round up to 360 itself.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
Engine::Vec3 Wrap360(Engine::Vec3 degrees) { return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)}; }
}  // namespace

Engine::Node* EntityBase::ViewObject() const { return view ? &view->GetNode() : nullptr; }

Engine::Vec3 EntityBase::Position() const { return view ? view->GetNode().WorldPosition() : viewObjectPosition; }

Engine::Vec3 EntityBase::ViewObjectPosition() const {
    return view ? view->GetNode().LocalPosition() : viewObjectPosition;
}

void EntityBase::ViewObjectPosition(Engine::Vec3 value) {
    viewObjectPosition = value;
    if (view) view->GetNode().SetLocalPosition(value);
}

Engine::Vec3 EntityBase::ViewObjectWorldPosition() const {
    return view ? view->GetNode().WorldPosition() : viewObjectPosition;
}

// The node converts to local space. Under a parent node at (10, 0, 0) with no turn or scale, world
// (12, 0, 3) is remembered as (2, 0, 3).
void EntityBase::ViewObjectWorldPosition(Engine::Vec3 value) {
    if (!view) return;
    view->GetNode().SetWorldPosition(value);
    viewObjectPosition = view->GetNode().LocalPosition();
}

// A remembered rotation comes back as it was set: -30 about y reads as -30 without a view and as
// 330 with one.
Engine::Vec3 EntityBase::ViewObjectRotation() const {
    return view ? Wrap360(view->GetNode().LocalEuler()) : viewObjectRotation;
}

void EntityBase::ViewObjectRotation(Engine::Vec3 degrees) {
    viewObjectRotation = degrees;
    if (view) view->GetNode().SetLocalEuler(degrees);
}

Engine::Component* EntityBase::BubbleNode() const { return view ? view->BubbleNode() : nullptr; }

void EntityBase::Parent(EntityBase* value) {
    // Stored first, since ViewObjectUpdateParent reads the parent back.
    parent = Engine::Ref<EntityBase>(value);
    ViewObjectUpdateParent();
}

EntityView* EntityBase::ViewObjectCreate() { return ViewObjectCreate(EntityData()); }

EntityView* EntityBase::ViewObjectCreate(Engine::Vec3 position) {
    ViewObjectPosition(position);
    return ViewObjectCreate(EntityData());
}

EntityView* EntityBase::ViewObjectCreate(Dravik::EntityData* definition) {
    if (view) return view.Get();
    return ViewObjectCreate(definition, ViewObjectCreateBase(definition));
}

EntityView* EntityBase::ViewObjectCreateBase(Dravik::EntityData* definition) {
    if (view) return view.Get();
    if (!OnVisibilityConfirm.All(*this) || !OnThisVisibilityConfirm.All(*this)) return nullptr;
    if (!definition) {
        Engine::Log::Error("EntityData is null! Cannot create object");
        return nullptr;
    }
    isInitializing = true;
    Engine::Node* object = ViewObjectInstantiate(*definition);
    if (!object) return nullptr;
    object->SetName(definition->Name());
    auto* shown = object->GetComponent<EntityView>();
    if (!shown) shown = object->AddComponent<EntityView>();
    // Linked both ways before InitEarly, so early parts can reach the entity and its view while
    // the object is still asleep.
    shown->Entity(this);
    view = Engine::Ref<EntityView>(shown);
    // Early parts run from last to first, the reverse of Init in the second half. The list is a
    // local copy, so parts added or removed meanwhile do not upset the loop.
    const std::vector<IEntityView*> interfaces = shown->ViewInterfaces();
    for (auto it = interfaces.rbegin(); it != interfaces.rend(); ++it)
        if (auto* early = dynamic_cast<IEarlyEntityView*>(*it)) early->InitEarly(*this, *definition);
    object->SetActive(true);
    ViewObjectUpdateParent();
    isInitializing = false;
    return shown;
}

Engine::Node* EntityBase::ViewObjectInstantiate(Dravik::EntityData& definition) {
    if (definition.prefab.empty()) return nullptr;
    // The template stays asleep, so the copy is made inactive and wakes only once it is linked and nested.
    const Engine::Node& source = Engine::Assets::Main().Prefab(definition.prefab);
    Engine::Node* registryNode = controller ? controller->NodePtr() : nullptr;
    // The remembered placement is relative to the registry's node.
    const Engine::Vec3 position = registryNode ? registryNode->TransformPoint(viewObjectPosition) : viewObjectPosition;
    // The world rotation is the registry's times the entity's own: a registry turned 90 degrees
    // about y and an entity at 45 about y give 135.
    Engine::Quat rotation = Engine::EulerDegrees(viewObjectRotation);
    if (registryNode) rotation = registryNode->WorldRotation() * rotation;
    return Engine::World::Main().InstantiateAt(source, registryNode, position, rotation, false);
}

// The order matters: component data meets the view first, then the view parts are initialised,
// then the current state is sent again so both adjust to it. The visibility events come last, when
// the view is ready.
EntityView* EntityBase::ViewObjectCreate(Dravik::EntityData* definition, EntityView* created) {
    if (!created) {
        isInitializing = false;
        return nullptr;
    }
    isInitializing = true;
    for (const auto& data : componentData)
        if (data) data->OnViewEnable(*created);
    if (definition)
        for (IEntityView* part : created->ViewInterfaces()) part->Init(*this, *definition);
    OnViewEnable();
    StateChange(m_currentEntityState);
    // A state handler may have taken the view down, and then it must not be announced as visible.
    if (!view) return nullptr;
    OnThisEntityVisibility.Raise(created, true);
    OnEntityVisibility.Raise(created, true);
    isInitializing = false;
    return created;
}

// Hidden ancestors get their views from here. For C under B under A, none shown, C's first half
// starts B's, which starts A's; the second halves then finish in the order A, B, C.
void EntityBase::ViewObjectUpdateParent() {
    if (!view) return;
    Engine::Node& object = view->GetNode();
    Engine::Node* registryNode = controller ? controller->NodePtr() : nullptr;
    EntityBase* owner = Parent();
    if (!owner) {
        if (registryNode) object.SetParent(registryNode, false);
        return;
    }
    if (EntityView* ownerView = owner->View()) {
        object.SetParent(&ownerView->ChildNode(), false);
        return;
    }
    EntityView* made = owner->ViewObjectCreateBase(owner->EntityData());
    if (!made) {
        // Without the parent's view there is no child node: the view stays with the registry.
        if (registryNode) object.SetParent(registryNode, false);
        return;
    }
    object.SetParent(&made->ChildNode(), false);
    // The parent's second half waits until this view hangs under it, so its component data and
    // view parts find the child in place.
    owner->ViewObjectCreate(owner->EntityData(), made);
}

void EntityBase::ViewObjectDestroy() {
    // IsSet still holds after the scene object was destroyed from outside, while Get answers null,
    // so that case gets its notifications too.
    if (!view.IsSet()) return;
    EntityView* shown = view.Get();
    // Errors from listeners or component data are logged here, so the scene object and the link
    // still go.
    try {
        if (shown) {
            // The local position: a world one would shift nested views each time they are made again.
            ViewObjectPosition(shown->GetNode().LocalPosition());
            viewObjectRotation = Wrap360(shown->GetNode().LocalEuler());
            OnThisEntityVisibility.Raise(shown, false);
            OnEntityVisibility.Raise(shown, false);
        } else {
            Engine::Log::Warning("View object for {} was destroyed manually. May cause issues.", ToString());
            // TryRaise hands failures back instead of throwing, so the second event and the
            // component data are still told.
            if (auto failures = OnThisEntityVisibility.TryRaise(nullptr, false)) Engine::Log::Warning(*failures);
            if (auto failures = OnEntityVisibility.TryRaise(nullptr, false)) Engine::Log::Warning(*failures);
        }
        for (const auto& data : componentData)
            if (data) data->OnViewDisable();
        OnViewDisable();
    } catch (const std::exception& error) {
        Engine::Log::Error("{}: {}", ToString(), error.what());
    }
    // Checked again because a listener may have destroyed the object meanwhile.
    if (view) ViewObjectDestructor();
    view.Reset();
}

void EntityBase::ViewObjectDestructor() {
    if (view) view->GetNode().Destroy();
}

}  // namespace Dravik
