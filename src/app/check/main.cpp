// The content check: loads every scene, prefab and data asset with the game's own loader and lists every error
// with its file and field. Exit status 1 when anything is wrong.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "app/check/ContentCheck.h"
#include "base/Log.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "platform/Clock.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
    CLI::App cli{"Checks Mendwick's content: every scene, prefab and data asset must load cleanly."};
    std::vector<std::string> roots;
    cli.add_option("roots", roots, "Content folders (default: the game's own)");
    CLI11_PARSE(cli, argc, argv);

    std::vector<std::filesystem::path> folders;
    try {
        if (roots.empty()) {
            folders = Engine::ContentFolders();
        } else {
            folders.assign(roots.begin(), roots.end());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mendwick-content-check: %s\n", e.what());
        return 1;
    }
    auto& assets = Engine::Assets::Main();
    assets.SetRoots(folders);
    // Scenes wake as they load, as in the game: their components find an application, on a clock that stands
    // still, and a sound device that plays nothing.
    setenv("ALSOFT_DRIVERS", "null", 0);
    Engine::SteppedClock clock;
    Engine::Application application({.headless = true, .clock = &clock});
    int errors = 0;
    // Errors logged while loading count as failures too.
    Engine::Log::AddSink([&errors](Engine::LogLevel level, std::string_view) {
        if (level == Engine::LogLevel::Error || level == Engine::LogLevel::Exception) ++errors;
    });
    int checked = 0;
    try {
        Dravik::ContentCheck check(assets, [&errors](const std::string& message) {
            std::fprintf(stderr, "%s\n", message.c_str());
            ++errors;
        });
        checked = check.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mendwick-content-check: %s\n", e.what());
        ++errors;
    }
    std::printf("content check: %d files, %d errors\n", checked, errors);
    return errors == 0 ? 0 : 1;
}
