// The game: `mendwick [--data-dir DIR] [--size WxH] [--scene NAME] [--frames N] [--link URL]`.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/Game.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "network/Invitations.h"
#include "platform/Memory.h"
#include "platform/services/Alert.h"

int main(int argc, char** argv) {
    Engine::ReserveHeap(Dravik::Game::HeapReserve);
    CLI::App cli{"Mendwick: merge, build and decorate a storm-battered town."};
    std::string dataDir, size, scene = "loading", link;
    bool verbose = false;
    // Zero stands for no limit. The option refuses zero and negative numbers, so this value means
    // that it was not given.
    int frames = 0;
    cli.add_option("--data-dir", dataDir, "Keep the save and settings in this folder");
    cli.add_option("--size", size, "Window size, WIDTHxHEIGHT");
    cli.add_option("--scene", scene, "Start in this scene");
    cli.add_option("--frames", frames, "Quit after this many frames, to check that the game starts")
        ->check(CLI::PositiveNumber);
    cli.add_option("--link", link, "Open the game with an invitation link, as the phone's link service does");
    cli.add_flag("--verbose", verbose, "Log informational lines too");
    cli.set_version_flag("--version", std::string("mendwick ") + MENDWICK_VERSION);
    CLI11_PARSE(cli, argc, argv);
    Engine::Log::SetVerbose(verbose);

    Engine::ApplicationOptions options;
    if (!size.empty()) {
        int w = 0, h = 0;
        // Both numbers must be read: "540x960" gives two, "540" gives one and is refused. The
        // bounds 64 and 16384 are themselves allowed.
        if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384) {
            std::fprintf(stderr, "mendwick: --size takes WIDTHxHEIGHT, such as 540x960\n");
            return 2;
        }
        options.window.size = Engine::IVec2(w, h);
    }
    Engine::Application application(options);
    Engine::Application::QuitOnSignals();
    Dravik::GameOptions game;
    game.dataDir = dataDir;
    game.firstScene = scene;
    Dravik::Game::Prepare(game);
    std::string error;
    // Prepare comes before the window opens, so a failure here has to stop the game again before
    // leaving.
    if (!application.Open(error)) {
        std::fprintf(stderr, "mendwick: %s\n", error.c_str());
        Dravik::Game::Stop();
        return 1;
    }
    if (!Dravik::Game::Start(application, game, error)) {
        Engine::Alert::Show("Mendwick could not start", error);
        return 1;
    }
    // Handled once the game listens for links and its server has introduced the player.
    if (!link.empty()) Dravik::Invitations::OpenLink(link);
    int status = 0;
    if (frames > 0) {
        // A request to quit ends the loop before the count is reached. Run is not used on this
        // path, so Shutdown is called here, and the status stays 0.
        for (int frame = 0; frame < frames && !application.QuitRequested(); ++frame) application.Frame();
        application.Shutdown();
    } else {
        status = application.Run();
    }
    // Runs while the application still exists, as that local object is destroyed only when main
    // returns.
    Dravik::Game::End();
    return status;
}
