/*
 * Loads small flower tables from JSON files and checks what the database builds from them: entries
 * by id and name, settings inherited from folders, categories, paths and error messages. Load
 * writes the text to a temporary folder that serves as the only asset root, then reads it through
 * the shared asset store. Most tests use one table, so its ids, nesting, hidden folder and unused
 * id are what the expected numbers rest on.
 */
#include "core_ext/database/Database.h"

#include <fstream>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "core_ext/database/TypedDatabase.h"
#include "engine/assets/Assets.h"

namespace Dravik {

class FlowerSettings : public DatabaseSettings {
    DESCRIBED(FlowerSettings, DatabaseSettings)

public:
    int32_t water = 0;
};

// Declared early because the entry's base template takes the table class as a parameter.
class FlowerDatabase;
class FlowerData : public TypedDatabaseEntry<FlowerDatabase, FlowerData, FlowerSettings> {
    DESCRIBED(FlowerData, DatabaseEntry)

public:
    void Init() override { ++inits; }
    // Counts calls to Init, to show that loading makes exactly one for each entry.
    int inits = 0;
    int32_t petals = 0;
};

class FlowerDatabase : public TypedDatabase<FlowerDatabase, FlowerData, FlowerSettings> {
    DESCRIBED(FlowerDatabase, Database)
};

DESCRIBE(FlowerSettings)
DESCRIBE(FlowerData)
DESCRIBE(FlowerDatabase)
void FlowerSettings::Describe(Engine::Type<FlowerSettings>& type) { type.Field("water", &FlowerSettings::water); }
void FlowerData::Describe(Engine::Type<FlowerData>& type) { type.Field("petals", &FlowerData::petals); }
void FlowerDatabase::Describe(Engine::Type<FlowerDatabase>&) {}

namespace {

// Garden (settings, Flowers) > Beds (settings, Herbs, hidden) > Corner; ids 0 to 5 with a gap at 3.
constexpr std::string_view kTable = R"({
  "class": "FlowerDatabase",
  "explorerName": "Flowers",
  "Categories": ["Flowers", "Herbs"],
  "entries": [ { "id": 4, "name": "weed" } ],
  "folders": [
    { "name": "Garden", "settings": { "Category": "Flowers", "water": 2 },
      "entries": [ { "id": 1, "name": "tulip", "petals": 6, "entries": [ { "id": 5, "name": "tulip_bud" } ] } ],
      "folders": [
        { "name": "Beds", "hidden": true, "settings": { "Category": "Herbs" },
          "folders": [ { "name": "Corner", "entries": [ { "id": 0, "name": "mint" } ] } ] }
      ] },
    { "name": "Shed", "entries": [ { "id": 2, "name": "rake" } ] }
  ]
})";

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is shared by the whole process and tests reuse the path tables/flowers, so it
        // is emptied before the root changes.
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({folder.Path()});
    }
    // Runs before the folder member is destroyed, so the store lets go of the tables while their
    // files still exist.
    void TearDown() override {
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({});
    }
    FlowerDatabase& Load(std::string_view text, std::string_view name = "flowers") {
        std::filesystem::create_directories(folder / "tables");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(folder / "tables" / fmt::format("{}.json", name)) << text;
        return *Engine::Assets::Main().Load<FlowerDatabase>(fmt::format("tables/{}", name));
    }
    Engine::Testing::TempFolder folder;
};

TEST_F(DatabaseTest, FindsEntriesByIdAndExactName) {
    FlowerDatabase& table = Load(kTable);
    EXPECT_EQ(table.Count(), 5u);
    // First follows the order of the file, not the ids: weed has id 4 but stands at the root,
    // while id 0 lies deepest.
    EXPECT_EQ(table.First()->Name(), "weed");
    EXPECT_EQ(table[0]->Name(), "mint");
    EXPECT_EQ(table[1]->petals, 6);
    // Below the range, the gap, one past the largest id and far beyond it: each gives null.
    for (int32_t id : {-1, 3, 6, 1000}) EXPECT_EQ(table[id], nullptr) << id;
    EXPECT_EQ(table["rake"]->ID(), 2);
    EXPECT_EQ(table["Rake"], nullptr);
    EXPECT_EQ(table[std::string_view()], nullptr);
    EXPECT_EQ(table.MaxID(), 5);
    EXPECT_EQ(table[5]->Parent(), nullptr);
    for (const FlowerData* entry : table.TypedEntries()) EXPECT_EQ(entry->inits, 1);
}

TEST_F(DatabaseTest, EntriesTakeTheSettingsOfTheNearestFolder) {
    FlowerDatabase& table = Load(kTable);
    FlowerSettings* garden = table.GetSettings("Garden");
    FlowerSettings* beds = table.GetSettings("Beds");
    ASSERT_TRUE(garden && beds);
    // The group lookup works before anyone has asked for the list of groups.
    ASSERT_NE(table[beds], nullptr);
    // Only mint, which lies in Corner. That folder has no settings, so the search goes up to Beds.
    EXPECT_EQ(table[beds]->size(), 1u);
    EXPECT_EQ(table[garden]->size(), 3u);  // tulip, its bud and mint of the deeper folder
    EXPECT_EQ(table[0]->Settings(), beds);
    EXPECT_EQ(table[5]->Settings(), garden);
    EXPECT_EQ(table[1]->Settings()->water, 2);
    EXPECT_EQ(table[0]->Category(), Database::GetCategoryHash("Herbs"));
    // Shed has no settings and no parent folder that could supply some, so rake gets the default
    // ones, whose category is -1.
    EXPECT_EQ(table[2]->Settings(), table.DefaultSettings());
    EXPECT_EQ(table[2]->Category(), -1);
    EXPECT_EQ(table[2]->ToString(), "rake [ #2 ] Settings: Default");
    // Garden and Beds; the default settings are not counted here.
    EXPECT_EQ(table.GetSettings().size(), 2u);
    EXPECT_EQ(table.GetSettings(""), nullptr);
    EXPECT_EQ(table[static_cast<const DatabaseSettings*>(nullptr)], nullptr);
    // Nearest parent first, default settings last. The list of children ends with the default
    // settings as well.
    EXPECT_EQ(table.EnumerateParentSettings(beds), (std::vector<DatabaseSettings*>{garden, table.DefaultSettings()}));
    EXPECT_EQ(table.EnumerateParentSettings(garden), (std::vector<DatabaseSettings*>{table.DefaultSettings()}));
    EXPECT_EQ(table.EnumerateChildSettings(garden), (std::vector<DatabaseSettings*>{beds, table.DefaultSettings()}));
}

TEST_F(DatabaseTest, CategoriesAndPaths) {
    FlowerDatabase& table = Load(kTable);
    const int32_t flowers = Database::GetCategoryHash("Flowers");
    EXPECT_EQ(table.GetCategoryName(flowers), "Flowers");
    EXPECT_EQ(table.GetCategoryName(12345), "Unknown");
    // Tulip and its bud. Mint belongs to Garden's group above, but its category comes from Beds
    // and is Herbs.
    EXPECT_EQ(table.GetByCategory(flowers).size(), 2u);
    EXPECT_EQ(table.GetByCategory(-1).size(), 2u);  // weed and rake
    const auto& none = table.GetByCategory(Database::GetCategoryHash("Trees"));
    EXPECT_TRUE(none.empty());
    // An unknown category gives the same empty list each time, by reference and not as a new
    // object.
    EXPECT_EQ(&none, &table.GetByCategory(Database::GetCategoryHash("Trees")));
    // Two flowers plus the two entries without a category.
    EXPECT_EQ(table.GetByCategory({flowers, -1}).size(), 4u);

    const Folder* corner = table.GetFolder([](const Folder& f) { return f.name() == "Corner"; });
    // Beds is hidden, yet the path of a visible folder inside it still names it. Only asking for
    // the hidden folder itself, with false, gives no path.
    EXPECT_EQ(table.GetFolderPath(corner, false), "Garden/Beds/Corner");
    const Folder* beds = table.GetFolder([](const Folder& f) { return f.name() == "Beds"; });
    EXPECT_EQ(table.GetFolderPath(beds, false), std::nullopt);
    EXPECT_EQ(table.GetFolderPath(beds, true), "Garden/Beds");
    EXPECT_EQ(table.GetEntryPath(table[0], false), "Garden/Beds/Corner/mint");
    EXPECT_EQ(table.GetSettingsPath(table.GetSettings("Garden"), false), "Garden");
    std::vector<std::string> children;
    for (DatabaseEntry* child : table.GetChildren(table[1])) children.push_back(child->Name());
    EXPECT_EQ(children, std::vector<std::string>{"tulip_bud"});
    // The first tree element lies at the top level, so it has no parents.
    EXPECT_EQ(table.EnumerateParentFolders(&table.TreeElements()[0]).size(), 0u);
}

TEST_F(DatabaseTest, EmptyTable) {
    FlowerDatabase& table = Load(R"({"class": "FlowerDatabase"})");
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.First(), nullptr);
    // An empty table gives 0, the same as a table whose only id is 0; Count tells them apart.
    EXPECT_EQ(table.MaxID(), 0);
    EXPECT_TRUE(table.EntriesByCategory().empty());
    EXPECT_EQ(table.DefaultSettings()->Name, "Default");
}

TEST_F(DatabaseTest, BrokenTablesNameFileAndField) {
    // Each row holds the fields put into an otherwise empty table and a part of the expected
    // message. "Trees" fails because that table declares no categories.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("entries": [{"id": 1, "name": "a"}, {"id": 1, "name": "b"}])", "the id 1 is used by a and b"},
        {R"("entries": [{"id": 1, "name": "a"}, {"id": 2, "name": "a"}])", "the name \"a\" is used twice"},
        {R"("entries": [{"id": -2, "name": "a"}])", "entries[0]: id: -2 is negative"},
        {R"("entries": [{"name": "a"}])", "an entry needs \"id\""},
        {R"("folders": [{"name": "f", "settings": {"Category": "Trees"}}])", "\"Trees\" is not one of"},
        {R"("folders": [{"name": "f", "settings": {}}, {"name": "f", "settings": {}}])", "two settings folders"},
        {R"("folders": [{"name": "f", "shelves": []}])", "folders[0].shelves: unknown field"},
    };
    int n = 0;
    for (const auto& [fields, message] : cases) {
        std::vector<std::string> errors;
        const int sink =
            Engine::Log::AddSink([&](Engine::LogLevel, std::string_view text) { errors.emplace_back(text); });
        Engine::Log::SetQuiet(true);
        // A new name for each case, so that no load can meet the table of an earlier one.
        const std::string name = fmt::format("broken{}", n++);
        // Doubled braces come out as single ones; the pair in the middle takes the fields.
        Load(fmt::format(R"({{"class": "FlowerDatabase", {}}})", fields), name);
        // Logging is restored before the first ASSERT, which would leave the function and keep a
        // sink that refers to the local errors.
        Engine::Log::SetQuiet(false);
        Engine::Log::RemoveSink(sink);
        ASSERT_FALSE(errors.empty()) << fields;
        // The first message logged must name the file as well as the cause.
        EXPECT_NE(errors[0].find(fmt::format("tables/{}.json", name)), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace Dravik
