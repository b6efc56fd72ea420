#pragma once
// The content check's part for what code finds in content by name or by a static lookup: the stored components on
// the device owner's player and the one-of-a-kind objects of the persistent prefabs and the scenes.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Assets;
class Node;
}  // namespace Engine

namespace Dravik {

/// Reports through `report` ("file: field: message") a stored-component class that the player prefab lacks, holds
/// twice or holds in a child of another name than the one the player looks in (the player would make a second,
/// empty one and save it over the first), two classes with one section or child name, and a one-of-a-kind object
/// (the statistics service, the window root, the vignette, ...) that the persistent prefabs or the game's scene
/// lack, or that two objects would answer.
class WiringCheck {
public:
    using Report = std::function<void(const std::string& message)>;

    WiringCheck(Engine::Assets& assets, Report report);
    /// The player prefab ("player"), which must hold every stored component exactly once.
    void CheckPlayer(std::string_view prefab);
    /// The prefabs made before the first scene, which must hold the objects that live for the whole run.
    void CheckPersistent(std::span<const std::string_view> prefabs);
    /// A scene's root objects, loaded from `file`, together with the persistent ones; `isGameScene` for the scene
    /// the game plays in, which must hold the objects of the interface and the town.
    void CheckScene(const std::vector<const Engine::Node*>& roots, std::string_view file, bool isGameScene);

private:
    struct Holders;
    Engine::Assets& assets;
    Report report;
    // Per lookup of the table, the objects of the persistent prefabs that answer it, as "file: path".
    std::vector<std::vector<std::string>> persistent;
};

}  // namespace Dravik
