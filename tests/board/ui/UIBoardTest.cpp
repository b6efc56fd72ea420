/*
 * Drives a board view through its window, frame by frame, and checks the views it makes, how a
 * release over a cell plays out on the board, and the effects laid over it. One base fixture
 * builds the scene; the derived ones add parts to the template node that the pool holds as its
 * prefab, and do so before the board shows. A test fills the board, calls Show and runs frames
 * until the views exist, because they are made over several frames. Gestures are then faked by
 * calling the mover or raising the draggable's events, and the outcome is read from both the board
 * and the view positions.
 */
#include <gtest/gtest.h>

#include "../BoardFixture.h"
#include "board/model/MergeContext.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/model/states/DelayStates.h"
#include "board/model/states/ToolBoxState.h"
#include "board/ui/BubbleElementCheckerAndDisablerOtherObjects.h"
#include "board/ui/DraggableUIObject.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/UIMergeEffects.h"
#include "board/ui/UIMergeElementEffect.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIBubbleElementView.h"
#include "board/ui/elements/UIElementMarks.h"
#include "board/ui/elements/UIElementMover.h"
#include "board/ui/elements/UIElementSpawner.h"
#include "board/ui/states/DictionaryTypeSpawner.h"
#include "board/ui/states/ToolBoxStateView.h"
#include "board/ui/states/UIElementStateViews.h"
#include "core_ext/pools/SimplePool.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik::Testing {
namespace {

/// A merge window with a board view of 100-unit cells 10 apart, a pool of element views with a mover, and a
/// 4x3 board; the board view's node starts hidden so that the test decides when it shows.
class UIBoardTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        context = std::make_shared<MergeContext>();
        // The size and the recipe list are written before Init, so the context is initialised with
        // them in place.
        context->_board->size = {4, 3};
        context->_board->_recipes = {"garden", "bakery"};
        context->Init();

        Engine::Node& root = *scene->CreateRoot("Window");
        window = root.AddComponent<UIMerge>();
        Engine::Node* boardNode = root.AddChild("Board");
        boardNode->SetActive(false);
        view = boardNode->AddComponent<UIBoard>();
        Engine::Node* grid = boardNode->AddChild("Grid");
        grid->AddComponent<Engine::RectTransform>();
        auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
        layout->SetCellSize({100, 100});
        layout->SetSpacing({10, 10});
        // Refs that a scene file would normally fill are wired by hand here and must be set before
        // Show, since the view takes its positions from the layout and its element views from the
        // spawner.
        view->_gridLayout = Engine::Ref<Engine::GridLayoutGroup>(layout);

        Engine::Node* templateNode = root.AddChild("Template");
        templateNode->SetActive(false);
        auto* element = templateNode->AddComponent<UIBoardElement>();
        // A part has to be listed in _viewComponents as well as sit on the node; the derived
        // fixtures follow the same rule for each part they add.
        element->_viewComponents.emplace_back(templateNode->AddComponent<UIElementMover>());
        Engine::Node* views = boardNode->AddChild("Views");
        auto* pool = views->AddComponent<SimplePool>();
        pool->_prefab = Engine::Ref<Engine::Node>(templateNode);
        auto* spawner = views->AddComponent<UIElementSpawner>();
        spawner->_spawnPool = Engine::Ref<SimplePool>(pool);
        view->_elementSpawner = Engine::Ref<UIElementSpawner>(spawner);
        // Counts how often the event is raised, so a test can tell one finished opening from none
        // or from a repeated one.
        view->OnInited.Add(view, [this] { ++inited; });
    }
    void TearDown() override {
        // The board's storages read its element definitions when they leave, so it goes before the tables.
        Engine::World::Main().Clear();
        context.reset();
        BoardFixture::TearDown();
    }
    IBoard& Board() { return *context->Board(); }
    // The window gets its context before the board node wakes up. The window receives a raw
    // pointer, so the fixture's shared pointer has to outlive the scene; TearDown drops it after
    // the world is cleared.
    void Show() {
        window->Open(context.get());
        view->GetNode().SetActive(true);
    }

    std::shared_ptr<MergeContext> context;
    UIMerge* window = nullptr;
    UIBoard* view = nullptr;
    int inited = 0;
};

TEST_F(UIBoardTest, OpeningMakesTheSelectedViewFirstThenFiveAFrame) {
    // Fills all 12 cells, so that the creation has to spread over more than one frame.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) Board().Add(Make("sprout"), {x, y});
    Board().SelectedElement(Board().GetItem({2, 1}));
    Show();
    // The first count is taken before any frame has run, which shows that the selected element's
    // view is made within Show itself. The four frames then add 0, 5, 5 and 1: 1, 1, 6, 11, 12.
    std::vector<size_t> counts{view->Elements().size()};
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        counts.push_back(view->Elements().size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 6, 11, 12}));
    EXPECT_EQ(view->Elements().front().element, Board().GetItem({2, 1}));
    EXPECT_TRUE(view->IsInited());
    EXPECT_EQ(inited, 1);
    for (const UIBoard::Entry& entry : view->Elements())
        EXPECT_EQ(Engine::Vec2(entry.view->GetNode().LocalPosition()),
                  view->GetPositionFromLayout(entry.element.get()));
}

TEST_F(UIBoardTest, AnElementThatLeavesWhileTheViewsAreMadeGetsNoView) {
    Board().Add(Make("sprout"), {0, 0});
    Board().Add(Make("daisy"), {1, 0});
    Show();
    // Removed after Show but before the first frame, when the creation is already under way and no
    // view for the daisy exists yet.
    Board().Remove(Int2{1, 0});
    Frames(3);
    ASSERT_EQ(view->Elements().size(), 1u);
    EXPECT_EQ(view->Elements().front().element, Board().GetItem({0, 0}));

    // No frame runs between this Add and the check, so once the opening is over a new element gets
    // its view synchronously instead of waiting for a batch.
    Board().Add(Make("flour"), {3, 2});
    EXPECT_EQ(view->Elements().size(), 2u);
    // Hiding the node drops the views and the inited state together, so the next showing starts
    // the creation afresh.
    view->GetNode().SetActive(false);
    EXPECT_TRUE(view->Elements().empty());
    EXPECT_FALSE(view->IsInited());
}

TEST_F(UIBoardTest, ClosingWhileOpeningStopsTheCreation) {
    Board().Add(Make("sprout"), {0, 0});
    Show();
    // Hidden before a single frame has run. The three frames that follow would be enough to finish
    // an opening this small, so a count of zero means the creation was really cancelled.
    view->GetNode().SetActive(false);
    Frames(3);
    EXPECT_EQ(inited, 0);
    EXPECT_TRUE(view->Elements().empty());
}

TEST_F(UIBoardTest, APointHitsTheCellWhoseDiamondHoldsIt) {
    Show();
    struct Case {
        Engine::Vec2 point;
        bool hit;
        Int2 cell;
    };
    // Cells repeat every 110 units, 100 wide plus 10 of spacing, and y runs downwards, so the
    // centre of {x, y} is (110x + 50, -(110y + 50)); {2, 1} gives (270, -160). The point (105,
    // -50) lies (105 - 50) / 110 = 0.5 columns along and rounds to 0. At (105, -105) both axes are
    // 55 off the centre, and 55 + 55 = 110 exceeds the 100 width, so it misses.
    const Case cases[] = {
        {{2 * 110 + 50, -(3 * 110 + 50)}, false, {2, 3}},  // a fourth row that the 4x3 board does not have
        {{2 * 110 + 50, -(1 * 110 + 50)}, true, {2, 1}},
        {{-60, -50}, false, {-1, 0}},
        {{105, -50}, true, {0, 0}},    // in the gap between two cells, halves round to the even column
        {{105, -105}, false, {0, 0}},  // the corner between four cells is farther than a cell's width from all
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, which proves that the cell is written on a miss too;
        // callers must go by the returned flag and not by the cell.
        Int2 cell{-9, -9};
        EXPECT_EQ(view->TryGetCeilPoint(c.point, cell), c.hit) << c.point.x << "," << c.point.y;
        EXPECT_EQ(cell, c.cell) << c.point.x << "," << c.point.y;
    }
}

}  // namespace
}  // namespace Dravik::Testing

namespace Dravik::Testing {
namespace {

class UIElementMoverTest : public UIBoardTest {
protected:
    UIElementMover& MoverAt(Int2 cell) {
        // Nothing is checked on the way, so the cell must hold an element that already has a view.
        // Look the mover up again after each drag, because a move, swap or merge changes which
        // element is in the cell.
        return *view->ViewOf(Board().GetItem(cell).get())->GetViewComponent<UIElementMover>();
    }
    /// Carries the view of the element in `from` to a point of the grid and lets go.
    void DragTo(Int2 from, Engine::Vec2 point) {
        // Fetched once, before the drag starts, because the release may leave the source cell
        // empty and a second lookup would then find nothing.
        UIElementMover& mover = MoverAt(from);
        mover.OnDragBegin();
        // What the draggable does under the finger; a locked element's view stays put.
        if (mover.Element()->CanMove()) mover.Owner()->GetNode().SetLocalPosition({point, 0});
        // Comes after the view was moved, so that the mover sees the new position before the
        // release is decided.
        mover.OnDragInProcess();
        mover.OnEndDrag();
    }
};

TEST_F(UIElementMoverTest, ALetGoMovesMergesSwapsOrSendsTheViewHome) {
    Board().Add(Make("sprout"), {0, 0});
    Board().Add(Make("sprout"), {1, 0});
    Board().Add(Make("flour"), {2, 0});
    Board().Add(Make("loaf", false), {3, 0});
    Show();
    // Three frames are enough for four views: the first makes none and the second makes up to
    // five.
    Frames(3);
    ASSERT_EQ(view->Elements().size(), 4u);

    DragTo({0, 0}, {-300, 40});  // off the grid
    EXPECT_EQ(Board().GetItem({0, 0})->Data(), Element("sprout"));
    // The board is unchanged at once, but the view travels home over time, so its position is
    // checked after a second.
    RunFor(1);
    EXPECT_EQ(Engine::Vec2(MoverAt({0, 0}).Owner()->GetNode().LocalPosition()),
              view->GetPositionFromLayout(Int2{0, 0}));

    DragTo({0, 0}, view->GetPositionFromLayout(Int2{0, 1}));  // an empty cell
    EXPECT_FALSE(Board().GetItem({0, 0}));
    EXPECT_EQ(Board().GetItem({0, 1})->Data(), Element("sprout"));

    DragTo({0, 1}, view->GetPositionFromLayout(Int2{1, 0}));  // an equal element: the next link in its cell
    EXPECT_FALSE(Board().GetItem({0, 1}));
    EXPECT_EQ(Board().GetItem({1, 0})->Data(), Element("daisy"));
    // Four views become three: both sprouts are gone and one daisy stands in their place, beside
    // the flour and the loaf.
    EXPECT_EQ(view->Elements().size(), 3u);

    DragTo({1, 0}, view->GetPositionFromLayout(Int2{2, 0}));  // a different one: swapped
    EXPECT_EQ(Board().GetItem({1, 0})->Data(), Element("flour"));
    EXPECT_EQ(Board().GetItem({2, 0})->Data(), Element("daisy"));

    DragTo({2, 0}, view->GetPositionFromLayout(Int2{3, 0}));  // a locked one: both stay
    EXPECT_EQ(Board().GetItem({2, 0})->Data(), Element("daisy"));
    EXPECT_EQ(Board().GetItem({3, 0})->Data(), Element("loaf"));
    RunFor(1);
    // Checked once at the end for all that remain, so a view left behind by the swap or by the
    // refused drop would show up here.
    for (const UIBoard::Entry& entry : view->Elements())
        EXPECT_EQ(Engine::Vec2(entry.view->GetNode().LocalPosition()), view->GetPositionFromLayout(entry.element.get()))
            << entry.element->Data()->Name();
}

TEST_F(UIElementMoverTest, ALockedElementIsSelectedButNotCarriedAndATapOnTheSelectedOneTapsIt) {
    Board().Add(Make("loaf", false), {3, 0});
    Board().Add(Make("sprout"), {0, 0});
    Show();
    Frames(3);
    // The gesture is complete, begin to end, but DragTo leaves the view where it is because the
    // element cannot move. Selection still has to follow from it, and the target cell {0, 2} is
    // empty, so a wrongly allowed move would succeed and be noticed.
    DragTo({3, 0}, view->GetPositionFromLayout(Int2{0, 2}));
    EXPECT_EQ(Board().SelectedElement(), Board().GetItem({3, 0}));
    EXPECT_EQ(Board().GetItem({3, 0})->Data(), Element("loaf"));
    EXPECT_FALSE(MoverAt({3, 0}).CurrentPosition());

    // The loaf is still selected at this point, so this click lands on an unselected element and
    // moves the selection to it.
    MoverAt({0, 0}).OnPointerClick();
    EXPECT_EQ(Board().SelectedElement(), Board().GetItem({0, 0}));
}

}  // namespace
}  // namespace Dravik::Testing

namespace Dravik::Testing {
namespace {

/// Element views that also carry the highest-link mark and a state views host with a view for tool boxes only.
class ElementViewPartsTest : public UIBoardTest {
protected:
    void SetUp() override {
        UIBoardTest::SetUp();
        // The parts go on the prefab itself, before Show, so that the views spawned from it carry
        // them.
        Engine::Node& templateNode = *view->_elementSpawner->_spawnPool->_prefab;
        auto* element = templateNode.GetComponent<UIBoardElement>();
        Engine::Node* mark = templateNode.AddChild("Mark");
        auto* switcher = mark->AddComponent<ModeSwitcher>();
        // Two entries give the switcher modes 0 and 1. The entries stay empty, as the tests read
        // the mode number and no object behind it.
        switcher->ModeObjects.resize(2);
        auto* level = mark->AddComponent<UIElementMaxRecipeLevelView>();
        level->ViewSwitcher = Engine::Ref<ModeSwitcher>(switcher);
        element->_viewComponents.emplace_back(level);

        Engine::Node* states = templateNode.AddChild("States");
        auto* host = states->AddComponent<UIElementStateViews>();
        element->_viewComponents.emplace_back(host);
        Engine::Node* spawnerNode = view->GetNode().AddChild("StateViews");
        Engine::Node* toolView = spawnerNode->AddChild("ToolBoxView");
        toolView->SetActive(false);
        toolView->AddComponent<ToolBoxStateView>();
        auto* pool = spawnerNode->AddComponent<SimplePool>();
        pool->_prefab = Engine::Ref<Engine::Node>(toolView);
        auto* spawner = spawnerNode->AddComponent<DictionaryTypeSpawner>();
        // Maps a state type to the pool of its view. Only the tool box state is listed, so an
        // element in another state gets no state view and StateViewAt returns null for it.
        spawner->_elementSetting.push_back(
            {TypeSerialized(&ToolBoxState::StaticType()), Engine::Ref<SimplePool>(pool)});
        host->_spawner = Engine::Ref<DictionaryTypeSpawner>(spawner);
    }
    UIBoardElement& ViewAt(Int2 cell) { return *view->ViewOf(Board().GetItem(cell).get()); }
    int MarkAt(Int2 cell) { return ViewAt(cell).GetNode().Find("Mark")->GetComponent<ModeSwitcher>()->Mode(); }
    StateView* StateViewAt(Int2 cell) {
        return ViewAt(cell).GetViewComponent<UIElementStateViews>()->CurrentStateView();
    }
};

TEST_F(ElementViewPartsTest, TheTopOfAChainIsMarkedAndOnlyAToolBoxShowsItsStateView) {
    Board().Add(Make("sprout"), {0, 0});
    Board().Add(Make("bouquet"), {1, 0});
    Board().Add(Make("daisy_again"), {2, 0});
    Board().Add(Make("toolbox"), {3, 0});
    Show();
    Frames(3);
    // The chain is sprout, daisy, bouquet, so the sprout has a further link and the bouquet has
    // none. An element outside any chain must not count as a top just because nothing follows it.
    EXPECT_EQ(MarkAt({0, 0}), 0) << "first link";
    EXPECT_EQ(MarkAt({1, 0}), 1) << "last link of three";
    EXPECT_EQ(MarkAt({2, 0}), 0) << "in no chain";

    EXPECT_EQ(StateViewAt({0, 0}), nullptr);
    StateView* tool = StateViewAt({3, 0});
    ASSERT_NE(tool, nullptr);
    EXPECT_NE(dynamic_cast<ToolBoxStateView*>(tool), nullptr);
    EXPECT_EQ(tool->Owner(), &ViewAt({3, 0}));

    // Three drops empty the box and it starts to recharge, a state with no view here.
    const ElementPtr box = Board().GetItem({3, 0});
    Board().SelectedElement(box);
    // The view must follow the change of state on the last tap without a frame in between. The
    // four elements placed above and three drops make the seven views counted below, and 8 free
    // cells leave room for them.
    for (int tap = 0; tap < 3; ++tap) box->Tap();
    EXPECT_EQ(StateViewAt({3, 0}), nullptr);
    EXPECT_EQ(view->Elements().size(), 7u) << "each drop got its view at once";
}

}  // namespace
}  // namespace Dravik::Testing

namespace Dravik::Testing {
namespace {

TEST_F(UIBoardTest, ASpeedUpShowsItsSecondsOverTheElementWhileTheWindowShowsTheBoard) {
    Engine::Node* effect = window->GetNode().AddChild("Effect");
    effect->SetActive(false);
    auto* label = effect->AddChild("Label")->AddComponent<Engine::Text>();
    label->SetText("");
    Engine::Node* partNode = window->GetNode().AddChild("SpeedUp");
    partNode->SetActive(false);
    partNode->AddComponent<UISpeedUpToolbox>()->speedUpEffect = Engine::Ref<Engine::Node>(effect);
    window->_board = Engine::Ref<UIBoard>(view);
    Board().Add(Make("sprout"), {1, 1});
    Show();
    partNode->SetActive(true);
    Frames(2);

    const ElementPtr sprout = Board().GetItem({1, 1});
    // The event is raised directly, without a real delay state. The element template has no Text
    // of its own, so the one found under the view can only come from a copy of the effect.
    DelayState::OnSpeedUp.Raise(sprout.get(), 60);
    Engine::Node& shown = view->ViewOf(sprout.get())->GetNode();
    auto* copy = shown.GetComponentInChildren<Engine::Text>(true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetText(), "-60");

    partNode->SetActive(false);
    // The first copy is still there, as no frame has run since, so exactly one text means that
    // this second raise added none.
    DelayState::OnSpeedUp.Raise(sprout.get(), 30);
    std::vector<Engine::Text*> texts;
    shown.GetComponentsInChildren(texts, true);
    EXPECT_EQ(texts.size(), 1u) << "a hidden part plays nothing";
}

}  // namespace
}  // namespace Dravik::Testing

namespace Dravik::Testing {
namespace {

/// Element views with a bubble part that shrinks the icon node while it shows a bubble.
class BubbleViewTest : public UIBoardTest {
protected:
    void SetUp() override {
        UIBoardTest::SetUp();
        // The scale is static, shared by all bubble views, so it is cleared before and after each
        // test; otherwise a value remembered in one test would carry over into the next.
        UIBubbleElementView::originalItemScale = Engine::Vec3(0);
        Engine::Node& templateNode = *view->_elementSpawner->_spawnPool->_prefab;
        Engine::Node* icon = templateNode.AddChild("Icon");
        Engine::Node* bubbleNode = templateNode.AddChild("Bubble");
        auto* part = bubbleNode->AddComponent<UIBubbleElementView>();
        part->item = Engine::Ref<Engine::Node>(icon);
        part->itemScaleInBubble = {0.5f, 0.5f, 1};
        templateNode.GetComponent<UIBoardElement>()->_viewComponents.emplace_back(part);
    }
    void TearDown() override {
        UIBubbleElementView::originalItemScale = Engine::Vec3(0);
        UIBoardTest::TearDown();
    }
    Engine::Vec3 IconScaleAt(Int2 cell) {
        return view->ViewOf(Board().GetItem(cell).get())->GetNode().Find("Icon")->LocalScale();
    }
};

TEST_F(UIBoardTest, ASelectedBubbleHidesTheObjectsThatDoNotApplyToIt) {
    auto bubble = std::make_shared<BubbleElement>(Element("bubble"), Make("sprout"), 30);
    bubble->_coinData = "coin";
    Board().Add(bubble, {0, 0});
    Board().Add(Make("flour"), {1, 0});
    Engine::Node* sell = window->GetNode().AddChild("Sell");
    Engine::Node* partNode = window->GetNode().AddChild("Checker");
    partNode->SetActive(false);
    partNode->AddComponent<BubbleElementCheckerAndDisablerOtherObjects>()->disableObjects = {
        Engine::Ref<Engine::Node>(sell)};
    // Selected while the part is still hidden, so no change of selection reaches it later; it has
    // to read the current selection when it is activated.
    Board().SelectedElement(bubble);
    Show();
    partNode->SetActive(true);
    EXPECT_FALSE(sell->ActiveSelf()) << "a bubble selected before the window showed";
    Board().SelectedElement(Board().GetItem({1, 0}));
    EXPECT_TRUE(sell->ActiveSelf());
    Board().SelectedElement(bubble);
    EXPECT_FALSE(sell->ActiveSelf());
    // Clearing the selection counts as no bubble, so the objects must come back and not stay as
    // the last selected element left them.
    Board().SelectedElement(nullptr);
    EXPECT_TRUE(sell->ActiveSelf());
}

TEST_F(BubbleViewTest, TheWrappedPictureShrinksInABubbleAndGrowsBackWhenItEndsOrTheViewIsReused) {
    auto bubble = std::make_shared<BubbleElement>(Element("bubble"), Make("sprout"), 30);
    bubble->_coinData = "coin";
    Board().Add(std::move(bubble), {0, 0});
    Show();
    Frames(3);
    EXPECT_EQ(IconScaleAt({0, 0}), Engine::Vec3(0.5f, 0.5f, 1));
    // The scale from before the shrink is what gets remembered. Were 0.5 stored instead, the view
    // could not grow back to 1.
    EXPECT_EQ(UIBubbleElementView::originalItemScale, Engine::Vec3(1));

    // Popped by its time: the coin that takes its place may reuse the same view, at the normal scale.
    clock.Skip(31);
    // The bubble lasts 30 seconds and the clock jumped 31; frames must still run for the expiry to
    // be noticed and for the coin to get its view.
    Frames(3);
    ASSERT_TRUE(Board().GetItem({0, 0}));
    ASSERT_EQ(Board().GetItem({0, 0})->Data(), Element("coin"));
    EXPECT_EQ(IconScaleAt({0, 0}), Engine::Vec3(1));
}

}  // namespace
}  // namespace Dravik::Testing

namespace Dravik::Testing {
namespace {

/// Element views that are dragged by their draggable, and the merge effect as a part of the window.
class MergeEffectTest : public UIBoardTest {
protected:
    void SetUp() override {
        UIBoardTest::SetUp();
        Engine::Node& templateNode = *view->_elementSpawner->_spawnPool->_prefab;
        auto* mover = templateNode.GetComponent<UIElementMover>();
        // With a draggable wired in, these tests raise its events and the mover reacts to them,
        // whereas the mover tests call the mover's methods directly.
        mover->_draggableUIObject = Engine::Ref<DraggableUIObject>(templateNode.AddComponent<DraggableUIObject>());
        mover->dropArcHeight = 80;
        templateNode.AddComponent<Engine::CanvasGroup>();
        window->_board = Engine::Ref<UIBoard>(view);
        Engine::Node* partNode = window->GetNode().AddChild("Effects");
        partNode->SetActive(false);
        effect = partNode->AddComponent<UIMergeElementEffect>();
        Engine::Node* glow = partNode->AddChild("Glow");
        glow->SetActive(false);
        effect->mergeEffect = Engine::Ref<Engine::Animator>(glow->AddComponent<Engine::Animator>());
        // Two sprouts make a daisy; a flour refuses a sprout; two daisies make a bouquet and throw two sprouts out.
        Board().Add(Make("sprout"), {0, 0});
        Board().Add(Make("sprout"), {1, 0});
        Board().Add(Make("flour"), {2, 0});
        Board().Add(Make("sprout", false), {3, 0});
        Board().Add(Make("daisy"), {0, 2});
        Board().Add(Make("daisy"), {1, 2});
        Show();
        // Activated after Show, when the window has its context and the board view is awake.
        partNode->SetActive(true);
        Frames(3);
    }
    Engine::Node& ViewAt(Int2 cell) { return view->ViewOf(Board().GetItem(cell).get())->GetNode(); }
    DraggableUIObject& Grab(Int2 cell) {
        auto& source = *ViewAt(cell).GetComponent<DraggableUIObject>();
        // Keep the returned reference for the rest of the gesture: once the view is let go, its
        // cell may hold another element or none.
        source.OnDragBegin.Raise();
        return source;
    }
    /// Carries the grabbed view over a point of the grid, as the finger would.
    void Over(DraggableUIObject& source, Engine::Vec2 point) {
        source.GetNode().SetLocalPosition({point, 0});
        source.OnDragInProcess.Raise();
    }
    Engine::Vec2 Cell(Int2 cell) const { return view->GetPositionFromLayout(cell); }
    Engine::Vec2 GlowAt() const { return Engine::Vec2(effect->mergeEffect->GetNode().LocalPosition()); }

    UIMergeElementEffect* effect = nullptr;
};

TEST_F(MergeEffectTest, TheGlowMarksOnlyACellThatWouldMergeAndGoesWhenLetGoWithoutAMerge) {
    DraggableUIObject& sprout = Grab({0, 0});
    struct Case {
        const char* over;
        Engine::Vec2 point;
        bool shown;
    };
    for (const Case& c : {Case{"an equal sprout", Cell({1, 0}), true}, Case{"an empty cell", Cell({0, 1}), false},
                          Case{"its own cell", Cell({0, 0}), false}, Case{"a flour", Cell({2, 0}), false},
                          Case{"a locked sprout, which the merge opens", Cell({3, 0}), true},
                          Case{"off the grid", {-400, 60}, false}}) {
        // One drag passes over all the cases without a release, so each case also checks that the
        // glow changes correctly from the one before.
        Over(sprout, c.point);
        EXPECT_EQ(effect->IsShown(), c.shown) << c.over;
        if (c.shown) {
            EXPECT_EQ(GlowAt(), c.point) << c.over;
        }
    }
    // The last case left the glow hidden, so it is brought back first; otherwise the check after
    // the release would pass without anything having been hidden.
    Over(sprout, Cell({1, 0}));
    // Let go over the empty cell: a move, no merge.
    sprout.GetNode().SetLocalPosition({Cell({0, 1}), 0});
    sprout.OnDragInProcess.Raise();
    sprout.OnDragEnd.Raise();
    EXPECT_FALSE(effect->IsShown());
    EXPECT_EQ(Board().GetItem({0, 1})->Data(), Element("sprout"));
}

TEST_F(MergeEffectTest, AMergeKeepsTheGlowASecondOnTheResultAndItsDropsArcOutOfIt) {
    // Remembers which elements existed before the merge. Whatever is new afterwards and is not the
    // bouquet must be a drop.
    std::vector<IElement*> before;
    for (const ElementPtr& element : Board().Elements()) before.push_back(element.get());
    DraggableUIObject& daisy = Grab({0, 2});
    Over(daisy, Cell({1, 2}));
    daisy.OnDragEnd.Raise();
    ASSERT_EQ(Board().GetItem({1, 2})->Data(), Element("bouquet"));
    EXPECT_TRUE(effect->IsShown());
    EXPECT_EQ(GlowAt(), Cell({1, 2}));

    // The bouquet's two sprouts start in its cell and fly to their own, rising above both ends of the way.
    std::vector<std::pair<Engine::Node*, Engine::Vec2>> drops;
    for (const UIBoard::Entry& entry : view->Elements())
        if (std::find(before.begin(), before.end(), entry.element.get()) == before.end() &&
            entry.element->Data() != Element("bouquet"))
            drops.emplace_back(&entry.view->GetNode(), view->GetPositionFromLayout(entry.element.get()));
    ASSERT_EQ(drops.size(), 2u);
    std::vector<float> peaks;
    for (const auto& [drop, home] : drops) {
        // Read before any frame has run: a drop has its own cell on the board already, while its
        // view is still at the merge cell. The starting height also seeds the peak.
        EXPECT_LT(glm::distance(Engine::Vec2(drop->LocalPosition()), Cell({1, 2})), 30);
        peaks.push_back(drop->LocalPosition().y);
    }
    // The cast rounds down, so one frame is added to cover the whole 0.4 seconds. With frames of
    // 0.03 s, 13.3 becomes 13 and then 14 frames, or 0.42 s.
    const int flight = static_cast<int>(0.4 / clock.FrameSeconds()) + 1;
    for (int frame = 0; frame < flight; ++frame) {
        Frame();
        for (size_t i = 0; i < drops.size(); ++i) peaks[i] = std::max(peaks[i], drops[i].first->LocalPosition().y);
    }
    // Heights are negative and grow upwards. The merge cell lies at -270; a drop bound for row 1
    // ends at -160, so its peak must pass -140. Taking the higher end matters, since a straight
    // flight up to row 1 would already rise above the start.
    for (size_t i = 0; i < drops.size(); ++i)
        EXPECT_GT(peaks[i], std::max(Cell({1, 2}).y, drops[i].second.y) + 20) << "drop " << i;
    // Subtracts the frames already run, so this check falls 0.8 s after the merge and the last one
    // at 1.2 s, on either side of the one second the glow stays.
    RunFor(0.8 - flight * clock.FrameSeconds());
    EXPECT_TRUE(effect->IsShown()) << "the glow stays a second";
    for (const UIBoard::Entry& entry : view->Elements())
        EXPECT_EQ(Engine::Vec2(entry.view->GetNode().LocalPosition()), view->GetPositionFromLayout(entry.element.get()))
            << entry.element->Data()->Name();
    RunFor(0.4);
    EXPECT_FALSE(effect->IsShown());
}

TEST_F(MergeEffectTest, ADropCutShortByTheBoardClosingCatchesTapsAgainWhenTheBoardOpens) {
    DraggableUIObject& daisy = Grab({0, 2});
    Over(daisy, Cell({1, 2}));
    daisy.OnDragEnd.Raise();
    auto BlockingViews = [this] {
        size_t blocking = 0;
        for (const UIBoard::Entry& entry : view->Elements())
            blocking += entry.view->GetNode().GetComponent<Engine::CanvasGroup>()->BlocksRaycasts() ? 1 : 0;
        return blocking;
    };
    // The bouquet's two sprouts are in flight and let taps through to what they fly out of.
    ASSERT_EQ(BlockingViews() + 2, view->Elements().size());
    // Closes the board in mid-flight, before the drops can land and start blocking by themselves.
    view->GetNode().SetActive(false);
    Frames(1);
    view->GetNode().SetActive(true);
    Frames(10);
    // Without this, an empty board view would satisfy the comparison below as 0 == 0.
    ASSERT_FALSE(view->Elements().empty());
    EXPECT_EQ(BlockingViews(), view->Elements().size());
}

}  // namespace
}  // namespace Dravik::Testing
