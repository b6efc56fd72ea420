/*
 * Follows the search for where an item comes from: marks set in content, producers on the map, the
 * board, the shop, and at last a message that nothing was found. The fixture puts recorders in
 * place of the outward calls, so a found node lands in shown and a kind asked for in the shop
 * lands in shops. The first fixture has one bakery that cannot be tapped and so tests the
 * fallbacks; the second brings its own entity table and map objects to test the choice among
 * places.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ItemViewsFixture.h"
#include "core_ext/localization/ExLocalization.h"
#include "entities/EntityBase.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/custom/CustomComponentsController.h"
#include "items/definitions/ItemData.h"
#include "town/ExShow.h"
#include "town/objects/ComponentMapObject.h"
#include "windows/soaring/SoaringText.h"
#include "windows/sources/CCProducerLabel.h"
#include "windows/sources/ExItems.h"
#include "windows/sources/ShowMeSettings.h"

namespace Dravik {
namespace {

/// The shipped tables, a town registry with one bakery whose map object cannot be tapped, a
/// floating message, and every camera trip recorded instead of flown.
class ItemSourcesTest : public WindowsTesting::ItemViewsFixture {
protected:
    static constexpr int32_t Croissant = 11;

    void SetUp() override {
        ItemViewsFixture::SetUp();
        ShowMeSettings::ResetStatics();
        registry = owner->AddComponent<PlayerEntities>(true);
        bakery = (*EntityDatabase::Instance())["bakery"];
        ASSERT_NE(bakery, nullptr);
        entity = EntityBase::Create(bakery, {}, *registry);
        // While its map data is not clickable the bakery is no place to show, so searches for its
        // products move on to other sources.
        for (const auto& data : entity->GetData())
            if (auto* onMap = dynamic_cast<ComponentMapObjectData*>(data.get())) onMap->IsClickable(false);
        const std::string toast = R"({ "name": "Toast", "RectTransform": {}, "SoaringText": { "text": "@Label" },
                                       "children": [ { "name": "Label", "RectTransform": {}, "Text": {} } ] })";
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(toast)->TryObject(), context);
        context.ThrowIfErrors();
        label = Engine::World::Main().Instantiate(*made)->Find("Label");
        ExShow::OnShowObjectEvent = [this](Engine::Node* node, const Engine::Object*, bool, Engine::Vec3, bool) {
            shown.push_back(node);
        };
        GUIController::CallShop.Add(
            Engine::Key("test"), [this](const std::any& kind) { shops.push_back(std::any_cast<EntityData*>(kind)); });
    }
    void TearDown() override {
        // The shop and camera handlers capture this fixture, so they are dropped before it goes.
        // The registry is unloaded before the base fixture takes down what it stands on.
        GUIController::CallShop.RemoveAll(Engine::Key("test"));
        ExItems::BoardShowing = nullptr;
        ExShow::ResetStatics();
        ShowMeSettings::ResetStatics();
        registry->Unload();
        ItemViewsFixture::TearDown();
    }
    // Takes a JSON array of item and mark pairs. Creating a node with the ShowMeSettings component
    // is what makes them known to its static lookups.
    void Mark(const std::string& settings) {
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(
            *Engine::JsonValue::Parse(R"({ "name": "Marks", "ShowMeSettings": { "settings": )" + settings + " } }")
                 ->TryObject(),
            context);
        context.ThrowIfErrors();
        Engine::World::Main().Instantiate(*made);
    }
    // An inactive label reads as an empty text, so a message that has gone equals none at all.
    std::string Toast() const {
        return label->ActiveSelf() ? label->GetComponent<Engine::Text>()->GetText() : std::string();
    }

    PlayerEntities* registry = nullptr;
    EntityData* bakery = nullptr;
    std::shared_ptr<EntityBase> entity;
    Engine::Node* label = nullptr;
    std::vector<Engine::Node*> shown;
    std::vector<EntityData*> shops;
};

TEST_F(ItemSourcesTest, MarksAreFoundByTheKindsTheyShareAFlagWith) {
    Mark(R"([ { "Item": 4, "Mark": { "target": 5, "Mark": "Clicker" } },
              { "Item": 10, "Mark": { "target": 5, "Mark": "Entity" } } ])");
    // Everything shares a flag with Clicker and Entity does not, so the same mark is found by the
    // first kind and missed by the second.
    EXPECT_EQ(ShowMeSettings::GetMarks(Wood, ProducerType::Everything), std::vector<EntityData*>{bakery});
    EXPECT_TRUE(ShowMeSettings::GetMarks(Wood, ProducerType::Entity).empty());
    // Items 4 and 10 both mark the bakery; the answer is the one listed first. An entity without a
    // mark gives -1.
    EXPECT_EQ(ShowMeSettings::GetItemByEntity(bakery), Wood);
    EXPECT_EQ(ShowMeSettings::GetItemByEntity((*EntityDatabase::Instance())["barn"]), -1);
    EXPECT_TRUE(ShowMeSettings::GetMarks(static_cast<const ItemData*>(nullptr)).empty());

    // A marked kind without a place to show is asked for in its shop.
    ExItems::ShowProducerDefault(Item::Get(Wood), ProducerType::Everything);
    EXPECT_EQ(shops, std::vector<EntityData*>{bakery});
    EXPECT_TRUE(shown.empty());
}

TEST_F(ItemSourcesTest, ABakeryThatCannotBeTappedIsNoProducerButAProductLabelIsFoundAnyway) {
    // The types name the kinds that make an item, whether or not one can be tapped; the producers
    // on the next line have to be places to go to.
    EXPECT_EQ(ExItems::GetProducerTypes(Item::Get(Bread)), std::vector<EntityData*>{bakery});
    EXPECT_TRUE(ExItems::GetProducers(Item::Get(Bread), ProducerType::Everything).empty());

    // A product label makes its entity a source for the listed items in spite of the tap ban. It
    // comes back typed Everything although Entity was asked for, and it adds nothing for bread.
    auto made = std::make_shared<CCProducerLabel>();
    made->products = {Croissant};
    ASSERT_TRUE(CustomComponentsController::AddComponent(*entity, made));
    const auto found = ExItems::GetProducers(Item::Get(Croissant), ProducerType::Entity);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().Type, ProducerType::Everything);
    EXPECT_TRUE(ExItems::GetProducers(Item::Get(Bread), ProducerType::Entity).empty());
}

TEST_F(ItemSourcesTest, AnItemFoundNowhereLooksOnTheBoardAndElseSaysSoForTwoAndAHalfSeconds) {
    Engine::Node board("Board");
    ExItems::BoardShowing = [&board](const ItemData& item) { return item.ID() == Bread ? &board : nullptr; };
    ExItems::ShowProducerDefault(Item::Get(Bread), ProducerType::Everything);
    EXPECT_EQ(shown, std::vector<Engine::Node*>{&board});
    EXPECT_EQ(Toast(), "");

    ExItems::ShowProducerDefault(Item::Get(Stone), ProducerType::Everything);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Toast(), ExLocalization::Localize("notFound"));
    // The message is still up after 2.6 s and gone by 2.9 s, which pins its end to that span.
    RunFor(2.6);
    EXPECT_TRUE(label->ActiveSelf());
    RunFor(0.3);
    EXPECT_FALSE(label->ActiveSelf());
}

TEST_F(ItemSourcesTest, TheEntryFormClosesTheWindowsFirstAndSearchesOnTheNextFrame) {
    Engine::Node board("Board");
    ExItems::BoardShowing = [&board](const ItemData&) { return &board; };
    // Without a kind the call puts the search off, so nothing is shown until a frame has run.
    ExItems::ShowProducerDefault(Item::Get(Bread));
    EXPECT_TRUE(shown.empty());
    Frame();
    EXPECT_EQ(shown, std::vector<Engine::Node*>{&board});
}

/// The same with a town table of its own whose producers stand on the map: two bakeries bake bread, a mill too,
/// and a stall that no recipe names.
class MapSourcesTest : public ItemSourcesTest {
protected:
    // The table has to be on disk and its folder among the roots before the inherited SetUp reads
    // the database. It keeps an entry named bakery because that SetUp looks one up.
    void BeforePlayer() override {
        const auto path = tables.Path() / "tables/Entities.json";
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the roots change.
        std::ofstream(path) << R"({
          "class": "EntityDatabase",
          "Categories": ["Producer"],
          "components": { "components": [ { "Component": { "class": "ComponentJobQueue" } },
                                          { "Component": { "class": "ComponentMapObject" } } ] },
          "folders": [ { "name": "Producers",
            "settings": { "Category": "Producer", "ComponentSettings": [ { "class": "ComponentJobQueueSettings" },
                                                                         { "class": "ComponentMapObjectSettings" } ] },
            "entries": [
              { "id": 5, "name": "bakery", "Title": "entity_bakery", "prefab": "town/bakery",
                "dataList": [ { "class": "ComponentMapObjectData" },
                              { "class": "ComponentJobQueueData", "RecipeList": [ { "Item": { "id": 10 }, "Time": 60 } ] } ] },
              { "id": 7, "name": "mill", "Title": "entity_bakery", "prefab": "town/bakery",
                "dataList": [ { "class": "ComponentMapObjectData" },
                              { "class": "ComponentJobQueueData", "RecipeList": [ { "Item": { "id": 10 }, "Time": 90 } ] } ] },
              { "id": 8, "name": "stall", "Title": "entity_bakery", "prefab": "town/bakery",
                "dataList": [ { "class": "ComponentMapObjectData" } ] } ] } ] })";
        // The temporary folder goes first so that its table is taken ahead of one with the same
        // path in the content folders, which still supply the rest.
        std::vector<std::filesystem::path> roots{tables.Path()};
        for (const auto& root : Engine::ContentFolders()) roots.push_back(root);
        Engine::Assets::Main().SetRoots(roots);
    }
    // Creates the entity and its map object. The vector holds shared pointers, so a returned
    // reference stays valid when later calls make it grow.
    EntityBase& Place(const std::string& kind, Engine::Vec3 at) {
        placed.push_back(EntityBase::Create((*EntityDatabase::Instance())[kind], at, *registry));
        EXPECT_NE(placed.back()->ViewObjectCreate(), nullptr);
        return *placed.back();
    }

    Engine::Testing::TempFolder tables;
    std::vector<std::shared_ptr<EntityBase>> placed;
};

TEST_F(MapSourcesTest, ShowsTheNearestPlaceThatCanBeTappedNow) {
    // From the origin the three stand 10, 3 and about 7.07 away, so the second bakery wins.
    EntityBase& far = Place("bakery", {-10, 0, 0});
    EntityBase& near = Place("bakery", {3, 0, 0});
    EntityBase& mill = Place("mill", {5, 0, 5});
    // The set-up's bakery has no object on the map, so it is none.
    EXPECT_EQ(ExItems::GetProducers(Item::Get(Bread), ProducerType::Entity).size(), 3u);
    ExItems::ShowProducerDefault(Item::Get(Bread), ProducerType::Everything);
    EXPECT_EQ(shown, std::vector<Engine::Node*>{near.ViewObject()});

    // Shutting out the nearest one leaves the mill at 7.07 ahead of the bakery at 10, although it
    // is of another kind.
    near.GetData<ComponentMapObjectData>()->IsClickableSet(Engine::Key("test"), false, 100);
    shown.clear();
    ExItems::ShowProducerDefault(Item::Get(Bread), ProducerType::Everything);
    EXPECT_EQ(shown, std::vector<Engine::Node*>{mill.ViewObject()});
    // The far bakery is still on the map, so it lost by distance and not by being absent.
    EXPECT_NE(far.ViewObject(), nullptr);
}

TEST_F(MapSourcesTest, AClickerMarkCountsForEverythingButNotForEntitiesAlone) {
    Mark(R"([ { "Item": 4, "Mark": { "target": 8, "Mark": "Clicker" } } ])");
    EntityBase& stall = Place("stall", {2, 0, 2});
    // Target 8 is the stall, which has no recipes, so only the mark can bring it up. With an
    // object on the map the mark yields a place to go to, typed Clicker.
    const auto all = ExItems::GetProducers(Item::Get(Wood), ProducerType::Everything);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front().Object.Get(), stall.ViewObject());
    EXPECT_EQ(all.front().Type, ProducerType::Clicker);
    EXPECT_TRUE(ExItems::GetProducers(Item::Get(Wood), ProducerType::Entity).empty());
}

}  // namespace
}  // namespace Dravik
