/*
 * Exercises the asset store on real files in a temporary folder: loading and releasing assets and
 * prefabs, checking asset paths in scene data, and parsing files ahead on worker threads. Each
 * fixture test starts with one recipe table and one prefab and adds whatever files it needs. The
 * store and the world are global, so the teardown empties both before the folder is deleted.
 * Released objects may live on until the frame ends, which is why tests step the world with
 * EndFrame before looking again.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/Describe.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/JsonPrefetch.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// An asset that counts how often one of its kind is disabled. The count is static, as it must
// outlast the assets themselves, and SetUp sets it back to zero.
class Recipe : public Asset {
    DESCRIBED(Recipe, Asset)

public:
    int count = 0;
    static inline int disabled = 0;

protected:
    void OnAssetDisabled() override { ++disabled; }
};

DESCRIBE(Recipe)
void Recipe::Describe(Type<Recipe>& type) { type.Field("count", &Recipe::count); }

// A component with a list of asset paths, there so that a scene file has a field whose entries are
// checked on loading.
class Unloader : public Component {
    DESCRIBED(Unloader, Component)

public:
    std::vector<AssetPath> assets;
};

DESCRIBE(Unloader)
void Unloader::Describe(Type<Unloader>& type) { type.Field("assets", &Unloader::assets); }

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        root = std::filesystem::temp_directory_path() / ("mendwick-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "prefabs");
        std::filesystem::create_directories(root / "tables");
        // The stream is a temporary, so the file is written and closed by the end of the statement
        // and can be read straight after.
        std::ofstream(root / "tables/bread.json") << R"({"class": "Recipe", "count": 3})";
        std::ofstream(root / "prefabs/card.json") << R"({"name": "Card", "children": [{"name": "Face"}]})";
        Assets::Main().SetRoots({root});
        Recipe::disabled = 0;
    }
    void TearDown() override {
        // The world goes first, so that no scene object is left holding an asset when the store is
        // cleared.
        World::Main().Clear();
        Assets::Main().Clear();
        Assets::Main().SetRoots({});
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

TEST_F(AssetsTest, AReleasedAssetIsGoneForItsHoldersAndLoadsAfreshOnTheNextRequest) {
    Ref<Recipe> held(Assets::Main().Load<Recipe>("tables/bread"));
    const uint64_t first = held->InstanceId();
    ASSERT_TRUE(Assets::Main().Release("tables/bread"));
    // The holder's reference empties at the release itself, without waiting for the frame to end.
    EXPECT_FALSE(held);
    EXPECT_EQ(Recipe::disabled, 1);
    EXPECT_EQ(Assets::Main().Find("tables/bread"), nullptr);
    // Nothing is left to release the second time, and rye was never loaded; both give false
    // instead of an error.
    EXPECT_FALSE(Assets::Main().Release("tables/bread"));
    EXPECT_FALSE(Assets::Main().Release("tables/rye"));

    World::Main().EndFrame();
    World::Main().EndFrame();
    Recipe* again = Assets::Main().Load<Recipe>("tables/bread");
    EXPECT_NE(again->InstanceId(), first);
    EXPECT_EQ(again->count, 3);
    // Clearing the store later disables only the asset it still holds.
    Assets::Main().Clear();
    // One from the release and one from this clearing. A third would mean that the released recipe
    // was disabled twice.
    EXPECT_EQ(Recipe::disabled, 2);
}

TEST_F(AssetsTest, AReleasedPrefabLeavesItsCopiesAloneAndIsReadAgainWhenNeeded) {
    // The copy needs a scene to live in, whereas the prefab's original belongs to the store.
    World::Main().CreateScene("table");
    Ref<Node> original(&Assets::Main().Prefab("card"));
    Ref<Node> copy(World::Main().Instantiate(*original));
    ASSERT_TRUE(Assets::Main().Release("prefabs/card"));
    // Still there until the frame ends: a copy may be being made from it.
    EXPECT_TRUE(original);
    World::Main().EndFrame();
    World::Main().EndFrame();
    EXPECT_FALSE(original);
    ASSERT_TRUE(copy);
    // The copy owns its children, so Face is still there after the original has gone.
    EXPECT_NE(copy->Find("Face"), nullptr);
    Node& reread = Assets::Main().Prefab("card");
    EXPECT_NE(reread.InstanceId(), copy->InstanceId());
    EXPECT_NE(reread.Find("Face"), nullptr);
    EXPECT_FALSE(Assets::Main().Release("prefabs/table"));
}

TEST_F(AssetsTest, AnAssetPathMustLeadToAnAssetOfTheFolders) {
    // Loading problems are gathered in the context instead of being thrown, so the helper returns
    // them along with whatever was built.
    const auto build = [](const std::string& assets) {
        const std::string json = R"({"name": "Screen", "Unloader": {"assets": )" + assets + "}}";
        LoadContext context("scenes/start.json");
        auto made = SceneLoader::BuildTemplate(*JsonValue::Parse(json)->TryObject(), context);
        return std::pair{std::move(made), context.Errors()};
    };
    const auto [good, none] = build(R"(["tables/bread", "prefabs/card"])");
    EXPECT_EQ(none, std::vector<std::string>{});
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->GetComponent<Unloader>()->assets.size(), 2u);

    const auto [bad, errors] = build(R"(["tables/bread", "tables/rye", 7])");
    // Two of the three entries fail: rye has no file and 7 isn't a path at all. Loading goes on
    // after the first failure, and its message names the scene file, the field and the path.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("scenes/start.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("assets"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("tables/rye"), std::string::npos) << errors[0];
}

TEST_F(AssetsTest, FilesParsedAheadReadAsTheFilesThemselvesAndOnlyOnce) {
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "prefabs/deck");
    std::ofstream(root / "scenes/table.json") << R"({"objects": [{"prefab": "deck/pile"}, {"prefab": "broken"}]})";
    std::ofstream(root / "prefabs/deck/pile.json")
        << R"({"name": "Pile", "children": [{"prefab": "card"}], "Stock": {"recipe": "tables/bread"}})";
    std::ofstream(root / "prefabs/broken.json") << R"({"name": )";
    const std::vector<std::string> files = {"scenes/table.json", "prefabs/deck/pile.json", "prefabs/card.json",
                                            "tables/bread.json"};
    std::vector<JsonObject> direct;
    // Read without any prefetch, these trees and the error text of the broken file are what the
    // prefetched reads are compared with.
    for (const std::string& file : files) direct.push_back(Assets::Main().ReadJson(file));
    std::string brokenError;
    try {
        Assets::Main().ReadJson("prefabs/broken.json");
    } catch (const ContentError& e) {
        brokenError = e.what();
    }
    ASSERT_FALSE(brokenError.empty());

    // Twice: once taken as soon as asked for (mostly before a worker got to it), once after the workers had time.
    for (const bool wait : {false, true}) {
        // Only the scene is asked for. The pile, the card, the bread and the broken prefab are
        // reached through the names inside the files.
        Assets::Main().Prefetch({"scenes/table.json"});
        EXPECT_TRUE(Assets::Main().Prefetching("scenes/"));
        if (wait) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The result must be the same whether a worker has finished the file or not, so no read
        // may depend on timing.
        for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(Assets::Main().ReadJson(files[i]), direct[i]) << files[i];
        EXPECT_FALSE(Assets::Main().Prefetching("scenes/"));
        try {
            // A parse failure on a worker must come out at the read that asks for the file, with
            // the same words as a direct read.
            Assets::Main().ReadJson("prefabs/broken.json");
            ADD_FAILURE() << "a broken file read";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.what(), brokenError);
        }
        // A tree is taken once: the next read is of the file as it is now.
        std::ofstream(root / "prefabs/card.json") << R"({"name": "Joker"})";
        EXPECT_EQ(*Assets::Main().ReadJson("prefabs/card.json").Find("name"), JsonValue("Joker"));
        // Puts the card back as it was, since the second round compares it with the first reading
        // again.
        std::ofstream(root / "prefabs/card.json") << R"({"name": "Card", "children": [{"name": "Face"}]})";
        Assets::Main().EndPrefetch();
    }

    // What nobody took goes with the end of the prefetch.
    Assets::Main().Prefetch({"tables/bread.json"});
    // Gives the workers time to parse the old count of 3, so that reading 4 afterwards proves the
    // parsed tree was dropped.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Assets::Main().EndPrefetch();
    std::ofstream(root / "tables/bread.json") << R"({"class": "Recipe", "count": 4})";
    EXPECT_EQ(*Assets::Main().ReadJson("tables/bread.json").Find("count"), JsonValue(4));
}

TEST_F(AssetsTest, FilesParsedAheadCountHowOftenTheyAreNamedOnceAllAreParsed) {
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "prefabs/deck");
    std::ofstream(root / "scenes/table.json")
        << R"({"objects": [{"prefab": "deck/pile"}, {"prefab": "deck/pile", "children": [{"prefab": "card"}]}]})";
    std::ofstream(root / "prefabs/deck/pile.json") << R"({"name": "Pile", "children": [{"prefab": "card"}]})";
    JsonPrefetch prefetch({root});
    prefetch.Add({"scenes/table.json"});
    std::optional<int> pile;
    // Mentions has no value until all files are parsed, so it is asked again every 5 milliseconds,
    // for about 5 seconds at most.
    for (int i = 0; i < 1000 && !pile; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        pile = prefetch.Mentions("prefabs/deck/pile.json");
    }
    ASSERT_TRUE(pile);
    EXPECT_EQ(*pile, 2);
    // Once in the scene and once in the pile's file, however often the pile is used.
    EXPECT_EQ(prefetch.Mentions("prefabs/card.json"), 2);
    // The scene was parsed too, but no file names a prefab called table, so the count is 0 and not
    // missing.
    EXPECT_EQ(prefetch.Mentions("prefabs/table.json"), 0);
}

}  // namespace
}  // namespace Engine
