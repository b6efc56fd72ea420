#pragma once
// The base of behaviour attached to a node. The engine calls its hooks at fixed moments: created and enabled run
// inside the call that activates the node; an inactive node's components get none until it is first activated.
// Only components that override a frame hook are visited per frame. A hook that throws is logged; the frame
// goes on.
#include "base/Describe.h"
#include "base/Routine.h"
#include "base/Type.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Flags of component classes, set from the hooks they override.
enum ComponentFlags : uint32_t {
    kHasUpdate = 1u << 0,
    kHasLateUpdate = 1u << 1,
    kHasFixedUpdate = 1u << 2,
};

class Component : public Object {
    DESCRIBED(Component, Object)

public:
    Node& GetNode() const { return *node; }
    Node* NodePtr() const { return node; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and its node active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return created; }

    /// Starts a routine hosted by this component; it runs to its first wait now. It ends when the node is
    /// deactivated or the component destroyed, but not when the component is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    /// Destroys the component at the end of the frame.
    void Destroy();

    template <typename T>
    T* GetComponent() const {
        return node->GetComponent<T>();
    }

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnRectResized() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;
    void RunCreate();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    Node* node = nullptr;
    bool enabled = true;
    bool created = false;
    bool hookEnabled = false;  // OnEnable ran and OnDisable did not yet
    bool started = false;
    bool destroying = false;
};

/// Reads which frame hooks a component class overrides; a friend of every described class through DESCRIBED.
struct DescribeAccess {
    template <typename T>
    static constexpr uint32_t ComponentFlags() {
        uint32_t flags = 0;
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) flags |= kHasUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) flags |= kHasLateUpdate;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) flags |= kHasFixedUpdate;
        return flags;
    }
};

// Node's component lookups, defined here where Component is complete.

namespace detail {
/// A final component class that describes itself is told by its description alone: nothing derives from it, so a
/// component is one exactly when its type is that class's own. That is a pointer compare where a cast walks the
/// bases of the component's class and compares their names; the interface looks its canvases up tens of thousands
/// of times while a scene wakes.
template <typename T>
concept ExactComponentType = std::is_final_v<T> && std::is_base_of_v<Component, T> && requires {
    requires std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;
};

template <typename T>
T* ComponentAs(Component* component, [[maybe_unused]] const TypeInfo* exact) {
    if constexpr (ExactComponentType<T>)
        return &component->GetType() == exact ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}
template <typename T>
const TypeInfo* ExactTypeOf() {
    if constexpr (ExactComponentType<T>)
        return &T::StaticType();
    else
        return nullptr;
}
}  // namespace detail

template <typename T>
T* Node::GetComponent() const {
    const TypeInfo* exact = detail::ExactTypeOf<T>();
    for (const auto& c : components) {
        if (c->IsAlive())
            if (T* t = detail::ComponentAs<T>(c.get(), exact)) return t;
    }
    return nullptr;
}
template <typename T>
void Node::GetComponents(std::vector<T*>& out) const {
    const TypeInfo* exact = detail::ExactTypeOf<T>();
    for (const auto& c : components) {
        if (c->IsAlive())
            if (T* t = detail::ComponentAs<T>(c.get(), exact)) out.push_back(t);
    }
}
template <typename T>
T* Node::GetComponentInParent(bool includeInactive) const {
    const TypeInfo* exact = detail::ExactTypeOf<T>();
    for (const Node* n = this; n; n = n->parent) {
        if (includeInactive || n->activeInHierarchy)
            for (const auto& c : n->components)
                if (c->IsAlive())
                    if (T* t = detail::ComponentAs<T>(c.get(), exact)) return t;
    }
    return nullptr;
}
template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}
template <typename T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    GetComponents<T>(out);
    for (const auto& child : children) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <typename T>
requires std::is_base_of_v<Component, T> uint32_t DescribeFlags(T*) { return DescribeAccess::ComponentFlags<T>(); }

}  // namespace Engine
