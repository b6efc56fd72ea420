// The lesson steps over the fixture rooms: which room events complete them, and which they pass over.
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "base/Log.h"
#include "engine/scene/SceneLoader.h"
#include "quests/stages/TutorialBase.h"
#include "quests/stages/TutorialSteps.h"
#include "rooms/model/RoomData.h"
#include "rooms/tutorial/RoomConditions.h"
#include "rooms/tutorial/RoomTutorialSteps.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/RoomBackgroundController.h"

namespace RoomsTesting {
namespace {

using namespace Dravik;

// A test hands Begin one step, raises room events and asks Done whether the lesson has moved on.
// The list of errors covers what is logged between the end of SetUp and the start of TearDown, so
// errors from the fixture's own set-up are not in it.
class RoomTutorialStepsTest : public RoomsFixture {
protected:
    /// The room screen's view and the room behind it.
    void BeforePlayer() override {
        RoomsFixture::BeforePlayer();
        Engine::Node* screen = scene->CreateRoot("Room screen");
        view = screen->AddComponent<InteriorView>();
        background = screen->AddComponent<RoomBackgroundController>();
        background->roomView = Engine::Ref<InteriorView>(view);
        background->bubbles = Engine::Ref<InteriorBubbles>(screen->AddComponent<InteriorBubbles>());
    }
    void SetUp() override {
        RoomsFixture::SetUp();
        // The sink captures this, so the id it returns is kept for TearDown to remove it while the
        // test object still exists.
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view text) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        Engine::Log::RemoveSink(sink);
        RoomsFixture::TearDown();
    }
    /// The step, then a pause named "Hold", begun.
    TutorialBase* Begin(const std::string& step) {
        // The step is pasted into the first child as a bare JSON member, such as
        // "TutorialActionUnlockRoom": { "_room": "cellar" }, without braces around it. The whole
        // text has to parse to an object, because the result is dereferenced unchecked.
        Engine::LoadContext loading("test");
        const std::string text = R"({"name": "Lesson", "TutorialBase": {}, "children": [{ "name": "Step", )" + step +
                                 R"( }, { "name": "Hold", "TutorialActionPause": {} }]})";
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(text)->TryObject(), loading);
        // Load errors stop the test here, before a half-built template is instantiated.
        loading.ThrowIfErrors();
        TutorialBase* root = Engine::World::Main().Instantiate(*made, nullptr)->GetComponent<TutorialBase>();
        // A step whose condition already holds is passed during this call, which is why tests may
        // ask Done straight after Begin without running a frame.
        root->Begin();
        return root;
    }
    // The pause keeps the lesson on "Hold", so reaching that node means the tested step has
    // completed. A lesson with no current stage counts as not done.
    static bool Done(TutorialBase& root) { return root.Stage() && root.Stage()->GetNode().Name() == "Hold"; }
    void Finish(const std::string& name, int level, const std::string& look = "") {
        Parlour().PickVariantInStage(Stage(Parlour(), name, level), look);
    }

    std::vector<std::string> errors;
    int sink = 0;
    InteriorView* view = nullptr;
    RoomBackgroundController* background = nullptr;
};

TEST_F(RoomTutorialStepsTest, RoomProgressCountsFinishedStagesOrTheNamedOnesInAnyOrder) {
    const std::string threeDone =
        R"("TutorialConditionWaitRoomProgress": { "roomData": "parlour", "stepCompleted": 3 })";
    // Without groups the step counts finished stages, whichever they are. FinishFirstTwo brings
    // the count to 2 of 3, and the table's second level makes it 3.
    TutorialBase* later = Begin(threeDone);
    FinishFirstTwo();
    EXPECT_FALSE(Done(*later));
    Finish("table", 2, "v1");
    EXPECT_TRUE(Done(*later)) << "at the third finished stage";
    later->Stop();
    TutorialBase* atOnce = Begin(threeDone);
    EXPECT_TRUE(Done(*atOnce)) << "three stages are finished already";
    atOnce->Stop();

    // The two named stages, finished in the order opposite to the list.
    Parlour().ToDefaultState();
    // Groups and levels pair up by position: table with 2, debris with 1. Both pairs must be
    // finished, so debris alone leaves the step waiting, and the table's first level does not
    // count as its second.
    TutorialBase* named = Begin(
        R"("TutorialConditionWaitRoomProgress": { "roomData": "parlour", "groups": ["table", "debris"], "levels": [2, 1] })");
    EXPECT_FALSE(Done(*named));
    Finish("debris", 1);
    EXPECT_FALSE(Done(*named)) << "the table's second level is not done";
    Finish("table", 1);
    Finish("table", 2, "v1");
    EXPECT_TRUE(Done(*named));
    named->Stop();
}

TEST_F(RoomTutorialStepsTest, RoomsFinishedCountsTheStagesOfAllItsRoomsAndHoldsOnceEveryOneIsDone) {
    ConditionRoomsFinished both;
    both.rooms = {RoomDatabase::Instance()->GetByName("parlour"), RoomDatabase::Instance()->GetByName("cellar")};
    int changes = 0;
    both.OnProgressChanged.Add(Engine::Key("test"), [&] { ++changes; });
    // Init takes the first count from the rooms' present progress, here 0, and later picks raise
    // OnProgressChanged.
    both.Init();
    EXPECT_EQ(both.CurrentValue(), 0);
    EXPECT_EQ(both.TargetValue(), 6) << "the parlour's five stages and the cellar's one";
    FinishFirstTwo();
    EXPECT_EQ(both.CurrentValue(), 2);
    EXPECT_GT(changes, 0);
    // These three stages follow the two from FinishFirstTwo, which makes five of the six. The
    // table's second level is reachable because FinishFirstTwo has already finished its first.
    for (const auto& [name, level] : {std::pair{"table", 2}, {"lamp", 1}, {"rug", 1}}) {
        Finish(name, level, "v1");
        // The lamp's stage finishes a moment after its look is picked.
        for (int i = 0; i < 30 && !Parlour().StepComplete(Stage(Parlour(), name, level)); ++i) Frame();
    }
    EXPECT_EQ(both.CurrentValue(), 5);
    EXPECT_FALSE(both.IsTrue()) << "the cellar is not finished";
    Cellar().UnlockRoom();
    Cellar().PickVariantInStage(Stage(Cellar(), "barrel", 1), "v1");
    EXPECT_EQ(both.CurrentValue(), 6);
    EXPECT_TRUE(both.IsTrue());
    both.DeInit();

    // A second condition gets the same rooms only after all six stages are done, so no event can
    // reach it and Init alone has to find them finished.
    ConditionRoomsFinished later;
    later.rooms = both.rooms;
    later.Init();
    EXPECT_TRUE(later.IsTrue()) << "rooms finished before the errand began count at once";
    later.DeInit();
}

TEST_F(RoomTutorialStepsTest, RoomProgressWithAGroupWithoutALevelSaysSoAndCountsItNotDone) {
    // Two groups share one level here: debris pairs with 1, while table, at the second position,
    // has nothing to pair with. The error is logged during Begin, once.
    TutorialBase* root = Begin(
        R"("TutorialConditionWaitRoomProgress": { "roomData": "parlour", "groups": ["debris", "table"], "levels": [1] })");
    // ASSERT rather than EXPECT, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"table\" has no level"), std::string::npos) << errors[0];
    FinishFirstTwo();
    Finish("table", 2, "v1");
    // Even with debris and both table levels finished, the pair without a level holds the step
    // back.
    EXPECT_FALSE(Done(*root));
    root->Stop();
}

TEST_F(RoomTutorialStepsTest, SelectVariantWaitsForItsStageAndPassesOverAClearedSelection) {
    // An empty step name leaves nothing to wait for, so the lesson moves on at once.
    TutorialBase* blank = Begin(R"("TutorialConditionWaitSelectVariant": { "_room": "parlour", "_step": "" })");
    EXPECT_TRUE(Done(*blank));
    blank->Stop();

    TutorialBase* root = Begin(R"("TutorialConditionWaitSelectVariant": { "_room": "parlour", "_step": "table" })");
    Parlour().SelectVariant(nullptr, "");
    EXPECT_FALSE(Done(*root)) << "a cleared selection names no stage";
    Parlour().SelectVariant(&Stage(Parlour(), "lamp", 1), "v1");
    EXPECT_FALSE(Done(*root));
    // The step matches by stage name alone: the second level and the look v2 both pass for
    // "table".
    Parlour().SelectVariant(&Stage(Parlour(), "table", 2), "v2");
    EXPECT_TRUE(Done(*root));
    root->Stop();
    EXPECT_TRUE(errors.empty());
}

TEST_F(RoomTutorialStepsTest, VariantAndStageWaitsListenToTheirRoomOnly) {
    Cellar().UnlockRoom();
    // Each row gives the step to begin, then the room, stage, level and look to pick, and whether
    // that pick completes the step. The chair rows pick the table's second level: its look v2
    // reaches the chair too, so a wait for chair v2 completes and one for chair v3 does not. The
    // cellar has a single stage, so picking the barrel finishes that room.
    const struct {
        const char* step;
        const char* room;
        const char* stage;
        int level;
        const char* look;
        bool completes;
    } cases[] = {
        {R"("TutorialConditionWaitOpenRoomVariant": { "_room": "parlour" })", "cellar", "barrel", 1, "v1", false},
        {R"("TutorialConditionWaitOpenRoomVariant": { "_room": "parlour" })", "parlour", "table", 1, "", true},
        {R"("TutorialConditionWaitOpenRoomVariant": { "_room": "parlour", "_step": "chair", "_variant": "v3" })",
         "parlour", "table", 2, "v2", false},
        {R"("TutorialConditionWaitOpenRoomVariant": { "_room": "parlour", "_step": "chair", "_variant": "v2" })",
         "parlour", "table", 2, "v2", true},
        {R"("TutorialConditionWaitOpenRoomStage": { "_room": "parlour", "_step": "lamp" })", "parlour", "table", 1, "",
         false},
        {R"("TutorialConditionWaitOpenRoomStage": { "_room": "cellar", "_step": "barrel" })", "cellar", "barrel", 1,
         "v1", true},
        {R"("TutorialConditionWaitPickRoomVariant": {})", "cellar", "barrel", 1, "v1", true},
        {R"("TutorialConditionWaitFinishRoom": { "room": "cellar" })", "parlour", "table", 1, "", false},
        {R"("TutorialConditionWaitFinishRoom": { "room": "cellar" })", "cellar", "barrel", 1, "v1", true},
    };
    for (const auto& c : cases) {
        // Both rooms start afresh for each row; otherwise a look picked by an earlier row could
        // already satisfy the step when it begins.
        Parlour().ToDefaultState();
        Cellar().ToDefaultState();
        Cellar().UnlockRoom();
        // The table's second level needs its first. That is finished before the lesson begins, so
        // its pick is not an event the step could take for its own.
        if (std::string_view(c.stage) == "table" && c.level == 2) Finish("table", 1);
        TutorialBase* root = Begin(c.step);
        EXPECT_FALSE(Done(*root)) << c.step;
        // The cast gives both arms of the conditional the common type IRoom.
        IRoom& room = std::string_view(c.room) == "parlour" ? static_cast<IRoom&>(Parlour()) : Cellar();
        room.PickVariantInStage(Stage(room, c.stage, c.level), c.look);
        EXPECT_EQ(Done(*root), c.completes) << c.step << " after " << c.room << " " << c.stage << " " << c.look;
        root->Stop();
    }
}

TEST_F(RoomTutorialStepsTest, ChecksThatAlreadyHoldCompleteAtOnceUnlessToldToWait) {
    // The table stands at its first look, v1, when the steps begin. A wait for the table is met by
    // that and one for v2 is not, while _needPreCheckStage set to false ignores the present state
    // and waits for a new pick. One finished stage out of five does not finish the parlour.
    Finish("table", 1);
    const struct {
        const char* step;
        bool completes;
    } cases[] = {
        {R"("TutorialConditionWaitOpenRoomVariant": { "_room": "parlour", "_step": "table" })", true},
        {R"("TutorialConditionWaitOpenRoomVariant": { "_room": "parlour", "_step": "table", "_variant": "v2" })",
         false},
        {R"("TutorialConditionWaitOpenRoomVariant": { "_room": "parlour", "_step": "table", "_needPreCheckStage": false })",
         false},
        {R"("TutorialConditionWaitOpenRoomStage": { "_room": "parlour", "_step": "table" })", true},
        {R"("TutorialConditionWaitFinishRoom": { "room": "parlour" })", false},
    };
    for (const auto& c : cases) {
        TutorialBase* root = Begin(c.step);
        // Nothing happens in the rooms between Begin and this check, so a completed step can only
        // come from the state it found.
        EXPECT_EQ(Done(*root), c.completes) << c.step;
        root->Stop();
    }
}

TEST_F(RoomTutorialStepsTest, ActionsOpenARoomAndFinishAStageWithALook) {
    ASSERT_FALSE(Cellar().IsUnlock());
    TutorialBase* unlock = Begin(R"("TutorialActionUnlockRoom": { "_room": "cellar" })");
    EXPECT_TRUE(Done(*unlock));
    EXPECT_TRUE(Cellar().IsUnlock());
    unlock->Stop();

    // Two parlour stages are named "table"; the action takes the first of them. An empty variant
    // still finishes the stage.
    TutorialBase* pick =
        Begin(R"("TutorialActionOpenRoomVariant": { "_room": "parlour", "_step": "table", "_variant": "" })");
    EXPECT_TRUE(Done(*pick));
    EXPECT_TRUE(Parlour().StepComplete(Stage(Parlour(), "table", 1))) << "the first stage named table";
    EXPECT_FALSE(Parlour().StepComplete(Stage(Parlour(), "table", 2)));
    // The fixture has no room called attic. The action completes all the same, so a lesson with an
    // unknown room does not get stuck on it.
    TutorialBase* missing =
        Begin(R"("TutorialActionOpenRoomVariant": { "_room": "attic", "_step": "table", "_variant": "v3" })");
    EXPECT_TRUE(Done(*missing));
    pick->Stop();
    missing->Stop();
}

TEST_F(RoomTutorialStepsTest, EnteringARoomWaitsUntilItIsDrawnUnlessItIsShownAlready) {
    ASSERT_EQ(background->CurrentRoom(), &Parlour());
    TutorialBase* same = Begin(R"("TutorialActionEnterRoom": { "_room": "parlour" })");
    EXPECT_TRUE(Done(*same));
    same->Stop();

    Cellar().UnlockRoom();
    TutorialBase* other = Begin(R"("TutorialActionEnterRoom": { "_room": "cellar" })");
    // The controller changes its current room within Begin, but the step holds on until the view
    // has drawn it, which takes some frames.
    EXPECT_EQ(background->CurrentRoom(), &Cellar());
    // The wait ends as soon as the step is done, and 20 frames cap it so a step that hangs fails
    // the test instead of looping.
    for (int i = 0; i < 20 && !Done(*other); ++i) Frame();
    EXPECT_TRUE(Done(*other)) << "once the cellar is drawn";
    EXPECT_EQ(view->CurrentLoadRoom(), &Cellar());
    other->Stop();
}

}  // namespace
}  // namespace RoomsTesting
