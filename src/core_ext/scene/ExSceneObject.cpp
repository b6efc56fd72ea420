/*
 * Searches nodes by name and copies component values through their type descriptions, answering
 * null or an empty string where nothing fits.
 */
#include "core_ext/scene/ExSceneObject.h"

#include "base/Describe.h"

namespace Dravik {

bool ExComponent::IsActiveInHierarchyAndEnabled(const Engine::Component* component) {
    return component && component->IsAlive() && component->IsActiveAndEnabled();
}

Engine::Component* ExComponent::CopyValues(Engine::Component& target, const Engine::Component& source) {
    if (&target.GetType() != &source.GetType()) return nullptr;
    Engine::CloneContext context;
    Engine::CopyFields(target, source, context);
    return &target;
}

Engine::Component* ExSceneObject::AddComponent(Engine::Node& node, const Engine::Component& model) {
    Engine::Component* made = node.AddComponent(model.GetType());
    // The new component was made from the model's own type, so the type check in CopyValues passes
    // and its answer can be ignored.
    if (made) ExComponent::CopyValues(*made, model);
    return made;
}

Engine::Node* ExSceneObject::FindChild(const Engine::Node* node, std::string_view name) {
    if (!node) return nullptr;
    for (const auto& child : node->Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

Engine::Node* ExSceneObject::FindChildObject(Engine::Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children()) {
        // An inactive child hides its whole subtree from the search, yet the node passed in is
        // matched by name even when it is inactive itself.
        if (!child->ActiveInHierarchy()) continue;
        if (Engine::Node* found = FindChildObject(*child, name)) return found;
    }
    return nullptr;
}

std::string ExSceneObject::NameInHierarchy(const Engine::Node* node) {
    if (!node) return {};
    std::string path = node->Name();
    for (const Engine::Node* parent = node->Parent(); parent; parent = parent->Parent()) {
        // Walking up, the parent's name goes in front: Button, then Panel.Button, then
        // Root.Panel.Button.
        path = parent->Name() + "." + path;
    }
    return path;
}

}  // namespace Dravik
