/*
 * Drives the storage window from two inline templates: one with the extend button and the goods
 * area, the other with the goods list, the tabs, an arrow and the picker. Show() opens the window
 * for browsing a storage, while GetItem() opens it for choosing and writes the choice into the
 * caller's Item. The first fixture records upgrade requests together with the action that answers
 * them, so a test can run that action itself. The second sets the categories before the window
 * opens, since they decide which tabs and goods appear.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/GUIController.h"
#include "gui/sliders/UIValueSlider.h"
#include "gui/widgets/TabItem.h"
#include "windows/items/ItemPrefab.h"
#include "windows/storage/UIStorage.h"

namespace Dravik {
namespace {

// The heights matter to the tests: the goods area has 300 and the button 150, so the area measures
// 450 when it takes over the button's place. The button's click is wired to ExtendButton in the
// template, so a test that invokes it goes through the window's own handler.
constexpr const char* kStorageWindow = R"({ "name": "Storage", "active": false, "RectTransform": {},
    "UIStorage": { "storeName": "@Name", "progressBars": ["@Bar"], "extendButton": "@Extend", "goodsArea": "@Goods" },
    "children": [
      { "name": "Name", "RectTransform": {}, "Text": {} },
      { "name": "Bar", "RectTransform": {}, "UIValueSlider": {} },
      { "name": "Goods", "RectTransform": { "sizeDelta": [0, 300] } },
      { "name": "Extend", "RectTransform": { "sizeDelta": [500, 150] }, "Button": { "onClick": "@/Storage:UIStorage.ExtendButton" } } ] })";

/// The storage window under an interface root, and every upgrade dialog asked for, with the action it was given.
class UIStorageTest : public HudTesting::HudFixture {
protected:
    // Keeps copies of the name and the items, along with the action, so that they can be examined
    // and run after the request has returned.
    struct Asked {
        std::string storage;
        std::vector<Item> adItems;
        GUIController::StorageExtend extend;
    };

    void SetUp() override {
        HudFixture::SetUp();
        window = Build(kStorageWindow)->GetComponent<UIStorage>();
        // The handler captures the fixture, so it is registered under a key by which TearDown can
        // remove it before the fixture is gone.
        GUIController::OnStorageUpgradeRequested.Add(
            Engine::Key("test"), [this](Storage& storage, const std::vector<Item>& adItems, Engine::Node*,
                                        GUIController::StorageExtend extend) {
                asked.push_back({storage.StorageName, adItems, extend});
            });
    }
    void TearDown() override {
        GUIController::OnStorageUpgradeRequested.RemoveAll(Engine::Key("test"));
        HudFixture::TearDown();
    }

    UIStorage* window = nullptr;
    std::vector<Asked> asked;
};

TEST_F(UIStorageTest, TheWindowShowsTheStorageAndItsButtonAsksForTheUpgrade) {
    items->AddItem(Wood, 20);
    window->Show(&Barn());
    Frames(2);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(window->GetNode().Find("Name")->GetComponent<Engine::Text>()->GetText(),
              ExLocalization::CapitalLocalize("barn"));
    const auto* bar = window->GetNode().Find("Bar")->GetComponent<UIValueSlider>();
    // The bar shows the 20 wood just added against the barn's starting size of 50.
    EXPECT_EQ(bar->Value(), 20);
    EXPECT_EQ(bar->MaxValue(), 50);

    window->GetNode().Find("Extend")->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(2);
    // The press closes the storage window and passes on a single request, leaving the upgrade
    // itself to whoever answers.
    EXPECT_FALSE(window->IsOpened());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].storage, "barn");
    // The price is coins only: nothing for a video to bring.
    EXPECT_TRUE(asked[0].adItems.empty());
}

TEST_F(UIStorageTest, AnUpgradeRequestIsAnsweredAndItsActionPaysOrOffersTheShortage) {
    // A full barn asks by itself; the dialog's action pays the 100 coins held and grows the barn by ten.
    Barn().RequestUpgrade();
    ASSERT_EQ(asked.size(), 1u);
    // The recorded action is run directly, in the place of the dialog's button.
    asked[0].extend(Barn(), nullptr);
    Frames(2);
    EXPECT_EQ(Barn().StorageLevel(), 1);
    // The size goes from 50 to 60, and the 100 coins are used up entirely, which sets up the
    // shortage below.
    EXPECT_EQ(Barn().Size().Value(), 60);
    EXPECT_EQ(items->ItemCount(Coins), 0);

    // Without the coins nothing is taken and nothing grows until the shortage is bought.
    asked[0].extend(Barn(), nullptr);
    Frames(2);
    EXPECT_EQ(Barn().StorageLevel(), 1);
    // The ten gems are still there, so the shortage is not settled with gems without asking.
    EXPECT_EQ(items->ItemCount(Gems), 10);
}

TEST_F(UIStorageTest, TheButtonIsHiddenForAStorageThatCannotGrowAndWhileGoodsAreChosen) {
    // The goods' well takes the hidden button's place only while browsing: the picker needs it back.
    const auto goodsHeight = [this] {
        return window->GetNode().Find("Goods")->GetComponent<Engine::RectTransform>()->SizeDelta().y;
    };
    // The first storage is the one that cannot grow, unlike the barn used below.
    window->Show(&items->Storages.front());
    Frames(2);
    EXPECT_FALSE(window->GetNode().Find("Extend")->ActiveSelf());
    // 300 of its own height and 150 from the hidden button make 450.
    EXPECT_EQ(goodsHeight(), 450);
    window->Close();
    Frames(2);
    window->Show(&Barn());
    Frames(2);
    EXPECT_TRUE(window->GetNode().Find("Extend")->ActiveSelf());
    // Back at 300 after a visit at 450, so the extra height does not add up from one opening to
    // the next.
    EXPECT_EQ(goodsHeight(), 300);
    window->Close();
    Frames(2);
    // Choosing goods from the same storage: the picker stands where the button was.
    Item target(Wood, 0);
    // The target starts with a count of 0 and stays owned by the test, so it has to outlive the
    // window's use of it. Both callbacks may be null.
    window->GetItem(&target, nullptr, nullptr);
    Frames(2);
    EXPECT_FALSE(window->GetNode().Find("Extend")->ActiveSelf());
    EXPECT_EQ(goodsHeight(), 300);
    window->Close();
    Frames(2);
    window->Show(&Barn());
    Frames(2);
    // The choosing mode ends with its window: the next browsing visit shows the button again.
    EXPECT_TRUE(window->GetNode().Find("Extend")->ActiveSelf());
}

// The window with its goods, tabs, arrows and picker; its categories are set by each test.
constexpr const char* kGoodsWindow = R"({ "name": "Goods", "active": false, "RectTransform": {},
    "UIStorage": { "storeName": "@Name", "progressBars": ["@Bar"], "items": "@Items", "tabs": "@Tabs", "leftButton": "@Left",
                   "loadGoodsWindow": "@Picker" },
    "children": [
      { "name": "Name", "RectTransform": {}, "Text": {} },
      { "name": "Bar", "RectTransform": {}, "UIValueSlider": {} },
      { "name": "Left", "RectTransform": {}, "Button": {} },
      { "name": "Items", "RectTransform": {}, "GUIList": { "prefab": "@../Templates/View" } },
      { "name": "Tabs", "RectTransform": {}, "GUIList": { "prefab": "@../Templates/Tab" } },
      { "name": "Picker", "RectTransform": {},
        "UILoadGoods": { "itemNameText": "@Name", "itemLoadProgressText": "@Count", "priceText": "@Price" },
        "children": [ { "name": "Name", "RectTransform": {}, "Text": {} }, { "name": "Count", "RectTransform": {}, "Text": {} },
                      { "name": "Price", "RectTransform": {}, "Text": {} } ] },
      { "name": "Templates", "active": false, "RectTransform": {}, "children": [
        { "name": "View", "RectTransform": {}, "ItemPrefab": { "Text": "@Count" },
          "children": [ { "name": "Count", "RectTransform": {}, "Text": {} } ] },
        { "name": "Tab", "RectTransform": {}, "TabItem": {} } ] } ] })";

class UIStorageGoodsTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        window = Build(kGoodsWindow)->GetComponent<UIStorage>();
    }
    // Makes a category with one filter, from the item categories it accepts and a mask of tags to
    // include. Init() comes last, when the filter has been filled.
    static StorageCategories Category(std::string name, std::vector<std::string> categories, int32_t include) {
        StorageCategories category;
        category.Name = std::move(name);
        category.Filters[0].ItemFilter = std::move(categories);
        category.Filters[0].ItemTagInclude = include;
        category.Init();
        return category;
    }
    // Has to be called before the window is shown, as the tabs and the list are drawn from these
    // categories.
    void UseCategories(std::vector<StorageCategories> categories) { window->Categories = std::move(categories); }
    /// The ids the list shows, once it has been filled one per frame.
    std::vector<int32_t> Listed() {
        Frames(10);
        std::vector<int32_t> ids;
        // Inactive entries are skipped, since the list can hold views that are not on show. The
        // cast relies on the View template, which gives each entry an ItemPrefab.
        for (GUIItem* entry : window->GetNode().Find("Items")->GetComponent<GUIList>()->Items())
            if (entry->GetNode().ActiveSelf()) ids.push_back(static_cast<ItemPrefab*>(entry)->EntryID());
        return ids;
    }
    ItemPrefab& View(int position) {
        return *window->GetNode().Find("Items")->GetComponent<GUIList>()->GetItem<ItemPrefab>(position, false);
    }
    std::string PickerText(const char* part) {
        return window->GetNode().Find("Picker")->Find(part)->GetComponent<Engine::Text>()->GetText();
    }
    // Lists the visible tabs by category number and turns the selected one into -(number + 1):
    // number 1 becomes -2. The extra one is needed because a plain minus could not mark category
    // 0.
    std::vector<int> Tabs() {
        std::vector<int> shown;
        for (GUIItem* entry : window->GetNode().Find("Tabs")->GetComponent<GUIList>()->Items())
            if (auto* tab = dynamic_cast<TabItem*>(entry); tab && tab->GetNode().ActiveSelf())
                shown.push_back(tab->IsSelected() ? -tab->CatNo() - 1 : tab->CatNo());
        return shown;
    }

    UIStorage* window = nullptr;
};

TEST_F(UIStorageGoodsTest, TheTabsAreTheCategoriesThatShareGoodsWithTheStorage) {
    // Tags: 1 currency, 2 resource, 4 common, 8 rare. Wood is resource and common, stone resource and rare.
    struct Case {
        const char* name;
        std::vector<StorageCategories> categories;
        std::vector<int> tabs;  // category numbers, the selected one as -(number + 1)
        bool stripShown;
        std::vector<int32_t> listed;
    };
    // In the second case the barn has nothing tagged currency, so category 0 gets no tab. Category
    // 1 is selected and appears as -2, and 2 and 3 follow; mask 12 is 4 + 8 and matches both
    // goods. Only wood is listed, because the selected category asks for tag 4 and stone has 2 and
    // 8.
    const Case cases[] = {
        // A hidden strip's tab shows no selection.
        {"one category", {Category("all", {"Resource"}, 2)}, {0}, false, {Wood, Stone}},
        {"three of four",
         {Category("money", {"Currency"}, 1), Category("common", {"Resource"}, 4), Category("rare", {"Resource"}, 8),
          Category("both", {"Resource"}, 12)},
         {-2, 2, 3},
         true,
         {Wood}},
        {"none", {Category("board", {"Board"}, 1)}, {}, false, {}},
    };
    // Goods are added on each pass, but the checks compare only ids, so the amounts do not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        items->AddItem(Wood, 20);
        items->AddItem(Stone, 5);
        UseCategories(c.categories);
        window->Show(&Barn());
        const std::vector<int32_t> listed = Listed();
        EXPECT_EQ(Tabs(), c.tabs);
        // The strip shows only when there is a choice: one tab or none keeps it hidden.
        EXPECT_EQ(window->GetNode().Find("Tabs")->ActiveSelf(), c.stripShown);
        // Newest stacks first in the storage; only the set matters here.
        EXPECT_EQ(std::set<int32_t>(listed.begin(), listed.end()), std::set<int32_t>(c.listed.begin(), c.listed.end()));
        window->Close();
        Frames(2);
    }
}

TEST_F(UIStorageGoodsTest, TheArrowsStepThroughTheStoragesAndWrapAround) {
    // The mask 3 is 1 + 2, so the single category covers both the currency in the wallet and the
    // resources in the barn.
    UseCategories({Category("all", {"Resource", "Currency"}, 3)});
    window->Show(&Barn());
    Frames(2);
    // Presses the arrow and returns the name then shown, so each call moves one storage further.
    auto left = [&] {
        window->GetNode().Find("Left")->GetComponent<Engine::Button>()->onClick.Invoke();
        Frames(2);
        return window->GetNode().Find("Name")->GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(left(), ExLocalization::CapitalLocalize("wallet"));
    EXPECT_EQ(left(), ExLocalization::CapitalLocalize("barn")) << "from the first storage to the last";
}

TEST_F(UIStorageGoodsTest, TheBarGrowsFromTheLoadOfTheLastVisit) {
    UseCategories({Category("all", {"Resource"}, 2)});
    items->AddItem(Wood, 30);
    window->Show(&Barn());
    Frames(2);
    window->Close();
    Frames(2);
    // The stock goes from 30 to 45 while the window is closed, so the next visit has a rise of 15
    // to show.
    items->AddItem(Wood, 15);
    window->Show(&Barn());
    Frames(1);
    const auto* bar = window->GetNode().Find("Bar")->GetComponent<UIValueSlider>();
    // After one frame the bar still stands at the 30 of the last visit, although 45 are held.
    EXPECT_EQ(bar->Value(), 30);
    RunFor(1);
    // One second into a rise of two seconds, the bar must lie strictly between both ends.
    EXPECT_GT(bar->Value(), 30);
    EXPECT_LT(bar->Value(), 45);
    RunFor(1.2);
    // With the further 1.2 s, 2.2 s have passed, a little more than the whole rise takes.
    EXPECT_EQ(bar->Value(), 45) << "a rise of 15 takes the longest 2 s";
    EXPECT_EQ(bar->MaxValue(), 50);
}

TEST_F(UIStorageGoodsTest, ThePickerChoosesWithinWhatIsHeldAndNeverWritesLessThanNothing) {
    UseCategories({Category("all", {"Resource"}, 2)});
    items->AddItem(Wood, 30);
    struct Case {
        double loaded;
        double max;
        double written;
    };
    // The limit is what is held less what is already loaded: 30 - 0 gives 30, and 30 - 40 gives
    // -10. The second leaves nothing to choose, so 0 is written and not the negative number.
    for (const Case& c : {Case{0, 30, 30}, Case{40, -10, 0}}) {
        SCOPED_TRACE(c.loaded);
        Item target(Wood, 0);
        // The callbacks refer to these locals, so the window has to be closed before the pass
        // ends.
        int selected = 0, canceled = 0;
        window->GetItem(
            &target, [&] { ++selected; }, [&] { ++canceled; }, nullptr, nullptr,
            [&](const ItemData*, const Item&) { return c.loaded; });
        ASSERT_EQ(Listed(), std::vector<int32_t>{Wood});
        // A tap chooses in the picker instead of showing the hint.
        View(0).OnTapCustom().Raise(View(0));
        UILoadGoods& picker = *window->GetNode().Find("Picker")->GetComponent<UILoadGoods>();
        ASSERT_EQ(picker.Selected(), Item::Get(Wood));
        EXPECT_EQ(picker.CurrentMax(), c.max);
        // Forty steps are more than the 30 held, so the count has to stop at the limit by itself.
        for (int i = 0; i < 40; ++i) picker.Up();
        // With something to choose the count is at least 1. With a limit of -10 it is max(-10, 0),
        // which is 0.
        EXPECT_EQ(picker.CurrentCount(), std::max(c.max, c.max > 0 ? 1.0 : 0.0));
        picker.AcceptItem();
        EXPECT_EQ(target.id(), Wood);
        EXPECT_EQ(target.Count(), c.written);
        window->Close();
        Frames(2);
        // The accept is reported once, even though the window is closed after it and further
        // frames run.
        EXPECT_EQ(selected, 1);
        EXPECT_EQ(canceled, 0) << "closing after an accept cancels nothing";
    }
    // The price of a count at the item's basic price (20 coins), and nothing for none; closing cancels.
    Item target(Wood, 0);
    int canceled = 0;
    window->GetItem(&target, nullptr, [&] { ++canceled; });
    Frames(10);
    View(0).OnTapCustom().Raise(View(0));
    UILoadGoods& picker = *window->GetNode().Find("Picker")->GetComponent<UILoadGoods>();
    // The count starts at 1, so four steps up make 5, and 5 at 20 coins each cost 100.
    for (int i = 0; i < 4; ++i) picker.Up();
    EXPECT_EQ(PickerText("Count"), "5/30");
    EXPECT_EQ(PickerText("Price"), "100");
    // Nine steps down are more than the five chosen, and the price stops at 0 without turning
    // negative.
    for (int i = 0; i < 9; ++i) picker.Down();
    EXPECT_EQ(PickerText("Price"), "0");
    window->Close();
    Frames(2);
    // Nothing was accepted this time, so the close counts as a cancel and is reported once.
    EXPECT_EQ(canceled, 1);
    // Browsing again, a tap shows the hint.
    window->Show(&Barn());
    Frames(10);
    // The choosing mode had put its own tap handler on the view; once it is gone, a tap falls back
    // to the view's usual behaviour.
    EXPECT_TRUE(View(0).OnTapCustom().Empty());
}

}  // namespace
}  // namespace Dravik
