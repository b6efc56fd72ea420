#pragma once
// The game's own content for tests of the game's behaviour: the shipped folders as asset roots, their settings, and
// the device owner's player made from the prefab "player" as the game makes it at start-up, so that a child missing,
// misnamed or doubled in the shipped player shows in these tests too.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "platform/Files.h"
#include "player/Player.h"

namespace PlayerTesting {

/// The shipped content as the asset roots, behind the test's own folders in `first`, whose files stand in for the
/// shipped files of the same path; the settings are read again from them.
inline void UseShippedContent(const std::vector<std::filesystem::path>& first = {}) {
    std::vector<std::filesystem::path> roots = first;
    for (const auto& root : Engine::ContentFolders()) roots.push_back(root);
    Engine::Assets::Main().Clear();
    Engine::Assets::Main().SetRoots(roots);
    Dravik::DataManager::Reset();
}

/// The shipped player in the group "Players" of `scene`, asleep: a test may change its children first, then wakes
/// it with `Wake`. Throws when the prefab has no `Player`.
inline Dravik::Player& MakeShippedPlayer(Engine::Scene& scene) {
    Engine::Node* group = scene.CreateRoot("Players");
    group->SetActive(false);
    Engine::Node* node = Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("player"), group);
    auto* player = node ? node->GetComponent<Dravik::Player>() : nullptr;
    if (!player) throw std::runtime_error("the prefab player has no Player");
    return *player;
}

/// The component T on the child `name` of a shipped player; throws when the child or its T is not there.
template <typename T>
T& ShippedPart(Dravik::Player& player, const std::string& name) {
    for (const auto& child : player.GetNode().Children())
        if (child->Name() == name)
            if (T* part = child->GetComponent<T>()) return *part;
    throw std::runtime_error("the prefab player has no child " + name + " with its component");
}

/// Wakes a player made by `MakeShippedPlayer`; it loads on its first frame.
inline void Wake(Dravik::Player& player) {
    if (Engine::Node* group = player.GetNode().Parent()) group->SetActive(true);
}

}  // namespace PlayerTesting
