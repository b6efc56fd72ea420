/*
 * Writes small content folders to disk and checks how the sorting layer list is read from them,
 * how scene components resolve layer names against it, and what is reported when either is wrong.
 * A case calls UseContent to point the shared asset store at a fresh folder, then loads a scene or
 * looks the list up through SortingLayers::Main(). The world, the store and the list are shared by
 * the whole process, so TearDown has to put them back. Scene mistakes surface as a ContentError,
 * while a broken table is logged and leaves the list with Default alone.
 */
#include "engine/render/sorting/SortingLayers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

// Each case gets a content folder of its own: the list is read again whenever the store's roots change.
class SortingLayersTest : public ::testing::Test {
protected:
    // The last lookup runs after the roots are emptied, so the shared list is read again without
    // this case's table before its folder is deleted.
    void TearDown() override {
        World::Main().Clear();
        Assets::Main().Clear();
        Assets::Main().SetRoots({});
        SortingLayers::Main();
        std::filesystem::remove_all(base);
    }
    // Each call makes a new numbered folder, so a second call within one case also changes the
    // roots and forces a new read of the list. An empty table string writes no table at all, which
    // is different from writing an empty file.
    void UseContent(const std::string& table) {
        Assets::Main().Clear();
        root = base / std::to_string(++folders);
        std::filesystem::create_directories(root / "settings");
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "atlases");
        // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
        // closed before the roots are set.
        std::ofstream(root / "atlases/t.json")
            << R"({"name": "t", "size": [4, 4], "sprites": {"dot": {"rect": [0, 0, 4, 4]}}})";
        if (!table.empty()) std::ofstream(root / "settings/SortingLayers.json") << table;
        Assets::Main().SetRoots({root});
    }
    // Needs UseContent first, which creates the scenes folder. A scene that loads gives an empty
    // string, in which no expected message can be found, so an unexpected success fails the
    // caller's check too.
    std::string LoadError(const std::string& sceneText) {
        std::ofstream(root / "scenes/bad.json") << sceneText;
        try {
            SceneManager::Load("bad");
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }

    // The process id keeps test processes running side by side out of each other's folders.
    std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("mendwick-sorting-layers-" + std::to_string(::getpid()));
    std::filesystem::path root;
    int folders = 0;
};

}  // namespace

TEST_F(SortingLayersTest, TheTableOrdersTheLayersThatContentNames) {
    UseContent(R"(// back first
        {"class": "SortingLayerTable", "layers": ["Ground", "Default", "Effects"]})");
    EXPECT_EQ(SortingLayers::Main().Names(), (std::vector<std::string>{"Ground", "Default", "Effects"}));
    std::ofstream(root / "scenes/town.json") << R"({"objects": [
        {"name": "Tree", "SortingGroup": {"sortingLayer": "Ground", "sortingOrder": 2},
         "children": [{"name": "Sparkle", "SpriteRenderer": {"sprite": "t/dot", "sortingLayer": "Effects"}}]}
    ]})";
    Scene& scene = SceneManager::Load("town");
    const SortingLayers& layers = SortingLayers::Main();
    const auto* group = scene.Find("Tree")->GetComponent<SortingGroup>();
    const auto* sprite = scene.Find("Tree")->Find("Sparkle")->GetComponent<SpriteRenderer>();
    // The layer in a key is the position in the table, counted from the back: Ground is 0, Default
    // 1, Effects 2.
    EXPECT_EQ(group->Key(layers).layer, 0);
    EXPECT_EQ(group->Key(layers).order, 2);
    EXPECT_EQ(sprite->SortingLayer(), "Effects");
    // Sparkle sits below a node with a SortingGroup on Ground, yet its own key still carries its
    // own layer.
    EXPECT_EQ(sprite->Key(layers).layer, 2);

    UseContent("");
    EXPECT_EQ(SortingLayers::Main().Names(), std::vector<std::string>{"Default"}) << "no table: Default alone";
}

TEST_F(SortingLayersTest, AnUnknownLayerOrABrokenTableNamesTheFileAndTheField) {
    // Errors are matched as substrings, so a row may give just the part that matters to it. The
    // last row has no table, which leaves Default as the one known layer and makes Ground unknown.
    const struct {
        const char* table;
        const char* scene;
        const char* error;
    } cases[] = {
        {R"({"class": "SortingLayerTable", "layers": ["Ground"]})",
         R"({"objects": [{"name": "A", "SpriteRenderer": {"sprite": "t/dot", "sortingLayer": "Top"}}]})",
         "scenes/bad.json: objects[0].SpriteRenderer.sortingLayer: no sorting layer \"Top\" in "
         "settings/SortingLayers.json"},
        {R"({"class": "SortingLayerTable", "layers": ["Ground"]})",
         R"({"objects": [{"name": "A", "SortingGroup": {"sortingLayer": 3}}]})",
         "objects[0].SortingGroup.sortingLayer: expected the name of a sorting layer"},
        {"", R"({"objects": [{"name": "A", "SortingGroup": {"sortingLayer": "Ground"}}]})",
         "objects[0].SortingGroup.sortingLayer: no sorting layer \"Ground\""},
    };
    for (const auto& c : cases) {
        UseContent(c.table);
        const std::string error = LoadError(c.scene);
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    }

    const struct {
        const char* table;
        const char* error;
    } broken[] = {
        {R"({"class": "SortingLayerTable", "layers": ["Ground", "Top", "Ground"]})",
         "settings/SortingLayers.json: layers[2]: \"Ground\" is named twice"},
        {R"({"class": "SortingLayerTable", "layers": ["", "Top"]})",
         "settings/SortingLayers.json: layers[0]: a sorting layer needs a name"},
        {R"({"class": "SortingLayerTable"})", "settings/SortingLayers.json: \"layers\" is required"},
        {R"({"class": "SortingLayerTable", "layers": []})",
         "settings/SortingLayers.json: layers: lists no sorting layer"},
    };
    std::vector<std::string> logged;
    // Keeps whatever is not Info, so a stray warning would also upset the count of one below.
    const int sink = Log::AddSink([&logged](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) logged.emplace_back(text);
    });
    // Sinks still receive messages while the log is quiet; the check on logged relies on that.
    Log::SetQuiet(true);
    for (const auto& c : broken) {
        logged.clear();
        UseContent(c.table);
        EXPECT_EQ(SortingLayers::Main().Names(), std::vector<std::string>{"Default"}) << c.table;
        // A second lookup with the same roots must reuse the fallback list rather than read and
        // report the broken table again.
        SortingLayers::Main();
        ASSERT_EQ(logged.size(), 1u) << c.table << ": logged once, not at every lookup";
        EXPECT_NE(logged[0].find(c.error), std::string::npos) << "got: " << logged[0];
    }
    Log::SetQuiet(false);
    Log::RemoveSink(sink);
}
