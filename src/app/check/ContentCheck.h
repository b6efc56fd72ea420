#pragma once
// The content check: every scene, prefab and data asset that the game loads, loaded with the game's own loader.
#include <functional>
#include <set>
#include <string>

namespace Engine {
class Assets;
}  // namespace Engine

namespace Dravik {

/// Loads everything under the store's roots as the game would and reports each fault once through `report`
/// ("file: field: message"): files that do not load, dangling names between tables, text keys, quest chains, and
/// the wiring of stored components and one-of-a-kind objects (`WiringCheck`). A file that does not load is
/// reported and the check goes on with the others. Scenes are built into the main world, which it clears at the
/// end; it needs an application, as the scenes' components wake while they load.
class ContentCheck {
public:
    using Report = std::function<void(const std::string& message)>;

    ContentCheck(Engine::Assets& assets, Report report);
    /// Runs every part; returns how many files it checked.
    int Run();

private:
    void Tell(const std::string& message);
    template <typename F>
    void Check(F&& load);

    Engine::Assets& assets;
    Report report;
    std::set<std::string> told;
};

}  // namespace Dravik
