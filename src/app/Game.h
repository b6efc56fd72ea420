#pragma once
// Starts the game on an application: finds the content, runs the initialisers in their order and loads the first
// scene. Shared by the game and the playtest driver, so that both start the same way.
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Application.h"

namespace Engine {
class Preferences;
}

namespace Dravik {

struct GameOptions {
    std::filesystem::path dataDir;
    std::string firstScene = "gallery";
};

class Game {
public:
    /// The prefabs made once before the first scene, in this order, which live for the whole run: prices and the
    /// regenerating items, the outside services, the device owner's player.
    static constexpr std::array<std::string_view, 3> PersistentPrefabs = {"economy", "services", "player"};
    /// The scene the game plays in, which the loading screen opens.
    static constexpr std::string_view GameScene = "town";
    /// The heap reserved before anything else loads (Engine::ReserveHeap): about what the town and the board use.
    static constexpr size_t HeapReserve = size_t(128) << 20;

    /// Finds the content and begins to read the settings on a thread of their own, so that they load while the
    /// window opens: neither needs the other, and the two take about as long. Called once the application is made
    /// and before it opens, as the settings read its clock. Optional: Start prepares when nothing was, and waits
    /// for the settings.
    static void Prepare(const GameOptions& options);
    /// False with a reason when the content is missing, a settings asset does not load or the first scene does not
    /// load; nothing is saved then.
    static bool Start(Engine::Application& application, const GameOptions& options, std::string& error);
    /// The device's settings store in the data folder, opened by Start; std::logic_error before that.
    static Engine::Preferences& Preferences();
    /// After the application has shut down (and saved), or when it did not open after Prepare: waits for settings
    /// still being read, closes the settings store and lets the data folder go, so that another copy may open it.
    /// Start may then be called again, as a new launch.
    static void Stop();
    /// The end of the process, after the application has shut down: destroys the scenes' objects, stops every
    /// routine, stops the game and releases the assets, while the window, the sound device and every static event
    /// and list that they leave as they go still exist. Nothing else destroys them.
    static void End();

private:
    /// Loads the configuration assets and the language settings; the file and field of the first one that does not
    /// load, or what else stopped them, empty when all do.
    static std::string LoadSettings();
    /// Waits for the settings that Prepare began to read; false with the reason when they did not load.
    static bool SettingsLoaded(std::string& error);
    /// Before the first scene: the persistent object with the game clock and the call queue.
    static void StartCoreRuntime();
};

}  // namespace Dravik
