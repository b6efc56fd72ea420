// The content check: loads every scene, prefab and data asset with the game's own loader and lists every error
// with its file and field. Exit status 1 when anything is wrong.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "app/check/LegacyModeCheck.h"
#include "app/check/TextKeyCheck.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "core/config/DataManager.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "quests/quests/QuestChainCheck.h"
#include "quests/quests/QuestManager.h"

namespace {

int errors = 0;

template <typename F>
void Check(const std::string& what, F&& load) {
    try {
        load();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        ++errors;
    }
    (void)what;
}

}  // namespace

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
    // Errors logged while loading count as failures too.
    Engine::Log::AddSink([](Engine::LogLevel level, std::string_view) {
        if (level == Engine::LogLevel::Error || level == Engine::LogLevel::Exception) ++errors;
    });

    const auto report = [](const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        ++errors;
    };
    Dravik::TextKeyCheck texts(assets, report);
    int checked = texts.CheckTables();
    for (const auto& file : assets.List("prefabs", ".json")) {
        std::string path = file.substr(std::string("prefabs/").size());
        path.resize(path.size() - 5);
        Check(file, [&] {
            const Engine::Node& prefab = assets.Prefab(path);
            texts.CheckLabels(prefab, file);
            Dravik::CheckLegacyModeLists(prefab, file, report);
        });
        ++checked;
    }
    for (const auto& folder : {"settings", "tables", "data", "anim"}) {
        for (const auto& file : assets.List(folder, ".json")) {
            std::string path = file.substr(0, file.size() - 5);
            Check(file, [&] { assets.Load(path, Engine::Asset::StaticType()); });
            ++checked;
        }
    }
    // Sounds are decoded only when first played, so here each one is decoded whole.
    for (const auto& file : assets.List("sounds", ".ogg")) {
        Check(file, [&] { Engine::AudioClip::Load(file.substr(0, file.size() - 4))->Verify(); });
        ++checked;
    }
    // Builds the registry's table, which reports two assets of one class.
    Check("settings/DataManager.json", [] { Dravik::DataManager::Get(Engine::Asset::StaticType()); });
    // With every table loaded, names that lead from one table into another can be followed.
    if (const auto* all = Dravik::DataManager::AllAssets()) {
        for (const auto& asset : *all) {
            if (!asset) continue;
            Check(asset->Path(), [&] {
                Engine::LoadContext context(asset->Path() + ".json");
                asset->CheckReferences(context);
                context.ThrowIfErrors();
            });
            texts.CheckTable(*asset);
        }
    }
    // The quest services' chains name quests of the table, so they are followed once the tables are in.
    for (const auto& file : assets.List("prefabs", ".json")) {
        std::string path = file.substr(std::string("prefabs/").size());
        path.resize(path.size() - 5);
        Check(file, [&] {
            std::vector<Dravik::QuestManager*> services;
            assets.Prefab(path).GetComponentsInChildren(services, true);
            for (const Dravik::QuestManager* service : services)
                for (const std::string& fault : Dravik::QuestChainCheck::Faults(*service)) {
                    std::fprintf(stderr, "%s: QuestGroups.%s\n", file.c_str(), fault.c_str());
                    ++errors;
                }
        });
    }
    for (const auto& file : assets.List("scenes", ".json")) {
        std::string name = file.substr(std::string("scenes/").size());
        name.resize(name.size() - 5);
        Check(file, [&] {
            auto& scene = Engine::World::Main().CreateScene(name);
            Engine::LoadContext context(file);
            Engine::SceneLoader::BuildInto(scene, assets.ReadJson(file), context);
            context.ThrowIfErrors();
            for (const auto& root : scene.Roots()) {
                texts.CheckLabels(*root, file);
                Dravik::CheckLegacyModeLists(*root, file, report);
            }
        });
        ++checked;
    }
    Engine::World::Main().Clear();
    std::printf("content check: %d files, %d errors\n", checked, errors);
    return errors == 0 ? 0 : 1;
}
