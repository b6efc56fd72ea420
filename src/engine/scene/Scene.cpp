#include "engine/scene/Scene.h"

#include "engine/scene/SceneAdmission.h"
#include "engine/scene/World.h"

namespace Engine {

Scene::~Scene() = default;

Node* Scene::CreateRoot(std::string nodeName) {
    // A root made by a hook of this scene's teardown would be freed with it without ever being destroyed.
    CheckSceneAdmission(nullptr, this, nodeName);
    auto node = std::make_unique<Node>(std::move(nodeName));
    Node* raw = node.get();
    raw->scene = this;
    roots.push_back(std::move(node));
    raw->UpdateActiveInHierarchy(true);
    return raw;
}

Node* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() == first && !root->IsDestroying()) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

}  // namespace Engine
