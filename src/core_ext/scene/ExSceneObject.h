#pragma once
// Helpers over scene objects and their components: liveness, copying values, finding children by name.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Engine {
class Scene;
}

namespace Dravik {

/// Components as values.
class ExComponent {
public:
    /// Enabled, and its node active in the hierarchy; false for a missing component.
    static bool IsActiveInHierarchyAndEnabled(const Engine::Component* component);
    /// Copies every described field of the source into the target and answers the target; null, copying nothing,
    /// when their classes differ.
    static Engine::Component* CopyValues(Engine::Component& target, const Engine::Component& source);
};

/// Nodes and their children by name. Absent nodes give absent or empty answers.
class ExSceneObject {
public:
    /// A new component of the model's class with the model's values.
    static Engine::Component* AddComponent(Engine::Node& node, const Engine::Component& model);
    template <typename T>
    static T* GetComponentForced(Engine::Node& node) {
        T* found = node.GetComponent<T>();
        return found ? found : node.AddComponent<T>();
    }
    template <typename T>
    static T* GetComponentInChildren(const Engine::Node& node, bool includeInactive) {
        return node.GetComponentInChildren<T>(includeInactive);
    }
    /// The first direct child of that exact name.
    static Engine::Node* FindChild(const Engine::Node* node, std::string_view name);
    /// The first of the node itself and its active descendants, depth first, of that name.
    static Engine::Node* FindChildObject(Engine::Node& node, std::string_view name);
    /// The names from the root down to the node joined by "."; the empty text for an absent node.
    static std::string NameInHierarchy(const Engine::Node* node);
};

/// Scenes. The engine builds a scene's file within one call, so a scene is never seen half loaded.
class ExScene {
public:
    static bool IsLoading(const Engine::Scene&) { return false; }
};

}  // namespace Dravik
