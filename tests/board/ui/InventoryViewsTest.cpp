/*
 * Checks the inventory window, the button that takes elements dropped on it, and the funnel's row
 * with its counter. The tests change the model or raise a tap, click or drag on a control, then
 * compare what is shown with what the board, inventory and funnel hold. An element lives in one
 * place at a time, so a successful move is checked at both ends. Fixtures add their nodes first
 * and call Show() afterwards; the inventory window is the exception and appears through Open().
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "board/ui/panels/UIFunnel.h"
#include "board/ui/panels/UIInventory.h"
#include "board/ui/panels/UIInventoryButton.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik::Testing {
namespace {

/// The inventory window (two places, raised by a place for 50 coins, then 100, up to four), its button on the merge
/// window, and the funnel's row and counter.
class InventoryViewsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The Extend node sits under the same parent as the slots, so the upgrade button has a
        // place among them that can be right or wrong.
        Engine::Node* node = AddPartFromJson(R"({ "name": "Inventory", "active": false,
          "UIInventory": { "elementList": "@Slots", "extendButton": "@Slots/Extend", "extendTransform": "@Slots/Extend",
                           "closeOnRemove": true },
          "children": [
            { "name": "Slots", "GUIList": { "prefab": "@Slot" }, "children": [
              { "name": "Slot", "active": false,
                "UIInventoryItem": { "icon": "@Icon", "elementButton": "@", "infoButton": "@Info" }, "Button": {},
                "children": [ { "name": "Icon", "Image": {} }, { "name": "Info", "Button": {} } ] },
              { "name": "Extend", "ItemPrefab": { "Text": "@Price" },
                "children": [ { "name": "Price", "Text": {} } ] } ] } ] })");
        inventoryWindow = node->GetComponent<UIInventory>();
        parts.clear();  // a window opens itself
    }
    /// Each shown slot: "element" (with an info button) or "empty"; then where the upgrade button stands.
    std::vector<std::string> Slots() {
        std::vector<std::string> out;
        GUIList& list = *inventoryWindow->elementList;
        for (int i = 0; i < list.Count(); ++i) {
            // The cast is not checked at run time; it holds because the list's template carries a
            // UIInventoryItem.
            auto* slot = static_cast<UIInventoryItem*>(list[i]);
            const bool info = slot->GetNode().Find("Info")->ActiveSelf();
            // Names the wrong pairings too, so a slot with an element but no info button, or the
            // reverse, shows up in the comparison.
            out.push_back(slot->Element() ? (info ? "element+info" : "element") : (info ? "empty+info" : "empty"));
        }
        Engine::Node& extend = *inventoryWindow->extendTransform;
        const auto& siblings = extend.Parent()->Children();
        // Looks at the order of the parent's children, as the button has to come after every slot
        // to be drawn last.
        const bool last = siblings.back().get() == &extend;
        out.push_back(!extend.ActiveSelf() ? "no upgrade" : last ? "upgrade last" : "upgrade inside");
        return out;
    }
    // Raises the tap event directly, with no pointer or hit test involved.
    void TapExtend() { inventoryWindow->extendButton->OnTapCustom().Raise(*inventoryWindow->extendButton); }

    // Taps the first row, so the funnel must have one when this is called.
    static void TapRow(UIFunnel& funnel) {
        auto& row = *static_cast<ItemPrefab*>(funnel.icons->GetItem(0, false));
        row.OnTapCustom().Raise(row);
    }

    UIInventory* inventoryWindow = nullptr;
};

TEST_F(InventoryViewsTest, TheWindowShowsStoredAndEmptyPlacesAndSellsPlacesUpToTheLast) {
    Show();
    context->Inventory()->Add(Make("flour"));
    inventoryWindow->Open(context->Inventory(), &Board());
    // One of the two places is taken, so one slot is filled and one is empty.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"element+info", "empty", "upgrade last"}));
    EXPECT_EQ(inventoryWindow->extendTransform->Find("Price")->GetComponent<Engine::Text>()->GetText(), "50");

    TapExtend();
    // The player starts with 100 coins, and the first place costs 50.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"element+info", "empty", "empty", "upgrade last"}));
    // Each place costs 50 coins more than the one before.
    EXPECT_EQ(inventoryWindow->extendTransform->Find("Price")->GetComponent<Engine::Text>()->GetText(), "100");
    // The next place costs 100 and 50 are left, so 50 more are just enough and the balance ends at
    // 0.
    Items().AddItem(0, 50);
    TapExtend();
    EXPECT_EQ(Coins(), 0);
    // Four places are the limit, so the upgrade button disappears.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"element+info", "empty", "empty", "empty", "no upgrade"}));
}

TEST_F(InventoryViewsTest, TappingAStoredElementPutsItOnTheBoardUnlessTheBoardIsFull) {
    Show();
    context->Inventory()->Add(Make("loaf"));
    // Fills all 4 x 3 cells, so the stored loaf has nowhere to go.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) Board().Add(Make("flour"), {x, y});
    inventoryWindow->Open(context->Inventory(), &Board());
    auto& slot = *static_cast<UIInventoryItem*>((*inventoryWindow->elementList)[0]);
    // A refused tap must change nothing: the loaf stays stored and the window stays open.
    slot.GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(context->Inventory()->Count(), 1);
    EXPECT_TRUE(inventoryWindow->IsOpened());

    // Frees a single cell, which fixes where the loaf must land.
    Board().Remove(Int2{3, 1});
    slot.GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(context->Inventory()->Count(), 0);
    EXPECT_EQ(Board().GetItem({3, 1})->Data(), Element("loaf"));
    EXPECT_FALSE(inventoryWindow->IsOpened());  // closes once an element leaves
}

TEST_F(InventoryViewsTest, TheDropZoneIsTheDiamondInsideTheButtonsRectangle) {
    Engine::Node* node = AddPartFromJson(R"({ "name": "Bag", "active": false,
      "UIInventoryButton": { "boxRect": "@Zone" },
      "children": [ { "name": "Zone", "RectTransform": { "sizeDelta": [200, 200] } } ] })");
    auto* button = node->GetComponent<UIInventoryButton>();
    Board().Add(Make("sprout"), {0, 0});
    Board().Add(Make("bubble"), {1, 0});
    Board().GetItem({1, 0})->IsBubble(true);  // as the spawner makes them
    Show();
    // The zone has to be moved before its world position is read below, since the offsets are
    // measured from there.
    node->Find("Zone")->SetLocalPosition({600, 0, 0});
    Board().SelectedElement(Board().GetItem({0, 0}));
    Engine::Node& dragged = view->ViewOf(Board().GetItem({0, 0}).get())->GetNode();
    const Engine::Vec3 zone = node->Find("Zone")->WorldPosition();
    struct Case {
        Engine::Vec3 offset;
        bool inside;
    };
    // The zone is 200 wide and high, so a point is inside while |x| / 100 + |y| / 100 is at most
    // 1. (60, -40) gives 0.6 + 0.4 = 1 and counts as inside; (60, -50) gives 1.1 and does not.
    const Case cases[] = {
        {{0, 0, 0}, true},     {{60, -40, 0}, true},   {{-100, 0, 0}, true},
        {{60, -50, 0}, false}, {{100, 100, 0}, false},  // the rectangle's corner is outside the diamond
    };
    for (const Case& c : cases) {
        dragged.SetWorldPosition(zone + c.offset);
        EXPECT_EQ(button->CheckCrossing(), c.inside) << c.offset.x << "," << c.offset.y;
    }

    // A drag that ends over the zone puts the element in; a bubble stays on the board.
    DraggableUIObject& draggable =
        *view->ViewOf(Board().GetItem({0, 0}).get())->GetViewComponent<UIElementMover>()->DraggableObject();
    // An empty event is enough, because the test places the dragged view itself.
    Engine::PointerEventData pointer;
    // The calls follow a real drag: begin at the cell, move over the zone, then release. The
    // release decides where the element goes.
    draggable.OnBeginDrag(pointer);
    dragged.SetWorldPosition(zone);
    draggable.OnDrag(pointer);
    draggable.OnEndDrag(pointer);
    EXPECT_FALSE(Board().GetItem({0, 0}));
    EXPECT_EQ(context->Inventory()->Count(), 1);

    // Holds the bubble by shared pointer, so its address stays valid for the check below even if
    // the board were to let it go.
    const ElementPtr bubble = Board().GetItem({1, 0});
    Board().SelectedElement(bubble);
    DraggableUIObject& bubbleDrag = *view->ViewOf(bubble.get())->GetViewComponent<UIElementMover>()->DraggableObject();
    bubbleDrag.OnBeginDrag(pointer);
    view->ViewOf(bubble.get())->GetNode().SetWorldPosition(zone);
    bubbleDrag.OnDrag(pointer);
    bubbleDrag.OnEndDrag(pointer);
    EXPECT_TRUE(Board().Contains(bubble.get()));
    // The one stored element is still the sprout from the first drag.
    EXPECT_EQ(context->Inventory()->Count(), 1);
}

TEST_F(InventoryViewsTest, TheFunnelRowShowsTheOldestAndATapPutsItOnTheBoard) {
    Engine::Node* node = AddPartFromJson(R"({ "name": "Funnel", "active": false,
      "UIFunnel": { "merge": null, "icons": "@Icons", "modeSwitcher": "@" },
      "ModeSwitcher": { "ModeObjects": [ {}, {} ] },
      "UIFunnelItemCounter": { "ItemsCount": "@Count" },
      "children": [ { "name": "Count", "Text": {} },
        { "name": "Icons", "GUIList": { "prefab": "@Icon" }, "children": [
          { "name": "Icon", "active": false, "ItemPrefab": {} } ] } ] })");
    auto* funnel = node->GetComponent<UIFunnel>();
    // The merge window is not part of this JSON, so the link left null there is set by hand, and
    // before Show() activates the part.
    funnel->_merge = Engine::Ref<UIMerge>(window);
    auto count = [node] { return node->Find("Count")->GetComponent<Engine::Text>()->GetText(); };
    auto mode = [node] { return node->GetComponent<ModeSwitcher>()->Mode(); };
    Show();
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(mode(), 0);

    context->Funnel()->Add(Make("loaf"));
    context->Funnel()->Add(Make("flour"));
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(mode(), 1);
    // Two elements wait but a single row shows, the front one. The ASSERT also guards TapRow(),
    // which needs that row.
    ASSERT_EQ(funnel->icons->Count(), 1);
    TapRow(*funnel);
    // The board is empty, so the loaf goes to its first cell.
    EXPECT_EQ(Board().GetItem({0, 0})->Data(), Element("loaf"));
    EXPECT_EQ(count(), "1");
    // The row count stays at 1 because the flour has moved up to the front.
    EXPECT_EQ(funnel->icons->Count(), 1);
    EXPECT_EQ(context->Funnel()->Peek()->Data(), Element("flour"));

    // Taking the last element brings back the empty state: count 0, mode 0 and no row.
    TapRow(*funnel);
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(mode(), 0);
    EXPECT_EQ(funnel->icons->Count(), 0);
}

}  // namespace
}  // namespace Dravik::Testing
