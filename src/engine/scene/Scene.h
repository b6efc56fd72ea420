#pragma once
// A loaded scene: a name and its root nodes. Scenes are owned by the World.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {

class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name; }
    /// Creates a root node; it is active at once, so components added to it wake as they are added.
    Node* CreateRoot(std::string nodeName);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }
    /// Finds a node by path from the roots: "Canvas/Hud/Play".
    Node* Find(std::string_view path) const;
    bool IsLoaded() const { return loaded; }

    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& root : roots) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& root : roots) root->GetComponentsInChildren<T>(out, includeInactive);
    }

private:
    friend class Node;
    friend class World;
    friend class SceneLoader;
    friend class SceneBuild;
    std::string name;
    std::vector<std::unique_ptr<Node>> roots;
    bool loaded = true;
};

}  // namespace Engine
