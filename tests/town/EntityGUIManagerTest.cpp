/*
 * Tests which window is linked to an entity and how that window gets opened. SetUp writes a small
 * entity table to a temporary folder, points the asset roots at it and builds a GUI with two test
 * windows. Each test then fills the link lists of one EntityGUIManager and asks its static methods
 * about entities made from the table. Assets, DataManager and GUIManager hold state for the whole
 * program, so they are reset around each test.
 */
#include <filesystem>
#include <fstream>

#include "../core/CoreFixture.h"
#include "../platform/TempFolder.h"
#include "base/Describe.h"
#include "core/config/DataManager.h"
#include "core_ext/database/Database.h"
#include "engine/assets/Assets.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/windows/EntityWindowBase.h"
#include "gui/GUIManager.h"
#include "town/objects/ComponentMapObject.h"
#include "town/objects/EntityGUIManager.h"

namespace Dravik {

/// Stands in for a building's window: it records the entity it was opened for.
class TestBuildingWindow : public EntityWindowBase {
    DESCRIBED(TestBuildingWindow, EntityWindowBase)
};
/// A window of no entity, opened plainly.
class TestNoticeWindow : public WindowBase {
    DESCRIBED(TestNoticeWindow, WindowBase)
};
/// An entity class of its own, for the links by class.
class TestBakeryEntity : public EntityBase {
    DESCRIBED(TestBakeryEntity, EntityBase)
};
// The test classes add no fields, so their Describe bodies are empty. The table below refers to
// TestBakeryEntity by its class name.
DESCRIBE(TestBuildingWindow)
DESCRIBE(TestNoticeWindow)
DESCRIBE(TestBakeryEntity)
void TestBuildingWindow::Describe(Engine::Type<TestBuildingWindow>&) {}
void TestNoticeWindow::Describe(Engine::Type<TestNoticeWindow>&) {}
void TestBakeryEntity::Describe(Engine::Type<TestBakeryEntity>&) {}

namespace {

// Buildings stand on the map; the fence does not.
constexpr std::string_view kTable = R"({
  "class": "EntityDatabase",
  "Categories": ["Buildings", "Decor"],
  "components": { "components": [ { "Component": { "class": "ComponentMapObject" } } ] },
  "folders": [
    { "name": "Buildings", "settings": { "Category": "Buildings",
        "ComponentSettings": [ { "class": "ComponentMapObjectSettings" } ] },
      "entries": [
        { "id": 1, "name": "bakery", "SerializedBahaviour": { "class": "TestBakeryEntity" },
          "dataList": [ { "class": "ComponentMapObjectData" } ] },
        { "id": 2, "name": "inn", "dataList": [ { "class": "ComponentMapObjectData" } ] } ] },
    { "name": "Decor", "settings": { "Category": "Decor" },
      "entries": [ { "id": 3, "name": "fence" } ] }
  ]
})";

// Definitions 1 and 2 are buildings with map object data, and only the first has the bakery class;
// 3 is a fence with neither. These differences decide which kinds of link can match.
class EntityGUIManagerTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({folder.Path()});
        // Another test of this program may have read the settings of its own folder already.
        DataManager::Reset();
        Write("settings/DataManager.json", R"({"class": "DataManager", "allAssets": ["tables/Entities"]})");
        Write("tables/Entities.json", kTable);
        // The first use of the database, which is why the roots and both files have to be in place
        // before it.
        ASSERT_NE(EntityDatabase::Instance(), nullptr);
        registry = host->AddComponent<PlayerEntities>();
        GUIManager::ResetStatics();
        Engine::Node* gui = scene->CreateRoot("GUI");
        // The GUI stays inactive while it is put together, so the manager wakes up with both
        // windows already below it.
        gui->SetActive(false);
        gui->AddComponent<GUIManager>();
        Engine::Node* node = gui->AddChild("Building");
        node->SetActive(false);
        building = node->AddComponent<TestBuildingWindow>();
        node = gui->AddChild("Notice");
        node->SetActive(false);
        notice = node->AddComponent<TestNoticeWindow>();
        gui->SetActive(true);
        Frames(3);
        // Added after the GUI has had some frames to start. Its link lists are empty until a test
        // fills them.
        links = scene->CreateRoot("Links")->AddComponent<EntityGUIManager>();
    }
    void TearDown() override {
        // The registry sits on the fixture's host node, so it is unloaded before the base class
        // takes the scene down.
        registry->Unload();
        CoreFixture::TearDown();
        GUIManager::ResetStatics();
        Engine::Assets::Main().Clear();
        // Takes the temporary folder out of the asset roots, and the reset below drops settings
        // that were read from it.
        Engine::Assets::Main().SetRoots({});
        DataManager::Reset();
    }
    void Write(const std::string& relative, std::string_view text) {
        const auto path = folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Dereferences the lookup without a check, so the id must be one of the table's: 1, 2 or 3.
    EntityData& Definition(int id) { return *(*EntityDatabase::Instance())[id]; }
    std::shared_ptr<EntityBase> Make(int id) { return EntityBase::Create(&Definition(id), {}, *registry); }
    // Fills in only the window to open. The caller sets what the link should match; a
    // BehaviourLink left as it is matches every entity.
    template <typename T>
    static std::shared_ptr<T> Link(const Engine::TypeInfo& window) {
        auto link = std::make_shared<T>();
        link->Type = TypeSerialized(&window);
        return link;
    }
    static int32_t Category(const char* name) { return Database::GetCategoryHash(name); }

    Engine::Testing::TempFolder folder;
    PlayerEntities* registry = nullptr;
    EntityGUIManager* links = nullptr;
    TestBuildingWindow* building = nullptr;
    TestNoticeWindow* notice = nullptr;
};

TEST_F(EntityGUIManagerTest, TheFirstMatchingLinkInSearchOrderWins) {
    auto byCategory = Link<CategoryLink>(TestNoticeWindow::StaticType());
    byCategory->Category = Category("Buildings");
    links->CategoryLinks.push_back(byCategory);
    auto byClass = Link<BehaviourLink>(TestBuildingWindow::StaticType());
    byClass->Behaviour = TypeSerialized(&TestBakeryEntity::StaticType());
    links->BehaviourLinks.push_back(byClass);

    auto bakery = Make(1);
    auto inn = Make(2);
    // The bakery matches both links. The class link wins although the category link was added
    // first, because the search goes through the kinds of link in a fixed order.
    EXPECT_EQ(EntityGUIManager::GetEntityLinkedInterface(*bakery), &TestBuildingWindow::StaticType());
    EXPECT_EQ(EntityGUIManager::GetEntityLinkedInterface(*inn), &TestNoticeWindow::StaticType());
    // The fence is in another category and has no class of its own, so nothing matches and the
    // result is null.
    EXPECT_EQ(EntityGUIManager::GetEntityLinkedInterface(*Make(3)), nullptr);

    // A class link left at its default matches every entity.
    links->BehaviourLinks.push_back(Link<BehaviourLink>(TestBuildingWindow::StaticType()));
    // The inn matched only the category link before; a class link that matches everything now
    // comes ahead of it.
    EXPECT_EQ(EntityGUIManager::GetEntityLinkedInterface(*inn), &TestBuildingWindow::StaticType());
}

TEST_F(EntityGUIManagerTest, CategoriesFollowTheOriginalDefinitionAndDefinitionsTheOverride) {
    auto byDefinition = Link<EntityLink>(TestNoticeWindow::StaticType());
    byDefinition->Entity = &Definition(3);
    links->EntityLinks.push_back(byDefinition);
    auto byCategory = Link<CategoryLink>(TestBuildingWindow::StaticType());
    byCategory->Category = Category("Buildings");
    links->CategoryLinks.push_back(byCategory);

    auto inn = Make(2);
    // Both links match from here on: the definition link through the override, and the category
    // link through the definition the inn was made from.
    inn->EntityData(&Definition(3));  // shown as a fence, made as a building
    EXPECT_EQ(EntityGUIManager::GetEntityLinkedInterface(*inn), &TestNoticeWindow::StaticType());
    // With the definition link gone the answer falls to the category link, which shows that the
    // inn still counts as a building.
    links->EntityLinks.clear();
    EXPECT_EQ(EntityGUIManager::GetEntityLinkedInterface(*inn), &TestBuildingWindow::StaticType());
}

TEST_F(EntityGUIManagerTest, ATapOnALinkedBuildingOpensItsWindowForIt) {
    links->BehaviourLinks.push_back(Link<BehaviourLink>(TestBuildingWindow::StaticType()));
    auto inn = Make(2);
    auto fence = Make(3);
    // The return value says whether the link matched, and not whether a tap was connected: the
    // fence has no map object data and still gives true.
    EXPECT_TRUE(links->BehaviourLinks[0]->AssignWindow(*inn));
    EXPECT_TRUE(links->BehaviourLinks[0]->AssignWindow(*fence));  // matched, but nothing to tap: the search ends

    auto* data = inn->GetData<ComponentMapObjectData>();
    ASSERT_NE(data, nullptr);
    // The flag tells whose tap it was; only true may open the window.
    data->OnSelectSecond.Raise(false);  // a friend's tap
    EXPECT_FALSE(building->IsOpened());
    data->OnSelectSecond.Raise(true);
    EXPECT_TRUE(building->IsOpened());
    EXPECT_EQ(building->CurrentEntity(), inn.get());
    building->Close();
    // Lets the closing finish before another window is opened.
    Frames(30);

    // The notice window takes no entity, so it is opened plainly. The fence can be used because
    // this call needs a matching link but no map object.
    links->BehaviourLinks[0]->Type = TypeSerialized(&TestNoticeWindow::StaticType());
    EXPECT_TRUE(EntityGUIManager::OpenEntityInterface(*fence));
    EXPECT_TRUE(notice->IsOpened());
    links->BehaviourLinks.clear();
    // Without a link there is no window to open, and the caller learns it from the return value.
    EXPECT_FALSE(EntityGUIManager::OpenEntityInterface(*fence));
}

}  // namespace
}  // namespace Dravik
