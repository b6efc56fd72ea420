/*
 * Drives the shipped merge window and its panels through real clicks' handlers, drag handlers and
 * model selections, then checks what shows, that no text lacks a translation, and how many draw
 * calls a frame takes. `SetUp` builds camera, canvas root, board model and windows in that order
 * and opens the board, so a test starts with a live window. Tests mostly change the model, run
 * some frames so that the panels catch up, and pass the result to `DrawAll`. The graphics device
 * is shared by the suite, while the scene and the content tables are made anew for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../../core/CoreFixture.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/ui/DraggableUIObject.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIElementMover.h"
#include "board/ui/panels/ElementRows.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "board/ui/panels/UIInventory.h"
#include "board/ui/panels/UISelectMergeItemPanel.h"
#include "core/config/DataManager.h"
#include "core_ext/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "gui/windows/WindowBase.h"
#include "items/definitions/ItemDatabase.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "platform/graphics/FrameBuffer.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik::Testing {
namespace {

/// The game's merge window on the inn's board from the real content, under an interface root that registers its
/// windows, drawn offscreen.
class PanelsLookTest : public CoreTesting::CoreFixture {
protected:
    void SetUp() override {
        CoreTesting::CoreFixture::SetUp();
        DataManager::Reset();
        // Static window state would outlive the scene, so it is cleared here and again in
        // `TearDown`.
        WindowBase::ResetStatics();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({std::filesystem::path(MENDWICK_TESTS_DIR) / ".." / "content",
                                         Engine::ExecutablePath().parent_path().parent_path() / "assets"});
        // The device comes from `SetUpTestSuite`; without one the test stops here and reports why.
        ASSERT_NE(device, nullptr) << deviceError;
        scene->CreateRoot("Camera")->AddComponent<Engine::CanvasCamera>();
        root = scene->CreateRoot("Interface");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        Language::Init();

        EntityData* inn = (*EntityDatabase::Instance())["inn"];
        ASSERT_NE(inn, nullptr);
        const auto* source = dynamic_cast<const MergeContext*>(inn->SerializedBahaviour.get());
        ASSERT_NE(source, nullptr);
        // The tests select, add and unlock elements, so they work on a copy of the inn's context
        // and leave the one in the entity database alone.
        context = std::make_shared<MergeContext>();
        Engine::CloneContext cloning;
        Engine::CopyFields(*context, *source, cloning);
        context->Init();
        Engine::Node* made =
            Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("board/merge_window"), root);
        ASSERT_NE(made, nullptr);
        window = made->GetComponent<UIMerge>();
        // As in the town, the chain hint stands beside the board and after it, so that it shows over the bag.
        ASSERT_NE(Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("board/hint_window"), root), nullptr);
        // Added once both windows stand under the root, so that it finds them to register; the
        // frames give it time before the board opens.
        root->AddComponent<GUIManager>();
        Frames(5);
        window->Open(context.get());
        Frames(20);
    }
    void TearDown() override {
        Language::SwitchLanguage(LanguageCode::EN);
        // The nodes leave while the context and the element tables still exist, since the window
        // holds on to a context it does not own.
        Engine::World::Main().Clear();
        context.reset();
        WindowBase::ResetStatics();
        CoreTesting::CoreFixture::TearDown();
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({});
        DataManager::Reset();
        Language::Reset();
    }
    /// The first unlocked element of the board that the player may sell.
    ElementPtr Sellable() {
        // Follows the board's own order. With no match the result is null, which the callers
        // assert on before they use it.
        for (const ElementPtr& element : context->Board()->Elements())
            if (element->IsEnable() && element->Data()->Sellable()) return element;
        return nullptr;
    }
    /// Every text that shows, with its path, for the ones that lack a key in the current language.
    std::vector<std::string> MissingTexts() {
        std::vector<Engine::Text*> texts;
        root->GetComponentsInChildren(texts);
        std::vector<std::string> missing;
        // A key without a translation reads as the key between "#!#" marks, so finding the mark
        // anywhere catches texts put together from several keys too.
        for (Engine::Text* text : texts)
            if (text->GetText().find("#!#") != std::string::npos)
                missing.push_back(text->GetNode().Path() + ": " + text->GetText());
        return missing;
    }
    /// Draws at both shapes in both languages; returns the most draw calls of one frame.
    unsigned DrawAll(const std::string& name) {
        Engine::SceneRenderer renderer;
        unsigned most = 0;
        // All four pairs are drawn, because a longer translation or another shape can change how a
        // panel is laid out and batched.
        for (const auto& [size, language] : {std::pair{Engine::IVec2(540, 960), LanguageCode::EN},
                                             std::pair{Engine::IVec2(1280, 720), LanguageCode::RU},
                                             std::pair{Engine::IVec2(540, 960), LanguageCode::RU},
                                             std::pair{Engine::IVec2(1280, 720), LanguageCode::EN}}) {
            Language::SwitchLanguage(language);
            Frames(1);
            // Comparing with an empty list, rather than checking its size, makes a failure print
            // the paths and texts at fault.
            EXPECT_EQ(MissingTexts(), std::vector<std::string>{}) << name;
            Engine::FrameBuffer screen(size.x, size.y);
            renderer.Draw(screen);
            // The worst frame counts, so one limit holds for all four: 12, 18, 15 and 17 calls
            // would give 18.
            most = std::max(most, unsigned(renderer.Stats().drawCalls));
            // Pictures are saved only when the variable names a folder. The target is bound again
            // before its pixels are read back.
            if (const char* folder = std::getenv("MENDWICK_SCREENSHOTS")) {
                std::vector<uint8_t> pixels;
                renderer.Device().BindTarget(&screen);
                renderer.Device().ReadPixels({0, 0, size.x, size.y}, pixels);
                Engine::Image{size.x, size.y, pixels}.Save(
                    std::filesystem::path(folder) /
                    fmt::format("{}_{}x{}_{}.png", name, size.x, size.y, language == LanguageCode::RU ? "ru" : "en"));
            }
        }
        Language::SwitchLanguage(LanguageCode::EN);
        return most;
    }
    // The path starts at the merge window's node, so windows beside it, such as the chain hint,
    // cannot be reached this way.
    Engine::Button& ButtonAt(const char* path) {
        Engine::Node* node = window->GetNode().Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node->GetComponent<Engine::Button>();
    }

    // One window for all.
    static void SetUpTestSuite() {
        // An already set driver is kept, as the last argument is 0. This must come before the
        // window is created, which picks the driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        device = Engine::Window::Create({.size = Engine::IVec2(540, 960), .hidden = true}, deviceError);
    }
    static void TearDownTestSuite() { device.reset(); }

    // Static, so it outlives each test's scene, and `TearDownTestSuite` releases it after the last
    // test.
    static inline std::unique_ptr<Engine::Window> device;
    static inline std::string deviceError;
    Engine::Node* root = nullptr;
    std::shared_ptr<MergeContext> context;
    UIMerge* window = nullptr;
};

TEST_F(PanelsLookTest, TheBarNamesTheSelectedElementAndItsChainHintAndTheBagOpenOverTheBoard) {
    const ElementPtr element = Sellable();
    ASSERT_NE(element, nullptr);
    // The selection is made on the model alone; the panel has to notice it by itself within the
    // next frames.
    context->Board()->SelectedElement(element);
    Frames(2);
    auto* panel = window->GetNode().Find("Bar/Info")->GetComponent<UISelectMergeItemPanel>();
    EXPECT_EQ(panel->ElementNameText->GetText(), Language::Get(element->Data()->Name()));
    EXPECT_TRUE(window->GetNode().Find("Bar/Info/Action/SellSlot/Sell")->ActiveInHierarchy());
    // The sell button and the description stand well inside the panel's rim: the cream shows round the button,
    // and the text's second line keeps above the rounded lower corner.
    const auto bounds = [&](const char* path) {
        return window->GetNode().Find(path)->GetComponent<Engine::RectTransform>()->WorldBounds();
    };
    const Engine::Rect info = bounds("Bar/Info");
    // Margins are measured in 720ths of the panel's width, so the limit does not depend on the
    // canvas scale. For a panel 540 wide a unit is 0.75, and the 24 units asked for below come to
    // 18.
    const float unit = info.width / 720.0f;
    for (const char* path : {"Bar/Info/Action/SellSlot/Sell", "Bar/Info/Description"}) {
        const Engine::Rect inner = bounds(path);
        // The smallest of the four gaps between the inner and the outer rectangle decides; a part
        // that sticks out gives a negative gap and fails as well.
        EXPECT_GE(std::min({inner.x - info.x, info.x + info.width - inner.x - inner.width, inner.y - info.y,
                            info.y + info.height - inner.y - inner.height}) /
                      unit,
                  24.0f)
            << path;
    }
    EXPECT_LE(DrawAll("board_panel"), 20u);

    // Invoking the event runs the button's listeners without any pointer input, so this checks the
    // wiring and not whether the button can be hit.
    ButtonAt("Bar/Info/Hint").onClick.Invoke();
    Frames(10);
    // Looked up from the root, because the hint is a sibling of the merge window and not a part of
    // it.
    auto* hint = root->Find("ChainHint")->GetComponent<MergeItemHintWindow>();
    EXPECT_TRUE(hint->IsOpened());
    EXPECT_TRUE(window->IsOpened());
    EXPECT_GT(hint->recipeList->Count(), 1);
    DrawAll("board_hint");
    // Closed here so that the last check proves a second opening, this time from the bag.
    hint->Close();
    Frames(10);

    // The bag gets a copy and the board keeps its element. As the count is then 1, row 0 of the
    // bag's list below is this copy.
    context->Inventory()->Add(element->Data()->GetElementCopy());
    ASSERT_EQ(context->Inventory()->Count(), 1);
    ButtonAt("Bar/Bag").onClick.Invoke();
    Frames(10);
    auto* bag = window->GetNode().Find("Bag")->GetComponent<UIInventory>();
    EXPECT_TRUE(bag->IsOpened());
    DrawAll("board_bag");

    // A stored element's chain hint opens over the bag.
    (*bag->elementList)[0]->GetNode().Find("Info")->GetComponent<Engine::Button>()->onClick.Invoke();
    Frames(10);
    EXPECT_TRUE(hint->IsOpened());
    EXPECT_TRUE(bag->IsOpened());
    EXPECT_GT(hint->GetNode().SiblingIndex(), window->GetNode().SiblingIndex())
        << "the hint comes after the board and its bag";
}

TEST_F(PanelsLookTest, TheBagSwellsUnderADraggedElementAndTakesItWhenLetGo) {
    // A shared pointer of its own keeps the element alive and comparable after it has left the
    // board.
    const ElementPtr element = Sellable();
    ASSERT_NE(element, nullptr);
    context->Board()->SelectedElement(element);
    Frames(2);
    UIBoardElement& view = *window->UIBoard()->ViewOf(element.get());
    DraggableUIObject& draggable = *view.GetViewComponent<UIElementMover>()->DraggableObject();
    Engine::Node& bag = *window->GetNode().Find("Bar/Bag");
    Engine::Node& icon = *bag.Find("Icon");
    // The finger over the bag's centre; the dragged view follows it.
    Engine::PointerEventData pointer;
    // Pointer events carry screen positions, so the bag's world position is converted through the
    // root canvas.
    pointer.position = root->GetComponent<Engine::Canvas>()->RootCanvas()->WorldToScreen(bag.WorldPosition());
    // The handlers are called directly in the order of a real gesture: begin, move, end. The same
    // pointer serves all three, so the release happens where the drag was.
    draggable.OnBeginDrag(pointer);
    draggable.OnDrag(pointer);
    // Half a second gives the icon's scale time to pass 1.1 here, and to come back to exactly 1
    // after the release below.
    RunFor(0.5);
    EXPECT_GT(icon.LocalScale().x, 1.1f);
    EXPECT_LE(DrawAll("board_drag"), 20u);
    draggable.OnEndDrag(pointer);
    RunFor(0.5);
    // Both checks use the same address, so the element itself must have moved to the bag; a copy
    // would fail the second one.
    EXPECT_FALSE(context->Board()->Contains(element.get()));
    EXPECT_TRUE(context->Inventory()->Contains(element.get()));
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1);
}

TEST_F(PanelsLookTest, TheColdOvenListsWhatItWasGivenOfWhatItNeeds) {
    Int2 cell;
    // A free cell is taken so that the oven pushes nothing aside, whatever the shipped board looks
    // like.
    ASSERT_TRUE(context->Board()->TryFindFreeCell(cell));
    ElementData* ovenData = (*ElementDatabase::Instance())["oven"];
    ASSERT_NE(ovenData, nullptr);
    context->Board()->Add(ovenData->GetElementCopy(), cell);
    // Read back from the board, so that the selection names the element the board really holds.
    const ElementPtr oven = context->Board()->GetItem(cell);
    context->Board()->SelectedElement(oven);
    Frames(2);
    auto* panel = window->GetNode().Find("Bar/Info")->GetComponent<UISelectMergeItemPanel>();
    EXPECT_EQ(panel->switcher->Mode(), static_cast<int>(MergeHintMode::UnlockState));
    std::vector<std::string> rows;
    for (GUIItem* row : panel->UnlockRequirementsList->Items())
        rows.push_back(row->GetNode().Find("Caption")->GetComponent<Engine::Text>()->GetText());
    // Each caption reads given/needed. Nothing has been fed to the new oven, so its two
    // requirements of 2 and 1 both start at 0.
    EXPECT_EQ(rows, (std::vector<std::string>{"0/2", "0/1"}));
    EXPECT_LE(DrawAll("board_oven"), 20u);
}

TEST_F(PanelsLookTest, OnlyAPricedLockOffersAnUnlockButton) {
    ElementPtr locked;
    // Boxes are left out, so that a plain lock remains. The loop does not stop at a match, so the
    // last one on the board is used.
    for (const ElementPtr& element : context->Board()->Elements())
        if (!element->IsEnable() && !dynamic_cast<const BoxElement*>(element.get())) locked = element;
    ASSERT_NE(locked, nullptr);
    // The inn's locks open by merging, so no unlock button is offered; the chain's next link is named.
    context->Board()->SelectedElement(locked);
    Frames(2);
    EXPECT_FALSE(window->GetNode().Find("Bar/Info/Action/UnlockSlot/Unlock")->ActiveInHierarchy());
    EXPECT_TRUE(window->GetNode().Find("Bar/Info/Description")->ActiveInHierarchy());
    EXPECT_LE(DrawAll("board_locked"), 20u);

    // The price goes on the element's definition, which others of its kind share; `TearDown` drops
    // it with the tables.
    locked->Data()->enablePrice = Item(ItemDatabase::Instance()->bankCurrencyId(), 3);
    // Setting the price tells the panel nothing. Dropping the selection and making it again forces
    // a redraw, and the checks follow with no frame between, so the panel must react at once.
    context->Board()->SelectedElement(nullptr);
    context->Board()->SelectedElement(locked);
    EXPECT_TRUE(window->GetNode().Find("Bar/Info/Action/UnlockSlot/Unlock")->ActiveInHierarchy());
    EXPECT_EQ(
        window->GetNode().Find("Bar/Info/Action/UnlockSlot/Unlock/Cost/Price")->GetComponent<Engine::Text>()->GetText(),
        "3");
}

TEST_F(PanelsLookTest, TheGallerySectionShowsEveryLookOfThePanels) {
    // The merge window is closed first, so that it does not add its own draw calls to those of the
    // gallery.
    window->Close(true);
    Frames(10);
    // Placed under the same root, so that the canvas draws it and `MissingTexts` searches it too.
    Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("gallery/board_panels"), root);
    Frames(2);
    EXPECT_LE(DrawAll("gallery_board_panels"), 20u);
}

}  // namespace
}  // namespace Dravik::Testing
