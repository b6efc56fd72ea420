/*
 * Ties component data to its definition, controller, entity and view. Create prepares a template,
 * Init binds a copy to an entity and lists it for updates, and Destroy takes it off again. Between
 * OnViewEnable and OnViewDisable the data knows the view that shows its entity.
 */
#include "entities/components/ComponentData.h"

#include "base/Describe.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/components/ComponentController.h"
#include "entities/views/EntityView.h"

namespace Dravik {

DESCRIBE(ComponentData)
void ComponentData::Describe(Engine::Type<ComponentData>&) {}

void ComponentData::Settings(ComponentSettings* value) {
    if (value == settings) return;
    settings = value;
    OnSettingsChanged();
}

std::string ComponentData::NameShort() const { return owner ? owner->NameShort() : std::string(); }

// Data bound to the definition's own SerializedBahaviour still counts as a template, although it
// has an entity.
bool ComponentData::IsInstancedData() const { return entity && data && entity != data->SerializedBahaviour.get(); }

Engine::Node* ComponentData::ViewNode() const { return view ? &view->GetNode() : nullptr; }

namespace {
/// Depth first, an object before its children and the children from the last, leaving out the child views.
Engine::Component* FindRequired(const Engine::Node& node, const Engine::TypeInfo& type, const Engine::Node* skip) {
    // A component inside a child view does not meet this view's requirement.
    if (&node == skip) return nullptr;
    if (Engine::Component* found = node.GetComponent(type)) return found;
    for (size_t i = node.ChildCount(); i-- > 0;)
        if (Engine::Component* found = FindRequired(*node.Child(i), type, skip)) return found;
    return nullptr;
}
}  // namespace

void ComponentData::OnViewEnable(EntityView& shown) {
    view = Engine::Ref<EntityView>(&shown);
    const Engine::Node* childViews = shown.GotChildNode() ? &shown.ChildNode() : nullptr;
    // Missing components go on the view's root node, where the search finds them the next time.
    if (owner)
        for (const Engine::TypeInfo* type : owner->GetRequiredComponents())
            if (!FindRequired(shown.GetNode(), *type, childViews)) shown.GetNode().AddComponent(*type);
}

void ComponentData::OnViewDisable() { view.Reset(); }

void ComponentData::Create(EntityData& definition, ComponentController& controller) {
    owner = &controller;
    data = &definition;
    OnCreate();
}

void ComponentData::Init(EntityBase& owningEntity) {
    entity = &owningEntity;
    // Listed before OnInit, so the hook already runs on subscribed data.
    if (owner) owner->Subscribe(*this);
    OnInit();
}

void ComponentData::Destroy() {
    // The hook runs while entity, owner and listing are still intact; a template without an entity
    // was never listed and skips the unlisting.
    OnDestroy();
    if (entity && owner) owner->Unsubscribe(*this);
    MarkDestroyed();
}

}  // namespace Dravik
