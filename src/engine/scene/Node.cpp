/*
 * Keeps the tree of nodes: who owns whom, which nodes are active and where they stand. A parent
 * owns its children and components and a scene owns its roots, so moving a node means taking its
 * unique_ptr out of one list and handing it to another. Activity flows from parent to child and
 * runs component hooks, which may change the same tree; those walks therefore go by index and
 * check the state again. Placement is cached: setters mark the subtree dirty and the matrices are
 * worked out when read.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneAdmission.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {
// One rising counter for all nodes, so two marks never give the same version, even on different
// nodes.
uint64_t transformClock = 1;
}

const TypeInfo& Node::StaticType() {
    static const TypeInfo& info = []() -> const TypeInfo& {
        auto made = std::make_unique<TypeInfo>("Node", "Engine::Node", &Object::StaticType());
        made->isObject = true;
        made->fromObject = [](Object* object) -> void* { return static_cast<Node*>(object); };
        return RegisterTypeInfo(std::move(made));
    }();
    return info;
}

const TypeInfo& Node::GetType() const { return StaticType(); }

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    // Children and components die with their node; they are already marked destroyed when this runs in a frame.
    components.clear();
    children.clear();
}

// With a parent, only the parent's state is checked; the scene matters only for a root. With
// neither it passes, and the caller has to deal with that. Callers run it before changing the
// tree, so a throw leaves the tree as it was.
void CheckSceneAdmission(const Node* parent, const Scene* scene, std::string_view what) {
    if (parent) {
        if (parent->IsDestroying())
            throw std::logic_error(fmt::format("{} cannot go under {}: it is being destroyed", what, parent->Path()));
    } else if (scene && !scene->IsLoaded()) {
        throw std::logic_error(fmt::format("{} cannot go into the scene {}: it is unloading", what, scene->Name()));
    }
}

Node* Node::AddChild(std::string childName) {
    CheckSceneAdmission(this, scene, childName);
    auto child = std::make_unique<Node>(std::move(childName));
    Node* raw = child.get();
    raw->parent = this;
    raw->scene = scene;
    children.push_back(std::move(child));
    // The child has no components yet, so no hook of its own runs, but it is already active:
    // components added to it afterwards wake inside AddComponent.
    raw->UpdateActiveInHierarchy(activeInHierarchy);
    NotifyChildrenChanged();
    return raw;
}

void Node::DetachChild(Node* child, std::unique_ptr<Node>& out) {
    auto it = std::find_if(children.begin(), children.end(), [child](auto& c) { return c.get() == child; });
    // An unknown child leaves `out` untouched, which SetParent detects as a node without an owner.
    if (it == children.end()) return;
    out = std::move(*it);
    children.erase(it);
}

void Node::SetSceneRecursive(Scene* s) {
    scene = s;
    for (auto& child : children) child->SetSceneRecursive(s);
}

void Node::SetParent(Node* newParent, bool keepWorld) {
    // The same parent is a no-op, except for a node with neither parent nor scene: that one goes
    // on and throws below because nobody owns it.
    if (newParent == parent && (newParent || scene)) return;
    // Starts at the new parent itself, so both the node and anything below it are refused.
    for (Node* n = newParent; n; n = n->parent) {
        if (n == this) throw std::logic_error("a node cannot become a child of itself");
    }
    CheckSceneAdmission(newParent, newParent ? newParent->scene : scene, name);
    // Taken while the old parent is still linked, as the matrix depends on it.
    const Mat4 world = LocalToWorld();
    std::unique_ptr<Node> self;
    if (parent) {
        Node* oldParent = parent;
        oldParent->DetachChild(this, self);
        oldParent->NotifyChildrenChanged();
    } else if (scene) {
        auto& roots = scene->roots;
        auto it = std::find_if(roots.begin(), roots.end(), [this](auto& r) { return r.get() == this; });
        if (it != roots.end()) {
            // Moved out before the erase, which would otherwise delete this node in the middle of
            // its own method.
            self = std::move(*it);
            roots.erase(it);
        }
    }
    if (!self) throw std::logic_error("SetParent on a node that nobody owns");
    // Losing its parent makes a node a root of the scene it is already in; the active scene is
    // used only when it has none.
    Scene* targetScene = newParent ? newParent->scene : (scene ? scene : World::Main().ActiveScene());
    parent = newParent;
    SetSceneRecursive(targetScene);
    if (newParent) {
        newParent->children.push_back(std::move(self));
    } else if (targetScene) {
        targetScene->roots.push_back(std::move(self));
    } else {
        // No scene to hold it: keep it alive until the end of the frame rather than lose it.
        World::Main().Bury(std::move(self));
    }
    if (keepWorld) {
        const Mat4 parentInverse = newParent ? newParent->WorldToLocal() : Mat4(1);
        // Expresses the old world placement in the new parent's units: world x 12 under an
        // unscaled parent at x 10 becomes local x 2.
        const Mat4 local = parentInverse * world;
        localPosition = Vec3(local[3]);
        Vec3 scale(glm::length(Vec3(local[0])), glm::length(Vec3(local[1])), glm::length(Vec3(local[2])));
        // Column lengths lose their sign, so a mirror is put on x. A scale of (1, -1, 1) comes
        // back as (-1, 1, 1) with a half turn about z, which is the same placement.
        if (glm::determinant(Mat4(local)) < 0) scale.x = -scale.x;
        localScale = scale;
        // Dividing by the signed scale leaves a pure rotation, which quat_cast needs.
        const glm::mat3 rotation(Vec3(local[0]) / scale.x, Vec3(local[1]) / scale.y, Vec3(local[2]) / scale.z);
        localRotation = glm::quat_cast(rotation);
    }
    MarkTransformDirty();
    // Hooks run only now, with owner, scene and placement all final.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy : targetScene != nullptr);
    NotifyParentChanged();
    if (newParent) newParent->NotifyChildrenChanged();
}

int Node::SiblingIndex() const {
    // A node with neither parent nor scene searches its own children, never finds itself and gets
    // 0.
    const auto& list = parent ? parent->children : (scene ? scene->roots : children);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* list = parent ? &parent->children : (scene ? &scene->roots : nullptr);
    if (!list) return;
    const int current = SiblingIndex();
    auto self = std::move((*list)[static_cast<size_t>(current)]);
    list->erase(list->begin() + current);
    // Clamped against the list without this node: moving A to 2 in A B C leaves B C, then gives B
    // C A. A negative index means first, one past the end means last.
    const int target = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + target, std::move(self));
    if (parent) parent->NotifyChildrenChanged();
}

// Relative to this node, even with a leading slash, because empty parts are skipped: "/a//b"
// equals "a/b". An empty path gives the node itself, and ".." above the root gives null.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            current = current->parent;
            continue;
        }
        const Node* next = nullptr;
        for (const auto& child : current->children) {
            // The first match in sibling order wins. Nodes being destroyed are passed over, so a
            // replacement with the same name is found.
            if (child->name == part && !child->destroying) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Node*>(current);
}

// Includes the root's own name, whereas Find starts below the node it is called on.
std::string Node::Path() const {
    std::string path = name;
    for (const Node* n = parent; n; n = n->parent) path = n->name + "/" + path;
    return path;
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = parent; n; n = n->parent) {
        if (n == &ancestor) return true;
    }
    return false;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    // Remembered under an inactive parent too; the hooks then wait until the parent becomes
    // active.
    activeSelf = active;
    const bool parentActive = parent ? parent->activeInHierarchy : scene != nullptr;
    UpdateActiveInHierarchy(parentActive);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf && scene != nullptr && !destroying;
    if (now == activeInHierarchy) {
        // Children may still differ (a parent that stayed active while a child moved).
        if (now) {
            for (size_t i = 0; i < children.size(); ++i) children[i]->UpdateActiveInHierarchy(true);
        }
        return;
    }
    // Set before any hook runs, so a hook that calls SetActive compares against the new state.
    activeInHierarchy = now;
    if (now) {
        Activate();
    } else {
        Deactivate();
    }
}

void Node::Activate() {
    everActivated = true;
    // By index: a hook may add components or children.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!activeInHierarchy) return;  // a hook deactivated us
        if (c->destroying) continue;
        // Disabled components are created too, but not enabled. Each one is created and enabled
        // before the next is created.
        if (!c->created) c->RunCreate();
        // Checked again because OnCreate may have enabled the component itself or turned the node
        // off.
        if (c->enabled && !c->hookEnabled && activeInHierarchy) c->RunEnable();
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (!activeInHierarchy) return;
        children[i]->UpdateActiveInHierarchy(true);
    }
}

void Node::Deactivate() {
    for (size_t i = 0; i < components.size(); ++i) {
        // A hook turned us on again (a closing window opened anew); that activation has enabled the rest.
        if (activeInHierarchy) return;
        Component* c = components[i].get();
        if (c->hookEnabled) c->RunDisable();
        // Checked again after the hook, so that routines started by a fresh activation are not
        // stopped below.
        if (activeInHierarchy) return;
        // Done for disabled components as well, since their routines outlive being disabled.
        RoutineScheduler::Main().StopAll(Key(c));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (activeInHierarchy) return;
        children[i]->UpdateActiveInHierarchy(false);
    }
}

Component* Node::AddComponent(const TypeInfo& type) {
    // Makes the static_cast below valid, as Create returns a plain Object.
    if (!type.IsA(Component::StaticType())) {
        throw std::invalid_argument(fmt::format("{} is not a component", type.Name()));
    }
    std::unique_ptr<Object> made = type.Create();
    auto* component = static_cast<Component*>(made.release());
    component->node = this;
    // Owned and linked before its hooks run, so they can use the node and find the component on
    // it.
    components.emplace_back(component);
    if (activeInHierarchy) {
        component->RunCreate();
        if (component->enabled && activeInHierarchy && !component->hookEnabled) component->RunEnable();
    }
    return component;
}

Component* Node::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components) {
        if (c->IsAlive() && c->GetType().IsA(type)) return c.get();
    }
    return nullptr;
}

void Node::Destroy() {
    if (destroying) return;
    World::Main().QueueDestroy(*this);
}

void Node::DestroyNow() {
    // Stops a second entry from a hook that destroys the same node again.
    if (destroying || !IsAlive()) return;
    // Hooks see the node deactivated, then destroyed, children before their parent.
    if (activeInHierarchy) {
        // Cleared by hand first, because Deactivate gives up as soon as it sees the node active.
        activeInHierarchy = false;
        Deactivate();
    }
    destroying = true;
    // Each child removes itself from this list, so the walk goes backwards: with three children it
    // visits 2, 1, 0. The inner test covers hooks that removed further ones.
    for (size_t i = children.size(); i-- > 0;) {
        if (i < children.size()) children[i]->DestroyNow();
    }
    for (auto& c : components) {
        if (!c->destroying) c->RunDestroy();
    }
    MarkDestroyed();
    std::unique_ptr<Node> self;
    if (parent) {
        Node* oldParent = parent;
        oldParent->DetachChild(this, self);
        // A parent that is itself being destroyed is not told.
        if (oldParent->IsAlive() && !oldParent->destroying) oldParent->NotifyChildrenChanged();
    } else if (scene) {
        auto& roots = scene->roots;
        auto it = std::find_if(roots.begin(), roots.end(), [this](auto& r) { return r.get() == this; });
        if (it != roots.end()) {
            self = std::move(*it);
            roots.erase(it);
        }
    }
    // Handed over instead of freed here, because this method and the hooks' callers may still be
    // using the node.
    if (self) World::Main().Bury(std::move(self));
}

void Node::SetLocalPosition(Vec3 p) {
    localPosition = p;
    MarkTransformDirty();
}

void Node::SetLocalRotation(Quat q) {
    localRotation = q;
    MarkTransformDirty();
}

void Node::SetLocalScale(Vec3 s) {
    localScale = s;
    MarkTransformDirty();
}

void Node::MarkTransformDirty() {
    worldDirty = true;
    inverseDirty = true;
    transformVersion = ++transformClock;
    // Goes on even into children already dirty, since their version must move as well.
    for (auto& child : children) child->MarkTransformDirty();
}

const Mat4& Node::ComputeLocalToWorld() const {
    // The local placement's axes (rotation times scale) and position, composed with the parent's placement
    // directly: far less work than multiplying out the three matrices, which counts with thousands of moving
    // sprites. Most nodes are not turned. The result is written straight into place, component by component: built
    // in a temporary and copied, the narrow stores and wide reads made the processor wait on each column.
    Vec3 axes[3] = {{localScale.x, 0, 0}, {0, localScale.y, 0}, {0, 0, localScale.z}};
    if (localRotation != Quat(1, 0, 0, 0)) {
        const glm::mat3 turn = glm::mat3_cast(localRotation);
        // Scales each column of the rotation, which equals rotation times scale.
        for (int axis = 0; axis < 3; ++axis) axes[axis] = turn[axis] * localScale[axis];
    }
    if (!parent) {
        for (int axis = 0; axis < 3; ++axis) localToWorld[axis] = Vec4(axes[axis], 0);
        localToWorld[3] = Vec4(localPosition, 1);
    } else {
        // Whole columns at a time: each is stored as one, as readers load it.
        const Mat4& outer = parent->LocalToWorld();
        for (int axis = 0; axis < 3; ++axis)
            localToWorld[axis] = outer[0] * axes[axis].x + outer[1] * axes[axis].y + outer[2] * axes[axis].z;
        // The parent's axes carry the offset and its position is added: local x 3 under a parent
        // at x 10 with scale 2 lands at 16.
        localToWorld[3] =
            outer[0] * localPosition.x + outer[1] * localPosition.y + outer[2] * localPosition.z + outer[3];
    }
    worldDirty = false;
    return localToWorld;
}

const Mat4& Node::WorldToLocal() const {
    // The inverse has a flag of its own because reading LocalToWorld clears only `worldDirty`.
    if (worldDirty || inverseDirty) {
        worldToLocal = glm::inverse(LocalToWorld());
        inverseDirty = false;
    }
    return worldToLocal;
}

void Node::SetWorldPosition(Vec3 p) { SetLocalPosition(parent ? Vec3(parent->WorldToLocal() * Vec4(p, 1)) : p); }

Quat Node::WorldRotation() const { return parent ? parent->WorldRotation() * localRotation : localRotation; }

// Takes the parent's turn off first: world 90 degrees under a parent turned 30 about the same axis
// stores 60.
void Node::SetWorldRotation(Quat q) { SetLocalRotation(parent ? glm::inverse(parent->WorldRotation()) * q : q); }

// Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), an unscaled child
// reports (2, 1, 1) however it is turned.
Vec3 Node::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

void Node::NotifyParentChanged() {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Components not yet created are left out, so OnCreate stays the first hook they see.
        if (c->created && !c->destroying) Guard("OnParentChanged", [c] { c->OnParentChanged(); });
    }
}

void Node::NotifyChildrenChanged() {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->created && !c->destroying) Guard("OnChildrenChanged", [c] { c->OnChildrenChanged(); });
    }
}

}  // namespace Engine
