/*
 * Checks the registry of settings assets against JSON files written by each test. The first lookup
 * loads settings/DataManager, which lists other assets by path; later lookups find those by class,
 * and the accessors of General and IconManager depend on the same registry. Loading is lazy, so a
 * file has to be written before the lookup that needs it. The last test leaves the temporary
 * folder and reads the shipped content instead.
 */
#include "core/config/DataManager.h"

#include "ConfigFixture.h"
#include "base/Describe.h"
#include "core/config/General.h"
#include "core/config/IconManager.h"
#include "platform/Files.h"
#include "platform/services/AppInfo.h"

namespace Dravik {
namespace {

using Testing::ConfigFixture;
using DataManagerTest = ConfigFixture;

TEST_F(DataManagerTest, FindsAssetsByTheirExactClassOnly) {
    // The null in the list must be skipped without an error.
    Write("settings/DataManager.json", R"({"class": "DataManager", "allAssets": ["settings/General", null]})");
    Write("settings/General.json", R"({"class": "General", "doubleSpaceSymbol": "."})");
    // Asking for the base class finds nothing although a General is registered, because the class
    // has to match exactly.
    EXPECT_EQ(DataManager::Get(Engine::Asset::StaticType()), nullptr);
    ASSERT_NE(DataManager::Get<General>(), nullptr);
    EXPECT_EQ(General::DoubleSpaceSymbol(), ".");
    // The JSON leaves this field out, so the default from the class shows through.
    EXPECT_EQ(General::DoubleShortenMinValue(), 1000000);
    EXPECT_EQ(DataManager::Bundles(), nullptr);
}

TEST_F(DataManagerTest, WithoutARegistryEveryLookupIsNullAndRetried) {
    EXPECT_EQ(DataManager::Instance(), nullptr);
    EXPECT_EQ(General::Instance(), nullptr);
    // Instance answers null without a registry, but a value accessor has nothing to read from and
    // throws.
    EXPECT_THROW(General::DoubleSpaceSymbol(), std::runtime_error);
    // The null answers were not remembered.
    Write("settings/DataManager.json", R"({"class": "DataManager", "allAssets": ["settings/General"]})");
    Write("settings/General.json", R"({"class": "General"})");
    EXPECT_NE(General::Instance(), nullptr);
}

TEST_F(DataManagerTest, EnablingAnotherRegistryReplacesTheTable) {
    Write("settings/DataManager.json", R"({"class": "DataManager", "allAssets": ["settings/General"]})");
    Write("settings/General.json", R"({"class": "General"})");
    Write("other/Registry.json", R"({"class": "DataManager", "allAssets": ["other/Icons"]})");
    Write("other/Icons.json", R"({"class": "IconManager"})");
    ASSERT_NE(DataManager::Get<General>(), nullptr);
    EXPECT_EQ(IconManager::Instance(), nullptr);
    // Loading a second registry is enough to make it the current one. It lists only the icons, so
    // General is no longer found.
    Engine::Assets::Main().Load<DataManager>("other/Registry");
    EXPECT_EQ(DataManager::Get<General>(), nullptr);
    EXPECT_NE(IconManager::Instance(), nullptr);
}

TEST_F(DataManagerTest, TwoAssetsOfOneClassAreAContentError) {
    Write("settings/DataManager.json",
          R"({"class": "DataManager", "allAssets": ["settings/General", "settings/Second"]})");
    Write("settings/General.json", R"({"class": "General"})");
    Write("settings/Second.json", R"({"class": "General"})");
    try {
        DataManager::Get<General>();
        FAIL() << "no error";
    } catch (const Engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("settings/Second"), std::string::npos) << e.what();
    }
    // The asset listed before the duplicate stays reachable.
    EXPECT_NE(DataManager::Get<General>(), nullptr);
}

TEST_F(DataManagerTest, IconTableFindsIdsAndRefusesRepeatedOnes) {
    IconManager::Dict icons;
    icons.keys = {1, 21};
    icons.values = {Engine::SpriteHandle("items/a"), Engine::SpriteHandle("items/b")};
    // Keys and values are paired by position: storage is 21, the second key, so it gets the second
    // sprite. An id without a key gives an empty handle.
    EXPECT_EQ(icons.Get(Icons::storage).Path(), "items/b");
    EXPECT_TRUE(icons.Get(Icons::wip).Empty());
    const struct {
        const char* table;
        const char* error;
    } cases[] = {
        {R"({"icons": {"keys": [1, 1], "values": [null, null]}})", "icons.keys[1]: the id 1 is listed twice"},
        {R"({"icons": {"keys": [1, 2], "values": [null]}})", "icons.keys[1]: no sprite in values for the id 2"},
    };
    for (const auto& c : cases) {
        // The + 1 skips the table's opening brace, so its fields continue the object begun by the
        // class prefix.
        Write("settings/BadIcons.json", std::string(R"({"class": "IconManager", )") + (c.table + 1));
        try {
            Engine::Assets::Main().Load("settings/BadIcons", IconManager::StaticType());
            ADD_FAILURE() << "no error for " << c.table;
        } catch (const Engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        // Both cases use the same path, so the store is emptied before the next one is written and
        // loaded.
        Engine::Assets::Main().Clear();
    }
}

TEST_F(DataManagerTest, ShippedContentHasItsRegistryIconsAndBundle) {
    Engine::Assets::Main().SetRoots(Engine::ContentFolders(Engine::ExecutablePath()));
    ASSERT_NE(General::Instance(), nullptr);
    for (int icon : {1, 2, 3, 4, 14, 15, 16, 18, 19, 20, 21}) EXPECT_FALSE(IconManager::Get(icon).Empty()) << icon;
    ASSERT_NE(BundleManager::CurrentBundle(), nullptr);
    EXPECT_EQ(BundleManager::CurrentBundle()->Platform, PlatformType::ANDROID);
    EXPECT_EQ(CurrentBundle::PlatformName(), "Google Play");
}

}  // namespace
}  // namespace Dravik
