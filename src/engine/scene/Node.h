#pragma once
// A scene object: a named node of the scene tree with a transform, an active flag, a layer, a tag, ordered
// children and components. Nodes are owned by their parent or their scene; everyone else holds Ref<Node>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "base/Type.h"

namespace Engine {

class Component;
class Scene;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    const TypeInfo& GetType() const override;
    static const TypeInfo& StaticType();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    // Hierarchy
    Node* Parent() const { return parent; }
    Scene* GetScene() const { return scene; }
    size_t ChildCount() const { return children.size(); }
    Node* Child(size_t index) const { return children.at(index).get(); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// Creates a child at the end of the children.
    Node* AddChild(std::string childName);
    /// Moves under a new parent (nullptr: a root of the same scene), keeping the world placement or the local one.
    void SetParent(Node* newParent, bool keepWorld = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Finds a descendant by a path of names, "Panel/Title"; nullptr when none.
    Node* Find(std::string_view path) const;
    /// The names from the scene root down to this node, joined by "/".
    std::string Path() const;
    bool IsChildOf(const Node& ancestor) const;

    // Activation
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Transform: local placement relative to the parent; Euler angles in degrees.
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat q);
    Vec3 LocalEuler() const { return ToEulerDegrees(localRotation); }
    void SetLocalEuler(Vec3 euler) { SetLocalRotation(EulerDegrees(euler)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s);
    const Mat4& LocalToWorld() const { return worldDirty ? ComputeLocalToWorld() : localToWorld; }
    /// Kept until the placement changes: every tap tests the point against each interface rectangle with it.
    const Mat4& WorldToLocal() const;
    Vec3 WorldPosition() const { return Vec3(LocalToWorld()[3]); }
    void SetWorldPosition(Vec3 p);
    Quat WorldRotation() const;
    void SetWorldRotation(Quat q);
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1)); }
    /// Increases whenever this node's world placement may have changed; renderers compare it to skip work.
    uint64_t TransformVersion() const { return transformVersion; }

    // Components
    /// Adds a component; when the node is active its created and enabled hooks run inside this call.
    Component* AddComponent(const TypeInfo& type);
    template <typename T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(T::StaticType()));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The first component that is a T (a class or an interface). Defined in Component.h.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;
    /// This node, then its parents.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// This node, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    Component* GetComponent(const TypeInfo& type) const;

    /// Marks this node (and its subtree) for destruction at the end of the frame.
    void Destroy();
    /// Destroys at once: hooks run now; the memory is freed between frames.
    void DestroyNow();
    bool IsDestroying() const { return destroying; }

private:
    friend class Component;
    friend class Scene;
    friend class World;
    friend class SceneLoader;
    friend class SceneBuild;
    void UpdateActiveInHierarchy(bool parentActive);
    void Activate();
    void Deactivate();
    void MarkTransformDirty();
    const Mat4& ComputeLocalToWorld() const;
    void DetachChild(Node* child, std::unique_ptr<Node>& out);
    void SetSceneRecursive(Scene* s);
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    // What moving, placing and drawing touch every frame comes first, in as few cache lines as it fits: a scene
    // of thousands of moving sprites waits on memory more than on arithmetic.
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    mutable bool worldDirty = true;
    mutable bool inverseDirty = true;
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable uint64_t transformVersion = 1;
    mutable Mat4 localToWorld{1};

    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
    Scene* scene = nullptr;
    bool everActivated = false;
    bool destroying = false;
    mutable Mat4 worldToLocal{1};
};

}  // namespace Engine
