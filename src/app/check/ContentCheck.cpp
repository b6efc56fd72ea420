#include "app/check/ContentCheck.h"

#include <exception>

#include "app/Game.h"
#include "app/check/LegacyModeCheck.h"
#include "app/check/ScrollCheck.h"
#include "app/check/TextKeyCheck.h"
#include "app/check/WiringCheck.h"
#include "base/Describe.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "quests/quests/QuestChainCheck.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

ContentCheck::ContentCheck(Engine::Assets& assets, Report report) : assets(assets), report(std::move(report)) {}

// A fault found again through another file (a broken table that each scene looks up) is told once.
void ContentCheck::Tell(const std::string& message) {
    if (told.insert(message).second) report(message);
}

template <typename F>
void ContentCheck::Check(F&& load) {
    try {
        load();
    } catch (const std::exception& e) {
        Tell(e.what());
    }
}

int ContentCheck::Run() {
    const auto tell = [this](const std::string& message) { Tell(message); };
    TextKeyCheck texts(assets, tell);
    WiringCheck wiring(assets, tell);
    int checked = texts.CheckTables();
    for (const auto& file : assets.List("prefabs", ".json")) {
        std::string path = file.substr(std::string("prefabs/").size());
        path.resize(path.size() - 5);
        Check([&] {
            const Engine::Node& prefab = assets.Prefab(path);
            texts.CheckLabels(prefab, file);
            CheckLegacyModeLists(prefab, file, tell);
            CheckScrollAxes(prefab, file, tell);
        });
        ++checked;
    }
    for (const auto& folder : {"settings", "tables", "data", "anim"}) {
        for (const auto& file : assets.List(folder, ".json")) {
            std::string path = file.substr(0, file.size() - 5);
            Check([&] { assets.Load(path, Engine::Asset::StaticType()); });
            ++checked;
        }
    }
    // Sounds are decoded only when first played, so here each one is decoded whole.
    for (const auto& file : assets.List("sounds", ".ogg")) {
        Check([&] { Engine::AudioClip::Load(file.substr(0, file.size() - 4))->Verify(); });
        ++checked;
    }
    // The fonts' glyph fields must have been made from the very font files beside them.
    for (const auto& file : assets.List("fonts", ".glyphs")) {
        Check([&] {
            const std::string font = file.substr(0, file.size() - 7) + ".ttf";
            const auto fontPath = assets.Locate(font);
            if (!fontPath) throw std::runtime_error(fmt::format("{}: there is no {} beside it", file, font));
            Engine::Font::Load(fontPath->string())->LoadFields(*assets.Locate(file));
        });
        ++checked;
    }
    // Loads the registry and builds its table, which reports two assets of one class.
    const std::vector<Engine::Ref<Engine::Asset>>* all = nullptr;
    Check([&] {
        all = DataManager::AllAssets();
        DataManager::Get(Engine::Asset::StaticType());
    });
    // With every table loaded, names that lead from one table into another can be followed.
    if (all) {
        for (const auto& asset : *all) {
            if (!asset) continue;
            Check([&] {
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
        Check([&] {
            std::vector<QuestManager*> services;
            assets.Prefab(path).GetComponentsInChildren(services, true);
            for (const QuestManager* service : services)
                for (const std::string& fault : QuestChainCheck::Faults(*service))
                    Tell(file + ": QuestGroups." + fault);
        });
    }
    Check([&] { wiring.CheckPlayer(Game::PersistentPrefabs.back()); });
    Check([&] { wiring.CheckPersistent(Game::PersistentPrefabs); });
    for (const auto& file : assets.List("scenes", ".json")) {
        std::string name = file.substr(std::string("scenes/").size());
        name.resize(name.size() - 5);
        Check([&] {
            auto& scene = Engine::World::Main().CreateScene(name);
            Engine::LoadContext context(file);
            Engine::SceneLoader::BuildInto(scene, assets.ReadJson(file), context);
            context.ThrowIfErrors();
            std::vector<const Engine::Node*> roots;
            for (const auto& root : scene.Roots()) {
                texts.CheckLabels(*root, file);
                CheckLegacyModeLists(*root, file, tell);
                CheckScrollAxes(*root, file, tell);
                roots.push_back(root.get());
            }
            wiring.CheckScene(roots, file, name == Game::GameScene);
        });
        ++checked;
    }
    Engine::World::Main().Clear();
    return checked;
}

}  // namespace Dravik
