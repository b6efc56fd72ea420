// Paying and finishing a stage from the room screens over the fixture rooms: the swap of the control panel, the
// chooser's prices and video, and the stage cell's finishing and buying.
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "core/requests/AudioController.h"
#include "core_ext/localization/UILocale.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "gui/GUIManager.h"
#include "rooms/ui/InteriorVariants.h"
#include "rooms/ui/UIInteriorControlPanel.h"
#include "rooms/ui/UIInteriorController.h"
#include "rooms/ui/UIInteriorWindow.h"
#include "rooms/ui/UIRoomStage.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/RoomBackgroundController.h"

namespace RoomsTesting {
namespace {

using namespace Dravik;

// Drives the panel, the chooser and the stage cell by calling their handlers directly, as the
// buttons would, and reads the result from the room's stages and from the items the player holds.
class RoomStageControlsTest : public RoomsFixture {
protected:
    /// The room behind the screens, as the room screen holds it.
    void BeforePlayer() override {
        RoomsFixture::BeforePlayer();
        Engine::Node* screen = scene->CreateRoot("Room screen");
        auto* view = screen->AddComponent<InteriorView>();
        auto* bubbles = screen->AddComponent<InteriorBubbles>();
        background = screen->AddComponent<RoomBackgroundController>();
        background->roomView = Engine::Ref<InteriorView>(view);
        background->bubbles = Engine::Ref<InteriorBubbles>(bubbles);
    }
    /// A panel with its swap element and chooser, wired as a window holds them (no buttons or lists).
    UIInteriorControlPanel& Panel() {
        // The names after @ are resolved within this template, so the fields variants and
        // swapUIBuyElement are set before the panel is used. A test calls Init with the stage
        // afterwards.
        Engine::Node* node = Make(R"({ "name": "Panel", "UIInteriorControlPanel": { "variants": "@Variants",
            "swapUIBuyElement": "@Swap" }, "children": [ { "name": "Variants", "InteriorVariants": {} },
            { "name": "Swap", "UISwapElement": {} } ] })");
        return *node->GetComponent<UIInteriorControlPanel>();
    }
    template <typename T>
    T& Alone(const std::string& component) {
        // The text names the component to build and T the one to fetch. The two have to agree, as
        // the result is used without a check.
        return *Make(R"({ "name": "Alone", ")" + component + R"(": {} })")->GetComponent<T>();
    }
    // Builds a node from JSON and places it at the top of the world. A template error throws
    // before anything is placed.
    Engine::Node* Make(const std::string& json) {
        Engine::LoadContext loading("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), loading);
        loading.ThrowIfErrors();
        return Engine::World::Main().Instantiate(*made, nullptr);
    }
    RoomBackgroundController* background = nullptr;
    void Finish(const std::string& name, int level, const std::string& look) {
        Parlour().PickVariantInStage(Stage(Parlour(), name, level), look);
    }
    double Held(int32_t id) { return items->ItemCount(id); }
    // Sets the count to an exact number by adding the difference, which may be negative: with 5
    // held, Hold(id, 3) adds -2. Tests can so ignore what the player started with.
    void Hold(int32_t id, double count) { items->AddItem(id, count - Held(id)); }
};

TEST_F(RoomStageControlsTest, ASwapPaysOnceAndFinishesTheStageWithALookThatIsNotTheDefault) {
    // The table's and the barrel's first looks without a lock are their default looks, which change nothing.
    EXPECT_EQ(UIInteriorControlPanel::SwapVariant(Parlour(), Stage(Parlour(), "table", 2)), "v1");
    EXPECT_EQ(UIInteriorControlPanel::SwapVariant(Cellar(), Stage(Cellar(), "barrel", 1)), "v1");

    // Table 2 is open only after table 1, which is one of the first two stages.
    FinishFirstTwo();
    Hold(ItemsTesting::PlayerItemsFixture::Stone, 5);
    UIInteriorControlPanel& panel = Panel();
    const RoomStage& stage = Stage(Parlour(), "table", 2);
    panel.Init(&Parlour(), &stage);
    panel.OnSwap(false);
    EXPECT_EQ(Held(Stone), 5) << "a cancelled drag pays nothing";
    panel.OnSwap(true);
    // Table 2 costs 2 stone, so 3 of the 5 are left. The cancelled drag before it must not have
    // taken any.
    EXPECT_EQ(Held(Stone), 3);
    EXPECT_TRUE(Parlour().StepComplete(stage));
    EXPECT_EQ(panel.Mode(), UIInteriorControlPanel::InteriorWindowMode::Variants);
    // The chooser now stands on a stage already paid. If it still saw the stage as incomplete, it
    // would ask for the price a second time.
    EXPECT_FALSE(panel.variants->Incomplete()) << "the chooser asks nothing more for the stage";
}

TEST_F(RoomStageControlsTest, AStageWhoseLookComesLaterIsNotAskedForAgainByTheChooser) {
    FinishFirstTwo();
    Hold(Wood, 3);
    UIInteriorControlPanel& panel = Panel();
    const RoomStage& lamp = Stage(Parlour(), "lamp", 1);  // its look shows 0.1 s after it is paid
    panel.Init(&Parlour(), &lamp);
    panel.OnSwap(true);
    // The price of 1 wood goes at once, although the look and with it the finished stage come
    // later.
    EXPECT_EQ(Held(Wood), 2);
    // Between payment and look, the room still calls the stage open. The checks below mean
    // something only in that gap, so the test stops if it is already closed.
    ASSERT_FALSE(Parlour().StepComplete(lamp)) << "the look is still on its way";
    // The chooser cannot rely on StepComplete here; it has to know from the panel that the stage
    // is paid.
    EXPECT_FALSE(panel.variants->Incomplete());
    EXPECT_EQ(panel.variants->CurrentPriceMode(), InteriorVariants::PriceMode::Hide);
    // The last argument decides whether the price is asked: with false nothing is left to pay for
    // the look, with true the lamp's single price is listed.
    EXPECT_TRUE(InteriorVariants::PreviewPrice(Parlour(), lamp, "v1", false).empty());
    EXPECT_EQ(InteriorVariants::PreviewPrice(Parlour(), lamp, "v1", true).size(), 1u);
}

TEST_F(RoomStageControlsTest, APanelToldThatTheStageIsPaidGoesStraightToTheLooks) {
    FinishFirstTwo();
    UIInteriorControlPanel& panel = Panel();
    // The third argument says the stage is paid. No stone is given to the player here, so the
    // panel must reach the looks without taking a price.
    panel.Init(&Parlour(), &Stage(Parlour(), "table", 2), true);
    EXPECT_EQ(panel.Mode(), UIInteriorControlPanel::InteriorWindowMode::Variants);
    EXPECT_FALSE(panel.variants->Incomplete());
    // This is the look tried out in the room, not a finished choice; v1 comes first because the
    // default look is not offered.
    EXPECT_EQ(Parlour().CurrentSelectedVariant().second, "v1") << "the first free look is previewed";
}

TEST_F(RoomStageControlsTest, AVideoThatIsNotWatchedGivesThePriceItTookBack) {
    FinishFirstTwo();
    Hold(Stone, 5);
    auto& chooser = Alone<InteriorVariants>("InteriorVariants");
    const RoomStage& stage = Stage(Parlour(), "table", 2);
    // The look v2 has a lock that a video opens. The call is given the stage's price as well, so
    // whatever it takes has to be returned when no video runs.
    chooser.CallVideo(&Parlour(), stage.price, &stage, "v2");
    EXPECT_EQ(Held(Stone), 5) << "no video could be shown";
    // A refund alone is not enough: a stage finished without payment would give the look away.
    EXPECT_FALSE(Parlour().StepComplete(stage));
}

// Its confirmation says what the stage's cell on the room screen says, and "place" over looks.
TEST_F(RoomStageControlsTest, AStageWithoutLooksShowsWhatItMendsAsItsOneEntry) {
    // The list makes its entries from the inactive Look node, and the label is the one whose text
    // tag the test reads.
    Engine::Node* node = Make(R"({ "name": "Chooser", "RectTransform": {},
        "InteriorVariants": { "variantButtonList": "@Looks", "confirmLabel": "@Label:UILocale" },
        "children": [ { "name": "Looks", "RectTransform": {}, "GUIList": { "prefab": "@../Look" } },
                      { "name": "Look", "active": false, "RectTransform": {}, "ItemVariantButton": {} },
                      { "name": "Label", "RectTransform": {}, "UILocale": {} } ] })");
    auto& chooser = *node->GetComponent<InteriorVariants>();
    auto confirm = [node] { return node->Find("Label")->GetComponent<UILocale>()->LocaleTag(); };
    auto entries = [node] {
        int shown = 0;
        // The list may keep spare entries as inactive children, so just the active ones count as
        // shown.
        for (const auto& child : node->Find("Looks")->Children()) shown += child->ActiveSelf() ? 1 : 0;
        return shown;
    };
    chooser.OfferVariants(&Parlour(), &Stage(Parlour(), "debris", 1), false);
    EXPECT_EQ(entries(), 1) << "the sweep's picture";
    EXPECT_EQ(confirm(), "rooms_do_stage");
    // The same chooser is moved to a stage with looks, so the single picture has to make way for
    // the list and the label has to change.
    chooser.OfferVariants(&Parlour(), &Stage(Parlour(), "table", 2), false);
    EXPECT_GT(entries(), 1) << "the table's looks, in its place";
    EXPECT_EQ(confirm(), "rooms_place");
    // Going back shows that the label is set for each stage offered and does not keep the value
    // from the one before.
    chooser.OfferVariants(&Parlour(), &Stage(Parlour(), "debris", 1), false);
    EXPECT_EQ(confirm(), "rooms_do_stage") << "the same chooser, back on a stage without looks";
}

// A look entry is pooled: drawn again for the next look or stage, its frame and lock follow the look it shows now,
// from the very first drawing on.
TEST_F(RoomStageControlsTest, ALookEntryFramesOnlyTheChosenLookAndShowsOnlyItsOwnLock) {
    // An object is on when the current mode lists it. The frame's Chosen mode lists the ring and
    // Other lists nothing; for the lock, Price lists the pill, Video the pill and the video sign,
    // and Free neither. All three objects start switched off.
    Engine::Node* node = Make(R"({ "name": "Look", "RectTransform": {},
        "ItemVariantButton": { "buttonMode": "@Frame", "priceMode": "@Lock" }, "children": [
        { "name": "Frame", "RectTransform": {},
          "ModeSwitcher": { "DefaultState": { "Data": [ { "class": "SwitchObjects", "Objects": ["@Ring"] } ] },
                            "ModeObjects": [ { "ModeName": "Chosen", "Data": [ { "class": "SwitchObjects", "Objects": ["@Ring"] } ] },
                                             { "ModeName": "Other", "Data": [] } ] },
          "children": [ { "name": "Ring", "active": false, "RectTransform": {} } ] },
        { "name": "Lock", "RectTransform": {},
          "ModeSwitcher": { "DefaultState": { "Data": [ { "class": "SwitchObjects", "Objects": ["@Pill", "@Video"] } ] },
                            "ModeObjects": [ { "ModeName": "Price", "Data": [ { "class": "SwitchObjects", "Objects": ["@Pill"] } ] },
                                             { "ModeName": "Video", "Data": [ { "class": "SwitchObjects", "Objects": ["@Pill", "@Video"] } ] },
                                             { "ModeName": "Free", "Data": [] } ] },
          "children": [ { "name": "Pill", "active": false, "RectTransform": {} },
                        { "name": "Video", "active": false, "RectTransform": {} } ] } ] })");
    auto& look = *node->GetComponent<ItemVariantButton>();
    auto shown = [node](const char* path) { return node->Find(path)->ActiveSelf(); };
    struct Drawing {
        bool chosen;
        int lock;
        bool ring, pill, video;
    };
    // The lock number selects the mode: 0 is a price, 1 a video and -1 no lock. The first row is
    // drawn on an untouched entry, the third has to switch everything off again, and the last two
    // change the lock while the frame stays.
    const Drawing drawings[] = {{true, 0, true, true, false},
                                {false, 1, false, true, true},
                                {false, -1, false, false, false},
                                {true, 1, true, true, true},
                                {true, 0, true, true, false}};
    for (const Drawing& drawing : drawings) {
        // The null arguments show that the frame and the lock depend on nothing but the chosen
        // flag and the lock number.
        look.Init(nullptr, nullptr, drawing.chosen, drawing.lock, nullptr);
        SCOPED_TRACE(testing::Message() << "chosen " << drawing.chosen << ", lock " << drawing.lock);
        EXPECT_EQ(shown("Frame/Ring"), drawing.ring);
        EXPECT_EQ(shown("Lock/Pill"), drawing.pill);
        EXPECT_EQ(shown("Lock/Video"), drawing.video);
    }
}

TEST_F(RoomStageControlsTest, TheStageCellFinishesOnlyAPaidStageAndPaysTheMilestoneItReaches) {
    auto& cell = Alone<UIRoomStage>("UIRoomStage");
    const RoomStage& debris = Stage(Parlour(), "debris", 1);
    Hold(Wood, 1);
    cell.Init(&Parlour(), &debris);
    // One wood is held and the stage costs two, so the cell offers to buy what is lacking instead
    // of finishing.
    EXPECT_EQ(cell.mode(), UIRoomStage::Mode::NotReady);
    ASSERT_TRUE(cell.BuyPrice.Get());
    EXPECT_GT(cell.BuyPrice.Get()->Count(), 0);
    cell.OnCompleteClick();
    EXPECT_FALSE(Parlour().StepComplete(debris)) << "one wood of two";
    // A refused click must not take part of the price.
    EXPECT_EQ(Held(Wood), 1);

    // The milestone after two stages is paid by the second one.
    Hold(Wood, 5);
    const double coins = Held(Coins);
    cell.OnCompleteClick();
    EXPECT_TRUE(Parlour().StepComplete(debris));
    EXPECT_EQ(Held(Wood), 3);
    EXPECT_EQ(Held(Coins), coins);
    // The cell is given its next stage through Init, as a reused list entry would be, and the 3
    // wood left make it ready.
    cell.Init(&Parlour(), &Stage(Parlour(), "table", 1));
    EXPECT_EQ(cell.mode(), UIRoomStage::Mode::Ready);
    cell.OnCompleteClick();
    EXPECT_EQ(Held(Wood), 0);
    // The click itself leads to the milestone's payment; the test does not call GiveReward.
    EXPECT_EQ(Held(Coins), coins + 10);
}

TEST_F(RoomStageControlsTest, AMilestoneReachedByALookThatComesLaterIsPaidOnceTheLookIsThere) {
    FinishFirstTwo();
    // With the first milestone out of the way, the gem can come only from the one at four stages.
    Parlour().GiveReward(nullptr, nullptr);  // the milestone after two stages
    // This is the third finished stage, so the lamp will be the fourth.
    Finish("table", 2, "v1");
    Hold(Wood, 1);
    auto& cell = Alone<UIRoomStage>("UIRoomStage");
    const RoomStage& lamp = Stage(Parlour(), "lamp", 1);  // its look shows 0.1 s after it is paid
    cell.Init(&Parlour(), &lamp);
    const double gems = Held(Gems);
    cell.OnCompleteClick();
    // The price is paid but the look is on its way. A payment right at the click would find three
    // finished stages and no reward.
    EXPECT_EQ(Held(Gems), gems) << "the fourth stage is not done yet";
    // Stops at the first frame that brings the gem, with a limit of 30 so that a reward that never
    // comes fails the checks below and does not hang the test.
    for (int i = 0; i < 30 && Held(Gems) == gems; ++i) Frame();
    EXPECT_TRUE(Parlour().StepComplete(lamp));
    EXPECT_EQ(Held(Gems), gems + 1);
}

TEST_F(RoomStageControlsTest, BuyingAStageThatNothingIsMissingForTakesThePriceOnce) {
    auto& cell = Alone<UIRoomStage>("UIRoomStage");
    const RoomStage& debris = Stage(Parlour(), "debris", 1);
    Hold(Wood, 4);
    cell.Init(&Parlour(), &debris);
    // The whole price is held, so there is nothing to buy and the click goes on to finish the
    // stage. Of 4 wood 2 are left; paying twice would leave none.
    cell.OnBuyButtonClick();
    EXPECT_TRUE(Parlour().StepComplete(debris));
    EXPECT_EQ(Held(Wood), 2);
}

TEST_F(RoomStageControlsTest, TheStageWindowWorksOnTheRoomBehindTheScreensWhileItsViewLoads) {
    Engine::Node* node = scene->CreateRoot("Stage window");
    auto* window = node->AddComponent<UIInteriorController>();
    window->roomView = Engine::Ref<InteriorView>(node->AddComponent<InteriorView>());
    // The window's own view has no room yet, which is the case where it has to turn to the
    // background's room.
    ASSERT_EQ(window->roomView->CurrentLoadRoom(), nullptr);
    // Without this check the comparison below would also hold if both sides were null.
    ASSERT_NE(background->CurrentRoom(), nullptr);
    EXPECT_EQ(window->WorkRoom(), background->CurrentRoom());
}

TEST_F(RoomStageControlsTest, TheStageListPutsPayableStagesFirstAndTheBadgeCountsThem) {
    FinishFirstTwo();
    Hold(Wood, 1);  // the lamp's price; the table wants two stones
    // The lamp comes first because its price can be paid, although table 2 stands before it in the
    // room.
    EXPECT_EQ(Names(RoomTargetsComponent::Ordered(Parlour().GetNextSteps())),
              (std::vector<std::string>{"lamp 1", "table 2"}));
    EXPECT_EQ(UITargetReadyIndicator::ReadyCount(), 1);

    auto& badge = *Make(R"({ "name": "Badge", "UITargetReadyIndicator": { "targetReadyIndicator": "@Dot",
        "notifySound": "pop" }, "children": [ { "name": "Dot", "RectTransform": {}, "Image": {} } ] })")
                       ->GetComponent<UITargetReadyIndicator>();
    std::vector<std::string> sounds;
    AudioController::OnAudioRequested2D.Add(&badge, [&sounds](const std::string& id, float) { sounds.push_back(id); });
    // The badge is put into its off state first, so that the next check is a change from off to on
    // and has to sound.
    badge.SetActive(false, 0);
    badge.Check();
    // Two stone make table 2 payable as well. The count goes from 1 to 2 while the badge is
    // already on.
    Hold(Stone, 2);
    badge.Check();
    EXPECT_EQ(UITargetReadyIndicator::ReadyCount(), 2);
    EXPECT_EQ(sounds, std::vector<std::string>{"pop"}) << "it sounds when it turns on, not when the count changes";
    Hold(Wood, 0);
    Hold(Stone, 0);
    // With neither material held no stage is payable, and the dot has to go off.
    badge.Check();
    EXPECT_FALSE(badge.targetReadyIndicator->GetNode().ActiveSelf());
}

/// The targets window under the interface root, and a stage cell with the button that opens the window for its
/// stage.
class RoomTargetsButtonTest : public RoomStageControlsTest {
protected:
    // Adds the interface root to the scene of the base class. The root is off while the manager
    // and the window are attached, as the window is to find both in place when it starts.
    void BeforePlayer() override {
        RoomStageControlsTest::BeforePlayer();
        GUIManager::ResetStatics();
        Engine::Node* root = scene->CreateRoot("GUI");
        root->SetActive(false);
        root->AddComponent<GUIManager>();
        Engine::LoadContext loading("test");
        auto made = Engine::SceneLoader::BuildTemplate(
            *Engine::JsonValue::Parse(R"({ "name": "RoomTargets", "active": false, "RectTransform": {},
                                          "UIRoomTargets": {} })")
                 ->TryObject(),
            loading);
        loading.ThrowIfErrors();
        window = Engine::World::Main().Instantiate(*made, root)->GetComponent<UIRoomTargets>();
        root->SetActive(true);
    }
    void TearDown() override {
        RoomStageControlsTest::TearDown();
        // The interface statics are cleared after the base has taken the player down, and again
        // before the next test sets up its own root.
        GUIManager::ResetStatics();
    }
    UIRoomTargets* window = nullptr;
};

TEST_F(RoomTargetsButtonTest, TheStageButtonDoesNothingWhileTheRoomBehindTheScreensLoads) {
    FinishFirstTwo();
    // The button finds the stage through its owner, the UIRoomStage on the node above it, so the
    // cell has to be initialised with a stage before the click.
    Engine::Node* cell = Make(R"({ "name": "Cell", "RectTransform": {}, "UIRoomStage": {}, "children": [
        { "name": "Open", "RectTransform": {}, "Button": {},
          "BtnOpenRoomTargetsUI": { "button": "@", "owner": "@..:UIRoomStage" } } ] })");
    const RoomStage& lamp = Stage(Parlour(), "lamp", 1);
    cell->GetComponent<UIRoomStage>()->Init(&Parlour(), &lamp);
    auto& button = *cell->GetComponentInChildren<BtnOpenRoomTargetsUI>();
    // The window is open for another stage than the cell's, so its list shows whether a click had
    // an effect: table 2 before, lamp 1 after.
    window->Open(&Parlour(), &Stage(Parlour(), "table", 2));
    Frame();
    ASSERT_TRUE(window->IsOpened());
    // The first click is meant for the time while the view has no loaded room. Were it loaded
    // already, the test would prove nothing.
    ASSERT_EQ(background->RoomView()->CurrentLoadRoom(), nullptr);

    button.OnClick();
    // A few frames pass so that an opening or closing put off to a later frame would show.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(window->IsOpened()) << "nothing is closed for a stage of no room";
    EXPECT_EQ(Names(window->nextSteps), std::vector<std::string>{"table 2"});

    // Waits up to 20 frames for the view; the check after the loop reports a view that never
    // loaded.
    for (int i = 0; i < 20 && !background->RoomView()->CurrentLoadRoom(); ++i) Frame();
    ASSERT_NE(background->RoomView()->CurrentLoadRoom(), nullptr);
    button.OnClick();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(window->IsOpened());
    // The same click now replaces the window's stage, so the earlier one was ignored because of
    // the loading and not because of the wiring.
    EXPECT_EQ(Names(window->nextSteps), std::vector<std::string>{"lamp 1"}) << "opened again for the cell's stage";
}

TEST_F(RoomStageControlsTest, ALockedRoomOfACategoryWithoutItsOwnToastShowsTheFirst) {
    const struct {
        int category;
        const char* tag;
    } cases[] = {
        {0, "new_room_blocked"}, {1, "room_orders_blocked"}, {2, "new_room_blocked"}, {-1, "new_room_blocked"}};
    // Category 1 has a tag of its own. 2 lies past the known ones and -1 before them, and both
    // fall back to the tag of category 0. The tags are C strings, so their text is compared and
    // not their addresses.
    for (const auto& c : cases) EXPECT_STREQ(UIRoomItem::UnavailableTag(c.category), c.tag) << c.category;
}

}  // namespace
}  // namespace RoomsTesting
