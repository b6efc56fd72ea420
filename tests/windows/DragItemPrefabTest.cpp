/*
 * Drives a draggable item view through its pointer handlers and records the static drag events it
 * raises. During a drag the icon leaves the view for the DragParent node and has to come back
 * before the end events, so the fixture notes its parent both in the middle of a drag and inside
 * the event. The remaining tests cover the locked, enough and not enough looks, and the countdown
 * bar, whose ticks are raised by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ItemViewsFixture.h"
#include "core/clock/Clocks.h"
#include "gui/lists/GUIItem.h"
#include "gui/sliders/UIValueSlider.h"
#include "items/PlayerItems.h"
#include "player/Player.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/DragItemPrefab.h"

namespace Dravik {
namespace {

// The default colour is one step away from pure white, so a label left white would not pass for
// one coloured by the view.
constexpr const char* kFields =
    R"("DragParent": "@Top", "NeedLevelText": "@Star/Level", "NeedLevelStar": "@Star", "modes": "@",
       "Progress": "@Bar", "DefaultTextColor": "#fffffe")";
// Top already has a child, so finding the icon last among its children shows that it was really
// placed after the others.
constexpr const char* kChildren =
    R"({ "name": "Top", "RectTransform": {}, "children": [ { "name": "Other", "RectTransform": {} } ] },
       { "name": "Star", "RectTransform": {}, "children": [ { "name": "Level", "RectTransform": {}, "Text": {} } ] },
       { "name": "Bar", "RectTransform": {}, "UIValueSlider": {} })";
// Look() is compared with ItemMode cast to int, so these three entries have to line up with that
// enum.
constexpr const char* kLooks =
    R"("ModeSwitcher": { "ModeObjects": [ { "ModeName": "Enough" }, { "ModeName": "NotEnough" },
                                                                     { "ModeName": "Inactive" } ] })";

class DragItemPrefabTest : public WindowsTesting::ItemViewsFixture {
protected:
    void SetUp() override {
        ItemViewsFixture::SetUp();
        shown = Build<DragItemPrefab>("DragItemPrefab", kFields, kChildren, kLooks);
        // Kept as a pointer because a dragged icon is no longer a child of the view and could not
        // be found there by name.
        icon = view->Find("Icon");
        // One bread made from 4 wood at level 1. The view is given the address of this recipe, so
        // it lives in the fixture.
        recipe.Item = Item(Bread, 1);
        recipe.Components = {Item(Wood, 4)};
        recipe.Level = 1;
        DragItemPrefab::OnDragStart.Add(Engine::Key("test"), [this](int32_t id) { starts.push_back(id); });
        // The icon's place and the dragging flag are read inside the event, because a check after
        // the drag could not tell whether they were put right before or after it was raised.
        DragItemPrefab::OnDragEnd.Add(Engine::Key("test"), [this](int32_t id, bool canceled) {
            ends.push_back({id, canceled, Icon()->Parent() == view, shown->IsDragging()});
        });
        DragItemPrefab::OnAfterDragEnd.Add(Engine::Key("test"), [this](int32_t id, bool canceled) {
            afterEnds.push_back({id, canceled});
        });
    }
    void TearDown() override {
        // The three events are static and their subscribers capture this fixture, so they must be
        // gone before it is.
        DragItemPrefab::OnDragStart.RemoveAll(Engine::Key("test"));
        DragItemPrefab::OnDragEnd.RemoveAll(Engine::Key("test"));
        DragItemPrefab::OnAfterDragEnd.RemoveAll(Engine::Key("test"));
        ItemViewsFixture::TearDown();
    }
    Engine::Node* Icon() const { return icon; }
    int Look() const { return view->GetComponent<ModeSwitcher>()->Mode(); }
    // Empties the stock first, so the player ends up with exactly this count whatever was held
    // before.
    void Hold(double count) {
        items->RemoveItem(Wood, items->ItemCount(Wood));
        items->AddItem(Wood, count);
    }
    // A whole drag straight up from the press point, so the argument is exactly how far the
    // pointer ends from where it was pressed. The icon's parent is noted before the release; for
    // an ignored drag that is still the view.
    void Drag(float distance) {
        Engine::PointerEventData data;
        data.pressPosition = {100, 100};
        data.position = {100, 100};
        shown->OnBeginDrag(data);
        data.position = {100, 100 + distance};
        shown->OnDrag(data);
        draggedUnder = Icon()->Parent();
        // The parent is checked first, so an icon without one gives false instead of a null
        // dereference.
        draggedLast = draggedUnder && draggedUnder->Child(draggedUnder->ChildCount() - 1) == Icon();
        shown->OnEndDrag(data);
    }

    struct End {
        int32_t id;
        bool canceled;
        bool iconInSlot;
        bool dragging;
    };
    DragItemPrefab* shown = nullptr;
    Engine::Node* icon = nullptr;
    ItemCraftData recipe;
    std::vector<int32_t> starts;
    std::vector<End> ends;
    std::vector<std::pair<int32_t, bool>> afterEnds;
    Engine::Node* draggedUnder = nullptr;
    bool draggedLast = false;
};

TEST_F(DragItemPrefabTest, AReleaseWithin64PixelsCancelsAndTheIconIsBackInItsSlotBeforeEitherEvent) {
    // The index -1 shows the product, so the events carry the bread's id; 0 would show the first
    // component, the wood.
    shown->Init(&recipe, nullptr, true, -1);
    // The values sit on both sides of the limit: 63 still cancels, exactly 64 already counts as a
    // drop.
    const struct {
        float distance;
        bool canceled;
    } cases[] = {{0, true}, {63, true}, {64, false}, {300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        starts.clear();
        ends.clear();
        afterEnds.clear();
        Drag(c.distance);
        EXPECT_EQ(draggedUnder, view->Find("Top"));
        EXPECT_TRUE(draggedLast);
        ASSERT_EQ(starts, std::vector<int32_t>{Bread});
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].id, Bread);
        EXPECT_EQ(ends[0].canceled, c.canceled);
        EXPECT_TRUE(ends[0].iconInSlot);
        EXPECT_FALSE(ends[0].dragging);
        // Having the right parent is not enough: the icon must also return to its old position
        // among the children.
        EXPECT_EQ(Icon()->SiblingIndex(), 0);
        EXPECT_EQ(afterEnds, (std::vector<std::pair<int32_t, bool>>{{Bread, c.canceled}}));
    }
}

TEST_F(DragItemPrefabTest, AViewHiddenOrDestroyedInTheMiddleOfADragTakesItsIconAlong) {
    shown->Init(&recipe, nullptr, true, -1);
    Engine::PointerEventData data;
    shown->OnBeginDrag(data);
    ASSERT_EQ(Icon()->Parent(), view->Find("Top"));
    // Hiding the view gets no OnEndDrag, so the view has to take the icon back by itself.
    view->SetActive(false);
    EXPECT_EQ(Icon()->Parent(), view);
    EXPECT_FALSE(shown->IsDragging());

    view->SetActive(true);
    shown->OnBeginDrag(data);
    // A reference that turns false once its node is destroyed, unlike the plain pointer, which
    // would dangle.
    const Engine::Ref<Engine::Node> moved(Icon());
    // Top is detached first, so the icon is outside the view's tree and would not go down with it
    // as a mere child. The view has to destroy it explicitly.
    view->Find("Top")->SetParent(nullptr);
    view->Destroy();
    Frame();
    EXPECT_FALSE(moved);
}

TEST_F(DragItemPrefabTest, ARecipeAboveThePlayersLevelIsLockedAndItsDragsAreIgnoredUnlessGivenAsActive) {
    // One level below the 10 the recipe needs.
    owner->level(9);
    recipe.Level = 10;
    shown->Init(&recipe, nullptr, true, -1);
    EXPECT_TRUE(Shown("Star"));
    EXPECT_EQ(view->Find("Star/Level")->GetComponent<Engine::Text>()->GetText(), "10");
    EXPECT_EQ(Look(), static_cast<int>(DragItemPrefab::ItemMode::Inactive));
    EXPECT_FALSE(shown->Active());
    // 200 is well past the cancel limit, so the missing events come from the lock and not from a
    // short drag.
    Drag(200);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(Icon()->Parent(), view);

    // The last argument makes the view active regardless of the level: the star goes and the same
    // drag now starts.
    shown->Init(&recipe, nullptr, true, -1, true);
    EXPECT_FALSE(Shown("Star"));
    EXPECT_TRUE(shown->Active());
    EXPECT_NE(Look(), static_cast<int>(DragItemPrefab::ItemMode::Inactive));
    Drag(200);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(DragItemPrefabTest, AComponentViewColoursTheHeldCountAgainstWhatTheRecipeNeeds) {
    // The recipe needs 4 wood, so 3 is just short and 4 just enough. The label shows the held
    // count, not the needed one.
    const struct {
        double held;
        bool enough;
    } cases[] = {{3, false}, {4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        Hold(c.held);
        shown->Init(&recipe, nullptr, true, 0);
        EXPECT_EQ(shown->RecipeItemShown(), Item::Get(Wood));
        EXPECT_EQ(Label(), c.enough ? "4" : "3");
        EXPECT_EQ(LabelColor(), c.enough ? shown->DefaultTextColor : GUIItem::BadColor());
        EXPECT_EQ(Look(),
                  static_cast<int>(c.enough ? DragItemPrefab::ItemMode::Enough : DragItemPrefab::ItemMode::NotEnough));
    }
    // The product itself asks for nothing: its count is always in the plain colour.
    shown->Init(&recipe, nullptr, true, -1);
    EXPECT_EQ(LabelColor(), shown->DefaultTextColor);
}

TEST_F(DragItemPrefabTest, ANeededAgainstOwnedViewWithEnoughEndsInTheEnoughLook) {
    // The needed count comes first, then the owned one: 2 of 5 is enough, 6 of 5 is not. The
    // second call reuses the view, so the look has to change back.
    shown->Init(Item::Get(Wood), 2.0, 5.0, true, true);
    EXPECT_EQ(Look(), static_cast<int>(DragItemPrefab::ItemMode::Enough));
    shown->Init(Item::Get(Wood), 6.0, 5.0, true, true);
    EXPECT_EQ(Look(), static_cast<int>(DragItemPrefab::ItemMode::NotEnough));
}

TEST_F(DragItemPrefabTest, ACountdownShowsTheSecondsLeftAndOneAlreadyPastEndsAtTheFirstTickWithOneCall) {
    int calls = 0;
    shown->StartTimer(Clocks::time() + 30, 60, [&calls] { ++calls; });
    EXPECT_TRUE(Shown("Bar"));
    Clocks::OnTick.Raise();
    EXPECT_EQ(view->Find("Bar")->GetComponent<UIValueSlider>()->RealValue(), 30);
    EXPECT_EQ(calls, 0);

    // Starting again replaces the running countdown. The end is already a second past, so the
    // first tick finishes it and the second tick must not call back again.
    shown->StartTimer(Clocks::time() - 1, 60, [&calls] { ++calls; });
    Clocks::OnTick.Raise();
    Clocks::OnTick.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shown("Bar"));
    // With no countdown running, the next tick time is -1.
    EXPECT_EQ(shown->TimerNext(), -1);
}

}  // namespace
}  // namespace Dravik
