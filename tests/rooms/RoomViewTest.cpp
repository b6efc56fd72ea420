/*
 * Checks how the room screen chooses, remembers, loads and draws its background room, and how
 * bubbles, previews, targets, effects, skipping and statistics follow the rooms. Most tests act on
 * the parlour or the cellar, run frames and then read the view or the events that were raised,
 * since loading and animation take time. Restart carries the saved profile into a new run, and its
 * optional callback edits or inspects the save on the way. The fixtures build on each other:
 * RoomViewTest makes the bare screen, while RoomDrawingTest and RoomSkipTest add image slots or a
 * skipping controller to it. Several events and controllers are static, so the handlers and
 * screens of a test reach beyond the objects it holds.
 */
#include <gtest/gtest.h>

#include "../statistics/EventsRecorder.h"
#include "RoomsFixture.h"
#include "base/Describe.h"
#include "core_ext/pools/SimplePool.h"
#include "engine/render/sprites/AtlasLibrary.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "items/definitions/ItemData.h"
#include "platform/Files.h"
#include "rooms/model/RoomTargetSetter.h"
#include "rooms/ui/UIInteriorControlPanel.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorPositionTweener.h"
#include "rooms/view/InteriorVariantHandle.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/RoomBackgroundController.h"
#include "rooms/view/RoomEffectsSpawner.h"
#include "rooms/view/RoomViewHelpers.h"
#include "statistics/Statistics.h"

namespace RoomsTesting {
namespace {

using Dravik::JsonObject;

/// The rooms with a background controller in the scene, as the room screen has one, drawing into a view without
/// slots.
class RoomViewTest : public RoomsFixture {
protected:
    // The screen is in place before the player's data loads, so the load itself can choose the
    // room for it. LateRoomScreenTest covers the opposite order.
    void BeforePlayer() override {
        RoomsFixture::BeforePlayer();
        MakeScreen();
    }
    /// The room screen's view, bubbles and background controller.
    void MakeScreen() {
        // Each call points view, bubbles and background at a new screen. Once a screen is
        // destroyed the old pointers must not be used until another call has replaced them.
        Engine::Node* screen = scene->CreateRoot("Room screen");
        view = screen->AddComponent<Dravik::InteriorView>();
        bubbles = screen->AddComponent<Dravik::InteriorBubbles>();
        background = screen->AddComponent<Dravik::RoomBackgroundController>();
        background->roomView = Engine::Ref<Dravik::InteriorView>(view);
        background->bubbles = Engine::Ref<Dravik::InteriorBubbles>(bubbles);
    }
    /// Runs frames until the background view has drawn its room.
    void UntilShown() {
        // Any loaded room ends the wait at once, so this says that a room is drawn but not which
        // one. Tests that depend on a certain room compare CurrentLoadRoom themselves.
        for (int i = 0; i < 20 && !view->CurrentLoadRoom(); ++i) Frame();
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_NE(view->CurrentLoadRoom(), nullptr);
    }

    Dravik::InteriorView* view = nullptr;
    Dravik::InteriorBubbles* bubbles = nullptr;
    Dravik::RoomBackgroundController* background = nullptr;
};

TEST_F(RoomViewTest, TheBackgroundRoomIsRememberedByNameAndFallsBackToTheFirstUnfinished) {
    EXPECT_EQ(background->CurrentRoom(), &Parlour()) << "a new profile shows the first unfinished room";
    Cellar().UnlockRoom();
    background->SetRoom(&Cellar());
    UntilShown();
    // The save made for this restart has to hold the cellar by name, because the room objects
    // belong to the run that ends here.
    Restart(0);
    EXPECT_EQ(background->CurrentRoom(), &Cellar());

    // The "cdt" entry is itself JSON text. It is parsed, its room section replaced and the whole
    // written back as text. No room is called attic, so the load finds none by that name and falls
    // back to the first unfinished room.
    Restart(0, [](Dravik::SaveDictionary& save) {
        JsonObject data = *JsonObject::FromJson(*save.Find("cdt"));
        data.Set("room_ctrl", JsonObject{{"cr", "attic"}, {"zoom", 2}});
        save.Set("cdt", data.ToJson());
    });
    EXPECT_EQ(background->CurrentRoom(), &Parlour()) << "a room the table lost counts as none";

    // Before any room is set (or after a load cleared it) a save writes no section.
    Dravik::RoomBackgroundController::Deserialize(*owner, nullptr);
    // Deserializing a missing section clears the room and does not choose another; the fallback is
    // not applied here.
    EXPECT_EQ(background->CurrentRoom(), nullptr);
    EXPECT_EQ(background->Serialize(*owner), std::nullopt);
}

TEST_F(RoomViewTest, TheRoomToShowIsTheFirstOpenRoomWithWorkLeft) {
    // This asks the choosing rule directly, apart from the room the controller currently shows.
    auto shown = [this] { return Dravik::RoomBackgroundController::RoomToShow(Controller()); };
    // The table's first level comes before its second, because the stages of one item build on
    // each other.
    for (const auto& [name, level, look] :
         {std::tuple{"debris", 1, ""}, {"table", 1, ""}, {"table", 2, "v3"}, {"lamp", 1, "v1"}, {"rug", 1, "v1"}}) {
        Parlour().PickVariantInStage(Stage(Parlour(), name, level), look);
        // The lamp's stage finishes some frames after its pick, so each pick waits for up to 30
        // frames before the next one.
        for (int i = 0; i < 30 && !Parlour().StepComplete(Stage(Parlour(), name, level)); ++i) Frame();
    }
    ASSERT_EQ(Parlour().GetFinishedCount(), 5);
    // The parlour has all five stages done and the cellar is still locked. With no open room that
    // has work left, the rule returns the finished parlour and not null.
    EXPECT_EQ(shown(), &Parlour()) << "a locked room has nothing to show, a finished one does";
    Restart(0, [](Dravik::SaveDictionary& save) {
        JsonObject data = *JsonObject::FromJson(*save.Find("cdt"));
        // Without the remembered room the load has to use the choosing rule, which makes the check
        // below a test of that rule and not of the save.
        data.Remove("room_ctrl");
        save.Set("cdt", data.ToJson());
    });
    EXPECT_EQ(background->CurrentRoom(), &Parlour());
    Cellar().UnlockRoom();
    // Once open, the cellar has its one stage unfinished and goes ahead of the finished parlour.
    EXPECT_EQ(shown(), &Cellar());
}

TEST_F(RoomViewTest, ARoomScreenMadeAgainShowsTheRoomTheLastOneShowed) {
    Cellar().UnlockRoom();
    background->SetRoom(&Cellar());
    UntilShown();
    // Destruction is queued and happens during the next frame, so Instance is only null after
    // Frame.
    Engine::World::Main().QueueDestroy(background->GetNode());
    Frame();
    ASSERT_EQ(Dravik::RoomBackgroundController::Instance(), nullptr);
    // No controller exists during this save, so the section must come from what the last screen
    // left behind.
    owner->Save(true);
    // This callback only looks at the save and leaves it unchanged.
    Restart(0, [](Dravik::SaveDictionary& save) {
        EXPECT_NE(save.Find("cdt")->find(R"("room_ctrl":{"cr":"cellar"})"), std::string::npos)
            << "a save while no room screen is there keeps the room";
    });
    EXPECT_EQ(background->CurrentRoom(), &Cellar());

    // The second half has neither a save nor a restart between the two screens: the room has to
    // survive in memory alone.
    background->SetRoom(&Parlour());
    Engine::World::Main().QueueDestroy(background->GetNode());
    Frame();
    MakeScreen();
    EXPECT_EQ(background->CurrentRoom(), &Parlour());
}

/// No room screen until the player has loaded, as when the screen is first opened later in the run.
class LateRoomScreenTest : public RoomViewTest {
protected:
    // Calls RoomsFixture directly and so passes over the MakeScreen of RoomViewTest. Until a test
    // calls MakeScreen itself, view, bubbles and background are null.
    void BeforePlayer() override { RoomsFixture::BeforePlayer(); }
};

TEST_F(LateRoomScreenTest, AScreenFirstMadeAfterTheLoadShowsTheRoomTheLoadWouldHaveChosen) {
    ASSERT_EQ(Dravik::RoomBackgroundController::Instance(), nullptr);
    MakeScreen();
    // One frame lets the new screen start up and choose its room, as no load comes along to do it.
    Frame();
    EXPECT_EQ(background->CurrentRoom(), &Parlour());
    UntilShown();
}

TEST_F(RoomViewTest, WithNoRoomInTheBackgroundTheScreensSectionIsLeftOut) {
    UntilShown();
    // With a room shown the section is written, which proves that its absence below is due to the
    // cleared room.
    EXPECT_TRUE(background->Serialize(*owner).has_value());
    Dravik::RoomBackgroundController::Deserialize(*owner, nullptr);
    EXPECT_FALSE(background->Serialize(*owner).has_value());
}

TEST_F(RoomViewTest, RoomTargetsAreThePricesOfTheBackgroundRoomsNextStages) {
    auto* targets = scene->CreateRoot("Targets")->AddComponent<Dravik::RoomTargetSetter>();
    targets->Init();
    const Dravik::ItemData& wood = *Dravik::Item::Get(Wood);
    const Dravik::ItemData& stone = *Dravik::Item::Get(Stone);
    // The load has already chosen the parlour, so the room is cleared first to see the setter with
    // nothing to price.
    Dravik::RoomBackgroundController::Deserialize(*owner, nullptr);
    targets->Refresh();
    EXPECT_FALSE(targets->Contains(wood)) << "no room in the background, no targets";

    background->SetRoom(&Parlour());
    UntilShown();
    // No Refresh is called after SetRoom; the setter follows the change of room by itself.
    EXPECT_TRUE(targets->Contains(wood));
    EXPECT_FALSE(targets->Contains(stone));
    int changes = 0;
    targets->OnTargetsChanged().Add(Engine::Key("test"), [&changes] { ++changes; });
    Parlour().PickVariantInStage(Stage(Parlour(), "table", 1), "");
    EXPECT_TRUE(targets->Contains(stone)) << "the table's second level is next";
    // One pick replaces the next stage and with it the prices, yet the listeners hear of it once.
    EXPECT_EQ(changes, 1);
    targets->DeInit();
}

TEST_F(RoomViewTest, RedrawsCoalesceIntoTheLastRequest) {
    std::vector<std::string> raised;
    Dravik::InteriorViewController::OnDrawRoomProgress.Add(
        Engine::Key("test"), [&raised](Dravik::IRoom* room) { raised.push_back("draw " + room->Data().Name()); });
    Dravik::InteriorViewController::OnStageComplete.Add(
        Engine::Key("test"),
        [&raised](Dravik::IRoom*, const Dravik::RoomStage* stage) { raised.push_back("done " + stage->name); });
    UntilShown();
    // The first drawing of the room raises events too. They are dropped, so the list holds only
    // what the requests below cause.
    raised.clear();
    // Both requests arrive before a frame runs, so the cellar's replaces the parlour's. The stage
    // completion tied to the first request is dropped with it, and neither "draw parlour" nor
    // "done table" is raised.
    Dravik::InteriorViewController::CallOnStageComplete(&Parlour(), &Stage(Parlour(), "table", 1));
    Dravik::InteriorViewController::CallDrawRoom(&Cellar(), nullptr);
    Frames(3);
    EXPECT_EQ(raised, (std::vector<std::string>{"draw cellar"}));
    // On its own the same request goes through, first drawing the room and then reporting the
    // stage as complete.
    Dravik::InteriorViewController::CallOnStageComplete(&Parlour(), &Stage(Parlour(), "table", 1));
    Frames(3);
    EXPECT_EQ(raised, (std::vector<std::string>{"draw cellar", "draw parlour", "done table"}));
}

TEST_F(RoomViewTest, AskingForAnotherRoomsArtCancelsTheRunningLoad) {
    UntilShown();
    std::vector<std::string> ended;
    Dravik::InteriorAtlas::LoadingEnd.Add(Engine::Key("test"), [&ended](Dravik::IRoom* room, Dravik::RoomSpriteAtlas*) {
        ended.push_back(room->Data().Name());
    });
    // The pointer is kept to show that asking for the loaded room again leaves the very same atlas
    // set in place.
    Dravik::RoomSpriteAtlas* shown = Dravik::InteriorAtlas::Current();
    Dravik::InteriorAtlas::LoadAsync(&Parlour());
    EXPECT_EQ(ended, (std::vector<std::string>{"parlour"})) << "a loaded set answers at once";
    EXPECT_EQ(Dravik::InteriorAtlas::Current(), shown);

    // The cellar's load is still running when the parlour is asked for again. Ten frames give it
    // time to report, yet the list gains one more "parlour" and no "cellar".
    Dravik::InteriorAtlas::LoadAsync(&Cellar());
    Dravik::InteriorAtlas::LoadAsync(&Parlour());
    Frames(10);
    EXPECT_EQ(ended, (std::vector<std::string>{"parlour", "parlour"}));
    EXPECT_EQ(Dravik::InteriorAtlas::Current()->Room(), &Parlour());
}

TEST_F(RoomViewTest, ScrollingAimsAtTheBubbleAndStaysCentredOnAnAxisWithNothingToScroll) {
    // Bubble, screen and room are in the same units, and the target is a share of the scrollable
    // length on each axis. In the first row x gives (1500 - 500) / (2000 - 1000) = 1 and y gives
    // (900 - 500) / (1800 - 1000) = 0.5, with 500 being half the screen.
    struct Case {
        Engine::Vec2 bubble, screen, room, target;
    };
    for (const Case& c : std::vector<Case>{{{1500, 900}, {1000, 1000}, {2000, 1800}, {1.0f, 0.5f}},
                                           {{500, 300}, {1080, 1920}, {1080, 1920}, {0.5f, 0.5f}},
                                           {{1080, 960}, {1080, 1920}, {2160, 1920}, {0.5f, 0.5f}}}) {
        const Engine::Vec2 target = Dravik::InteriorPositionTweener::ScrollTarget(c.bubble, c.screen, c.room);
        // Where the room is as large as the screen the scrollable length is 0, and a plain
        // division would give infinity or NaN. Such an axis must answer 0.5.
        EXPECT_TRUE(std::isfinite(target.x) && std::isfinite(target.y));
        EXPECT_NEAR(target.x, c.target.x, 1e-4);
        EXPECT_NEAR(target.y, c.target.y, 1e-4);
    }
}

/// The background view with image slots, drawing from the built atlases.
class RoomDrawingTest : public RoomViewTest {
protected:
    void SetUp() override {
        // The library becomes the main one before the base set-up, because the screen made there
        // already starts loading art.
        Engine::AtlasLibrary::SetMain(&library);
        RoomViewTest::SetUp();
    }
    void BeforePlayer() override {
        RoomViewTest::BeforePlayer();
        Engine::Node* slot = scene->CreateRoot("Slot");
        slot->AddComponent<Engine::RectTransform>();
        slot->AddComponent<Engine::Ui::Image>();
        slot->AddComponent<Dravik::InteriorViewSlotTweened>();
        Engine::Node* pool = scene->CreateRoot("Pool");
        // The pool stays inactive while its prefab is assigned, so it does not start without one.
        // The preview handle below gets its view in the same way.
        pool->SetActive(false);
        pool->AddComponent<Dravik::SimplePool>()->_prefab = Engine::Ref<Engine::Node>(slot);
        pool->SetActive(true);
        view->root = Engine::Ref<Engine::Node>(scene->CreateRoot("Content"));
        view->partPool = Engine::Ref<Dravik::SimplePool>(pool->GetComponent<Dravik::SimplePool>());
        Engine::Node* preview = scene->CreateRoot("Preview");
        preview->SetActive(false);
        handle = preview->AddComponent<Dravik::InteriorVariantHandle>();
        handle->_interiorView = Engine::Ref<Dravik::InteriorView>(view);
        preview->SetActive(true);
    }
    void TearDown() override {
        // The screen is taken down while the library is still the main one. Only then is the
        // library detached, before it is destroyed along with the fixture.
        RoomViewTest::TearDown();
        Engine::AtlasLibrary::SetMain(nullptr);
    }
    /// The sprite a slot shows, "" when it is hidden.
    std::string Shown(const std::string& part) {
        // The answer "missing" means the view has no slot for the part, while an empty string
        // means the slot exists but is inactive or has no sprite. Tests rely on the difference to
        // tell a room never drawn from parts put away.
        auto found = view->Parts().find(part);
        if (found == view->Parts().end()) return "missing";
        Engine::Node& node = found->second->Transform();
        const auto* image = node.GetComponent<Engine::Ui::Image>();
        if (!node.ActiveSelf() || !image || !image->Sprite()) return "";
        return image->Sprite()->name;
    }

    Engine::AtlasLibrary library{(std::filesystem::path(Engine::ContentFolders().back()) / "atlases").string()};
    Dravik::InteriorVariantHandle* handle = nullptr;
};

TEST_F(RoomDrawingTest, EachItemShowsTheLookItsProgressHoldsAndAChosenLookIsPreviewed) {
    UntilShown();
    EXPECT_EQ(view->Parts().size(), 6u);
    EXPECT_EQ(view->CurrentLoadState(), Dravik::InteriorView::LoadState::Ready);
    EXPECT_EQ(Shown("debris"), "box");
    EXPECT_EQ(Shown("table"), "log");
    EXPECT_EQ(Shown("table_p1"), "") << "the broken table has one part";
    EXPECT_EQ(Shown("lamp"), "") << "no lamp yet";

    // An empty look at the table's first level ends up as v1, which has two parts, so the second
    // slot is filled as well.
    Parlour().PickVariantInStage(Stage(Parlour(), "table", 1), "");
    RunFor(0.3);
    EXPECT_EQ(Shown("table"), "pie");
    EXPECT_EQ(Shown("table_p1"), "cake");

    // The change of parts happens within the call; the check below runs no frame.
    EXPECT_FLOAT_EQ(view->AnimateItem("table", "v2"), 0.82f);
    EXPECT_EQ(Shown("table_p1"), "") << "the other look's parts are hidden";
    // An empty look hides the item's slot. The table is left blank here, so the return to "pie" at
    // the end has to come from the room's progress and not from the last thing drawn.
    view->SetItem("table", "", false);
    EXPECT_EQ(Shown("table"), "");

    // Choosing a look for the table's second level previews it on the chair too, since that stage
    // covers both items.
    Parlour().SelectVariant(&Stage(Parlour(), "table", 2), "v3");
    RunFor(0.2);
    EXPECT_TRUE(handle->IsPreviewing());
    // IsPreviewing turns true before the new look is on screen, so the sprites are checked only
    // after the longer wait.
    RunFor(1.5);
    EXPECT_EQ(Shown("table"), "cupcake");
    EXPECT_EQ(Shown("chair"), "chair");
    EXPECT_EQ(Parlour().GetItemState("table"), "v1") << "a preview changes nothing";
    // Clearing the selection ends the preview and redraws both items from progress: the table at
    // v1 and the chair as it was.
    Parlour().SelectVariant(nullptr, "");
    RunFor(0.3);
    EXPECT_EQ(Shown("table"), "pie");
    EXPECT_EQ(Shown("chair"), "saw");
}

TEST_F(RoomDrawingTest, AViewHiddenWhileItsRoomLoadsShowsTheRoomWhenShownAgain) {
    Engine::Node& screen = view->GetNode();
    // The screen is hidden before the first frame. Loading still goes on, but the parts stay
    // hidden.
    screen.SetActive(false);
    for (int i = 0; i < 20 && !view->CurrentLoadRoom(); ++i) Frame();
    ASSERT_NE(view->CurrentLoadRoom(), nullptr);
    EXPECT_EQ(Shown("debris"), "");
    // The parts are checked without a frame in between, so activating the screen has to draw the
    // loaded room at once.
    screen.SetActive(true);
    EXPECT_EQ(Shown("debris"), "box");
    EXPECT_EQ(Shown("table"), "log");
}

TEST_F(RoomDrawingTest, ALookOfTheRoomShownBeforeLandingWhileAnotherLoadsNeitherBlanksNorPreviewsIntoIt) {
    // The look lands at each moment of the cellar's load in turn, as one delayed past the switch of rooms does.
    std::vector<std::string> errors;
    const int sink = Engine::Log::AddSink([&errors](Engine::LogLevel level, std::string_view text) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(text);
    });
    // Starting the look 0 to 7 frames into the load lets it land before, during and after the
    // steps of loading, whichever frame each of them falls on.
    for (int landsAfter = 0; landsAfter < 8; ++landsAfter) {
        SCOPED_TRACE("the parlour's look lands " + std::to_string(landsAfter) + " frames into the cellar's load");
        background->SetRoom(&Parlour());
        // Waits for the parlour by name, because from the second turn on the cellar is still the
        // loaded room when the turn begins.
        for (int i = 0; i < 20 && view->CurrentLoadRoom() != &Parlour(); ++i) Frame();
        background->SetRoom(&Cellar());
        Frames(landsAfter);
        // The pick goes to the parlour while the view is already turning to the cellar, whose
        // slots have no table.
        Parlour().PickVariantInStage(Stage(Parlour(), "table", 2), "v2");
        for (int i = 0; i < 20 && view->CurrentLoadRoom() != &Cellar(); ++i) Frame();
        ASSERT_EQ(view->CurrentLoadRoom(), &Cellar());
        // Long enough for a preview to show itself if one had been started by mistake.
        RunFor(1.5);
        EXPECT_EQ(Shown("barrel"), "box") << "the cellar is drawn";
        EXPECT_FALSE(handle->IsPreviewing());
    }
    Engine::Log::RemoveSink(sink);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(RoomDrawingTest, ALockedRoomIsSkippedAndCountsAsLoaded) {
    UntilShown();
    view->skipLocked = true;
    bool loaded = false;
    // The callback answers before LoadRoom returns, as no frame runs before loaded is checked.
    view->LoadRoom(&Cellar(), [&loaded](bool success) { loaded = success; });
    EXPECT_TRUE(loaded);
    EXPECT_EQ(view->CurrentLoadRoom(), &Cellar());
    // No slot is made for the barrel, because a locked room is not drawn. The debris slot still
    // exists, so it reads as empty and not as missing.
    EXPECT_EQ(Shown("barrel"), "missing");
    EXPECT_EQ(Shown("debris"), "") << "the parlour's parts are put away";
}

TEST_F(RoomDrawingTest, BubblesComeOneAfterAnotherAtTheirGroupsWithTheirStagesIcons) {
    UntilShown();
    Engine::Node* node =
        Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("room_bubbles"), scene->CreateRoot("Canvas"));
    auto& offered = *node->GetComponent<Dravik::InteriorBubbles>();
    // Describes each visible bubble by its icon and place, in list order. Inactive entries are
    // skipped, since the list can keep them after a bubble is hidden, and the icon is expected on
    // the entry's first child.
    auto bubbles = [&offered] {
        std::vector<std::string> shown;
        for (Dravik::GUIItem* entry : offered.StepButtons()->Items()) {
            if (!entry->GetNode().ActiveSelf()) continue;
            const Engine::Vec2 at = entry->GetNode().GetComponent<Engine::RectTransform>()->AnchoredPosition();
            const auto* icon = entry->GetNode().Children().front()->GetComponent<Engine::Ui::Image>();
            shown.push_back(fmt::format("{} at {},{}", icon->GetSprite().Path(), at.x, at.y));
        }
        return shown;
    };
    std::vector<std::string> tapped;
    offered.OnOfferVariantSelect.Add(Engine::Key("test"), [&tapped](Dravik::IRoom*, const Dravik::RoomStage* stage) {
        tapped.push_back(stage->name);
    });
    // The first bubble is there as soon as the call returns and the second follows within 0.2
    // seconds.
    offered.OfferSteps(&Parlour(), false);
    EXPECT_EQ(bubbles(), (std::vector<std::string>{"items/box at 600,200"}));
    RunFor(0.2);
    EXPECT_EQ(bubbles(), (std::vector<std::string>{"items/box at 600,200", "items/hammer at 300,300"}));
    // The second entry is the hammer, which belongs to the table's stage, so the tap has to report
    // "table".
    offered.StepButtons()->Items()[1]->GetNode().GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(tapped, (std::vector<std::string>{"table"}));

    FinishFirstTwo();
    Parlour().PickVariantInStage(Stage(Parlour(), "table", 2), "v1");
    // Repeat mode offers the finished table again. The debris is finished as well but gets no
    // bubble, and the lamp, still unfinished, gets none either.
    offered.OfferSteps(&Parlour(), true);
    RunFor(0.5);
    EXPECT_TRUE(offered.IsRepeatModeShow());
    EXPECT_EQ(bubbles(), (std::vector<std::string>{"items/hammer at 300,300"})) << "the group's main icon";
    offered.HideSteps();
    EXPECT_TRUE(bubbles().empty());
}

TEST_F(RoomDrawingTest, AWorldSpriteSlotShowsItsPartWhereThePartStands) {
    UntilShown();
    Engine::Node* node = scene->CreateRoot("World slot");
    node->AddComponent<Engine::SpriteRenderer>();
    auto* slot = node->AddComponent<Dravik::SpiteViewSlot>();
    Engine::Node* root = scene->CreateRoot("World room");
    // The slot takes its node's name from the part and hides the node in Init, so it stays unseen
    // until SetPart gives it a sprite.
    Dravik::RoomSlot place;
    place.part = place.item = "debris";
    slot->Init(*root, place);
    EXPECT_EQ(node->Name(), "debris");
    EXPECT_FALSE(node->ActiveSelf());
    const Dravik::ItemPart& part = Parlour().Data().GetItem("debris")->variants[0].parts[0];
    // A part with a sprite answers true, moves the node to the part's position and shows it.
    ASSERT_TRUE(slot->SetPart(view->Atlas()->GetSprite(part.image), part, 0));
    EXPECT_EQ(slot->Sprite()->GetSprite().Path(), "items/box");
    EXPECT_EQ(node->LocalPosition(), part.position);
    EXPECT_TRUE(node->ActiveSelf());
    // Without a sprite the slot answers false and hides the node again, so the old picture does
    // not remain.
    EXPECT_FALSE(slot->SetPart(nullptr, part, 0));
    EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(RoomDrawingTest, AnEffectSpawnerLeftAtItsDefaultsPlaysEffectsThatExist) {
    Engine::Node* node = scene->CreateRoot("Effects");
    auto* spawner = node->AddComponent<Dravik::RoomEffectsSpawner>();
    spawner->roomView = Engine::Ref<Dravik::InteriorView>(view);
    // Neither list is assigned here, so the names come from the spawner's own defaults. Each must
    // be non-empty and every name in it must play, or a spawner left unconfigured would ask for an
    // effect that is not there.
    for (const auto* names : {&spawner->unlockEffect, &spawner->finalPlacementEffect}) {
        ASSERT_FALSE(names->empty());
        for (const std::string& effect : *names) EXPECT_TRUE(spawner->PlayEffectAt({}, effect)) << effect;
    }
}

/// A skipping controller beside the background view, closed by a control panel.
class RoomSkipTest : public RoomViewTest {
protected:
    void BeforePlayer() override {
        RoomViewTest::BeforePlayer();
        Engine::Node* node = scene->CreateRoot("Skipping");
        // The node is activated only after the skipping controller has its view and panel, so it
        // does not start with either reference empty.
        node->SetActive(false);
        panel = node->AddComponent<Dravik::UIInteriorControlPanel>();
        skipping = node->AddComponent<Dravik::SkippableInteriorController>();
        skipping->View = Engine::Ref<Dravik::InteriorView>(view);
        skipping->ViewUIController = Engine::Ref<Dravik::UIInteriorControlPanel>(panel);
        node->SetActive(true);
    }
    // With the room drawn and the first two stages finished, the tests begin from a point where
    // the lamp can be picked and the rug follows it.
    void SetUp() override {
        RoomViewTest::SetUp();
        UntilShown();
        FinishFirstTwo();
    }
    const Dravik::RoomStage& Lamp() { return Stage(Parlour(), "lamp", 1); }
    const Dravik::RoomStage& Rug() { return Stage(Parlour(), "rug", 1); }

    Dravik::UIInteriorControlPanel* panel = nullptr;
    Dravik::SkippableInteriorController* skipping = nullptr;
};

TEST_F(RoomSkipTest, TheBackButtonDoesNotSkipTheFollowUpStage) {
    // Selecting the lamp stores the stage that follows it, the rug, and not the lamp itself.
    Parlour().SelectVariant(&Lamp(), "v1");
    Parlour().SelectVariant(nullptr, "");
    EXPECT_EQ(skipping->StoredStage(), &Rug()) << "a cleared selection keeps what was stored";
    // Closing the panel completes the stored stage only if the stage before it has been picked.
    // Here the lamp was merely selected, so even a full second later the rug is untouched.
    panel->OnNeedClose.Raise();
    RunFor(1);
    EXPECT_FALSE(Parlour().StepComplete(Rug())) << "the lamp was not picked";
}

TEST_F(RoomSkipTest, AFollowUpStageCompletesOnceItsDelayedStageHas) {
    Parlour().SelectVariant(&Lamp(), "v2");
    Parlour().PickVariantInStage(Lamp(), "v2");
    // The panel closes while the lamp is still finishing. The rug has to wait for it, completes
    // after the lamp does, and the stored stage is then cleared.
    panel->OnNeedClose.Raise();
    EXPECT_FALSE(Parlour().StepComplete(Rug()));
    RunFor(0.5);
    EXPECT_TRUE(Parlour().StepComplete(Lamp()));
    EXPECT_TRUE(Parlour().StepComplete(Rug()));
    EXPECT_EQ(skipping->StoredStage(), nullptr);
}

TEST_F(RoomSkipTest, ARoomLoadForgetsTheStoredStage) {
    Parlour().SelectVariant(&Lamp(), "v1");
    Cellar().UnlockRoom();
    background->SetRoom(&Cellar());
    UntilShown();
    // Only errors raised by closing the panel are of interest, so those logged while the room was
    // loading are dropped.
    errors.clear();
    panel->OnNeedClose.Raise();
    EXPECT_EQ(skipping->StoredStage(), nullptr);
    // The message is built only when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

class RoomStatisticsTest : public RoomsFixture {
protected:
    void BeforePlayer() override {
        RoomsFixture::BeforePlayer();
        // The statistics keep static state, so it is reset before the node is made and again in
        // TearDown, to keep subscriptions and counts from passing between tests.
        Dravik::Statistics::ResetStatics();
        Engine::Node* node = scene->CreateRoot("Statistics");
        // The handles are assigned while the node is inactive, so the statistics start with the
        // recorder already among them.
        node->SetActive(false);
        recorder = node->AddComponent<Dravik::EventsRecorder>();
        recorder->supportedTags = {"ROOM_OPEN_FIRST", "ROOM_UNLOCK", "ROOM_PICK", "ROOM_GIFT_1", "ROOM_GIFT_2"};
        node->AddComponent<Dravik::Statistics>()->handles = {Engine::Ref<Dravik::StatisticsHandle>(recorder)};
        node->SetActive(true);
    }
    void TearDown() override {
        RoomsFixture::TearDown();
        Dravik::Statistics::ResetStatics();
    }
    Dravik::EventsRecorder* recorder = nullptr;
};

TEST_F(RoomStatisticsTest, RoomEventsNameTheRoomItemAndLook) {
    // Subscribing twice must not double the events: each entry in the expected list appears once.
    Dravik::Rooms::AdEvents::SubscribeEvents();
    Dravik::Rooms::AdEvents::SubscribeEvents();
    Parlour().FirstOpen();
    // A second first opening is not reported.
    Parlour().FirstOpen();
    // The table's group also covers the chair, so one unlock is reported for each of the two
    // items.
    Parlour().UnlockVariant(*Parlour().Data().GetGroup("table"), "v2", Dravik::RoomItemGroup::LockType::video);
    FinishFirstTwo();
    Parlour().GiveReward(nullptr, nullptr);
    // The debris has no look to name, which leaves its entry ending in an underscore, while the
    // table's pick is reported as v1. The reward gives ROOM_GIFT_1 alone, although ROOM_GIFT_2 is
    // among the recorder's tags.
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"ROOM_OPEN_FIRST,parlour", "ROOM_UNLOCK,parlour_table_v2_video",
                                        "ROOM_UNLOCK,parlour_chair_v2_video", "ROOM_PICK,parlour_debris_",
                                        "ROOM_PICK,parlour_table_v1", "ROOM_GIFT_1,parlour"}));
}

}  // namespace
}  // namespace RoomsTesting
