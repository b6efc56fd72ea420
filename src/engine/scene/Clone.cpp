/*
 * Copies a node with everything below it and puts the copy into the world. The first pass builds
 * nodes and components and maps originals to copies; the second copies component fields, when
 * references to any part of the tree can be resolved. No component hook runs from the cloning code
 * until Attach has given the copy its owner and scene and activates it.
 */
#include <functional>

#include "base/Describe.h"
#include "engine/scene/SceneAdmission.h"
#include "engine/scene/World.h"

namespace Engine {

std::unique_ptr<Node> World::CloneDetached(const Node& original) {
    CloneContext context;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::function<std::unique_ptr<Node>(const Node&, Node*)> copy = [&](const Node& from, Node* parent) {
        auto node = std::make_unique<Node>(from.name);
        node->tag = from.tag;
        node->layer = from.layer;
        node->activeSelf = from.activeSelf;
        node->localPosition = from.localPosition;
        node->localRotation = from.localRotation;
        node->localScale = from.localScale;
        node->parent = parent;
        context.Map(&from, node.get());
        for (const auto& c : from.components) {
            // Anything already being destroyed is left out, and so has no entry in the map either.
            if (c->destroying) continue;
            std::unique_ptr<Object> made = c->GetType().Create();
            auto* component = static_cast<Component*>(made.release());
            component->node = node.get();
            // The list takes over the pointer released above, so the node owns the component from
            // here.
            node->components.emplace_back(component);
            context.Map(c.get(), component);
            pairs.emplace_back(c.get(), component);
        }
        for (const auto& child : from.children) {
            if (!child->destroying) node->children.push_back(copy(*child, node.get()));
        }
        return node;
    };
    auto root = copy(original, nullptr);
    for (auto& [from, to] : pairs) CopyFields(*to, *from, context);
    return root;
}

Node* World::Instantiate(const Node& original, Node* parent) { return Attach(CloneDetached(original), parent); }

Node* World::InstantiateAt(const Node& original, Node* parent, Vec3 worldPosition, Quat worldRotation, bool active) {
    auto root = CloneDetached(original);
    // Placement is settled before Attach, because hooks run inside it and would otherwise see the
    // original's position. Under an unturned, unscaled parent at x 10, world x 12 becomes local x
    // 2. The scale stays the original's.
    if (parent) {
        root->localPosition = parent->InverseTransformPoint(worldPosition);
        root->localRotation = glm::inverse(parent->WorldRotation()) * worldRotation;
    } else {
        root->localPosition = worldPosition;
        root->localRotation = worldRotation;
    }
    root->activeSelf = active;
    // The fields were written without their setters, so the cached matrices of the whole copy are
    // invalidated here.
    root->MarkTransformDirty();
    return Attach(std::move(root), parent);
}

Node* World::Attach(std::unique_ptr<Node> root, Node* parent) {
    Node* raw = root.get();
    Scene* target = parent ? parent->GetScene() : ActiveScene();
    // Checked before anything changes: if it throws, `root` still owns the copy and frees it.
    CheckSceneAdmission(parent, target, raw->Name());
    if (parent) {
        raw->parent = parent;
        // The scene comes before activation, since a node without one never counts as active.
        raw->SetSceneRecursive(target);
        parent->children.push_back(std::move(root));
        raw->UpdateActiveInHierarchy(parent->ActiveInHierarchy());
        parent->NotifyChildrenChanged();
    } else if (target) {
        raw->SetSceneRecursive(target);
        target->roots.push_back(std::move(root));
        raw->UpdateActiveInHierarchy(true);
    } else {
        throw std::logic_error("Instantiate without a parent needs an active scene");
    }
    return raw;
}

}  // namespace Engine
