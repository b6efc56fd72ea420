/*
 * Checks how a building is repaired in two forms, the entity data driven by ComponentRepairable
 * and the attachable CCRepairable driven by CCRepairableController, with the shipped notice board
 * as the building. A tap goes through the map object to the repair, which asks GUIController for a
 * dialog or a progress popup; the fixture catches the request and the test runs its callback.
 * Start, finish and final repair are separate steps, counted through the events of both forms.
 * These events are static, so catchers must be removed after each test. Changes to the board's
 * template must come before the building is created from it.
 */
#include <gtest/gtest.h>

#include "../items/PlayerItemsFixture.h"
#include "core/clock/Clocks.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/custom/CustomComponentsController.h"
#include "features/repair/CCRepairable.h"
#include "features/repair/ComponentRepairable.h"
#include "features/repair/RepairQuests.h"
#include "features/repair/RepairableViews.h"
#include "gui/requests/GUIController.h"
#include "items/levels/UnlockConditionLevel.h"
#include "town/objects/ComponentMapObject.h"

namespace Dravik {
namespace {

using ItemsTesting::PlayerItemsFixture;
using Pack = ComponentRepairableData::BuildPrice;
using Mode = RepairableViewModeController::Modes;

// The town's notice board from the shipped table, with what the town's repairs ask of the dialogs and the
// progress popup caught instead of shown.
class RepairTest : public PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        // The player's own town, so that lookups through the current player find its buildings.
        registry = owner->AddComponent<PlayerEntities>(true);
        ASSERT_NE(registry, nullptr);
        // Which price pack applies depends on how many buildings of the kind are repaired, and
        // that record is static. Without clearing it, repairs of an earlier test would shift the
        // packs of this one.
        ComponentRepairableData::ClearRepaired();
        CCRepairableController::Preparing();
        board = (*EntityDatabase::Instance())["notice_board"];
        ASSERT_NE(board, nullptr);
        boardTemplate = board->GetData<ComponentRepairableData>();
        ASSERT_NE(boardTemplate, nullptr);
        ComponentRepairable::Init();
        CCRepairableController::Init();
        CCRepairable::RunInit();
        // Keeping the shared list leaves the dialog's parts alive after the call, so a test can
        // read the price and press a button later. The two callbacks are ignored because the tests
        // act through the list's own buttons.
        GUIController::CallDialog.Add(kCatcher, [this](std::shared_ptr<DialogList> list, const std::string& title,
                                                       GUIController::Callback, GUIController::Callback) {
            dialog = list;
            dialogTitle = title;
        });
        // Only the finish, the length, the title and the hurry callback are kept; the functions
        // for the price and the remaining time are dropped.
        GUIController::CallProgressFull.Add(
            kCatcher, [this](const std::any&, int64_t finish, int32_t length, const std::string& title,
                             GUIController::Callback speedUp, std::function<double()>, std::function<int64_t()>) {
                progress = {finish, length, title};
                progressSpeedUp = speedUp;
            });
        // Both forms feed the same three counters, so a count alone does not tell which form
        // raised the event.
        ComponentRepairable::OnRepairStart.Add(kCatcher, [this](EntityBase*, int64_t) { ++starts; });
        ComponentRepairable::OnRepairFinished.Add(kCatcher, [this](EntityBase*) { ++finishes; });
        ComponentRepairable::OnRepaired.Add(kCatcher, [this](EntityBase*) { ++repairs; });
        CCRepairableController::OnRepairStart.Add(kCatcher, [this](EntityBase*) { ++starts; });
        CCRepairableController::OnRepairFinished.Add(kCatcher, [this](EntityBase*) { ++finishes; });
        CCRepairableController::OnRepairComplete.Add(kCatcher, [this](EntityBase*) { ++repairs; });
    }
    void TearDown() override {
        // One loop can hold these five because they share a type. The remaining start event also
        // passes a time, so it is removed on its own below.
        for (auto* event : {&ComponentRepairable::OnRepairFinished, &ComponentRepairable::OnRepaired,
                            &CCRepairableController::OnRepairStart, &CCRepairableController::OnRepairFinished,
                            &CCRepairableController::OnRepairComplete})
            event->RemoveAll(kCatcher);
        ComponentRepairable::OnRepairStart.RemoveAll(kCatcher);
        GUIController::CallDialog.RemoveAll(kCatcher);
        GUIController::CallProgressFull.RemoveAll(kCatcher);
        // The fixture puts nothing of its own on this event, so there is no key to remove. It is
        // emptied whole, and the next set-up runs the Init calls again.
        CustomComponentsController::OnDeserializeComponent.Clear();
        PlayerItemsFixture::TearDown();
    }

    // The vector holds shared pointers, so a returned reference stays valid when more boards are
    // added. Tests of data alone go without a view; Look needs one.
    EntityBase& Board(bool withView = true) {
        made.push_back(EntityBase::Create(board, {}, *registry));
        if (withView) made.back()->ViewObjectCreate();
        return *made.back();
    }
    static ComponentRepairableData& Repair(EntityBase& entity) { return *entity.GetData<ComponentRepairableData>(); }
    static Mode Look(EntityBase& entity) {
        return entity.GetViewComponentInChildren<RepairableViewModeController>()->Mode();
    }
    /// A tap on the building's map object; true when the repair took it.
    bool Tap(EntityBase& entity) {
        // The second select event is the building's ordinary tap. If it is not raised, the repair
        // has used the tap up. The catcher refers to a local variable, so it must be gone before
        // the return.
        bool ordinary = false;
        auto* map = entity.GetData<ComponentMapObjectData>();
        map->OnSelectSecond.Add(kCatcher, [&ordinary](bool) { ordinary = true; });
        map->OnObjectSelect();
        map->OnSelectSecond.RemoveAll(kCatcher);
        return !ordinary;
    }
    /// Runs the confirm button of the dialog shown last.
    void Confirm() {
        ASSERT_NE(dialog, nullptr);
        for (const auto& part : *dialog)
            if (auto* button = dynamic_cast<ButtonConfirm*>(part.get())) {
                // The member is cleared before the action runs, because the action may ask for
                // another dialog, and clearing afterwards would wipe it. The local copy keeps the
                // button alive meanwhile. A null member later also proves that no new dialog was
                // asked for.
                auto list = dialog;
                dialog.reset();
                button->Action();
                return;
            }
        FAIL() << "the dialog has no confirm button";
    }
    // Returns the first item list of the dialog, or nothing when it shows no price. The caller
    // must have checked that a dialog was caught.
    std::vector<Item> DialogPrice() const {
        for (const auto& part : *dialog)
            if (auto* items = dynamic_cast<ItemList*>(part.get())) return items->Items;
        return {};
    }
    // Stops at the first frame whose clock has reached the second, and runs none if it is already
    // there. To get past a finish time, a test passes that time plus one.
    void Until(int64_t second) {
        while (Clocks::time() < second) Frame();
    }

    static inline const Engine::Key kCatcher{"RepairTest"};
    PlayerEntities* registry = nullptr;
    EntityData* board = nullptr;
    ComponentRepairableData* boardTemplate = nullptr;
    std::vector<std::shared_ptr<EntityBase>> made;
    std::shared_ptr<DialogList> dialog;
    std::string dialogTitle;
    // Holds the last popup request; the zeros mean that none has come yet.
    struct Progress {
        int64_t finish = 0;
        int32_t length = 0;
        std::string title;
    } progress;
    GUIController::Callback progressSpeedUp;
    int starts = 0, finishes = 0, repairs = 0;
};

TEST_F(RepairTest, TheNoticeBoardIsPaidForWaitedOnOrHurriedAndPaidForAgain) {
    ASSERT_TRUE(items->AddItem(Coins, 200));  // 300 in all
    EntityBase& entity = Board();
    EXPECT_EQ(Look(entity), Mode::Broken);

    EXPECT_TRUE(Tap(entity));
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialogTitle.find("repair_notice_board_title"), std::string::npos) << dialogTitle;  // the pack's own
    ASSERT_EQ(DialogPrice().size(), 1u);
    EXPECT_EQ(DialogPrice()[0].Count(), 150);
    Confirm();
    EXPECT_EQ(items->ItemCount(Coins), 150);
    // No frame runs between the confirmation and this line, so the clock stands still and the
    // finish is exactly 120 seconds from now.
    const int64_t finish = Clocks::time() + 120;
    EXPECT_EQ(Repair(entity).RepairingFinishTime(), finish);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Look(entity), Mode::Repairing);

    // While the builders work a tap shows their progress; hurrying them leaves the final step to the next tap.
    EXPECT_TRUE(Tap(entity));
    // Confirm emptied this pointer, so null here shows that the second tap asked for the popup and
    // not for a dialog.
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(progress.finish, finish);
    EXPECT_EQ(progress.length, 120);
    EXPECT_NE(progress.title.find("entity_notice_board"), std::string::npos) << progress.title;
    ASSERT_TRUE(progressSpeedUp);
    // The callback ends the wait without moving the clock. It raises the finish event but not the
    // repaired one, which belongs to the final payment.
    progressSpeedUp();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Look(entity), Mode::Completed);
    EXPECT_EQ(repairs, 0);

    EXPECT_TRUE(Tap(entity));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogPrice()[0].Count(), 100);
    Confirm();
    // The whole repair costs 250 coins in two payments: 300 - 150 = 150 at the start, then 150 -
    // 100 = 50 at the end.
    EXPECT_EQ(items->ItemCount(Coins), 50);
    EXPECT_TRUE(Repair(entity).IsRepaired());
    EXPECT_EQ(repairs, 1);
    EXPECT_EQ(Look(entity), Mode::Normal);
    EXPECT_FALSE(Tap(entity));  // the board's own tap from now on
}

TEST_F(RepairTest, ADelayedLookWaitsForItsAnimationAndAVisitorsTapDoesNothing) {
    // Despite its name, this pack costs ten coins to start. What it lacks is a final price, so the
    // last tap needs no dialog.
    Pack free;
    free.time = 60;
    free.StartPrice = {Item(Coins, 10)};
    boardTemplate->repairingDataPacks = {free};
    EntityBase& entity = Board();
    auto* view = entity.GetViewComponentInChildren<RepairableViewModeController>();
    // A mode in this list is not shown at once: the view keeps its old look until its animation
    // reports the end.
    view->delayedModes = {Mode::Normal};

    EXPECT_TRUE(view->OnTap(false));  // a friend's board on a visit: taken, and nothing happens
    EXPECT_EQ(dialog, nullptr);
    EXPECT_TRUE(Tap(entity));
    Confirm();
    Until(Repair(entity).RepairingFinishTime() + 1);
    Frames(2);
    EXPECT_EQ(Look(entity), Mode::Completed);
    EXPECT_TRUE(Tap(entity));  // no final price: repaired at once
    EXPECT_TRUE(Repair(entity).IsRepaired());
    // The data is already repaired while the view still shows the previous step, so code that
    // needs the true state must ask the data and not the look.
    EXPECT_EQ(Look(entity), Mode::Completed);
    view->OnAnimationEvent("done");
    EXPECT_EQ(Look(entity), Mode::Normal);
}

TEST_F(RepairTest, ARepairTimeEndsOnTheClockAndARefusedPaymentChangesNothing) {
    EntityBase& entity = Board();
    Tap(entity);
    Confirm();  // 150 coins of the 100 held: the shortage is offered, nothing is paid
    EXPECT_EQ(items->ItemCount(Coins), 100);
    // A finish time of zero means that no repair is running.
    EXPECT_EQ(Repair(entity).RepairingFinishTime(), 0);
    EXPECT_EQ(Look(entity), Mode::Broken);

    ASSERT_TRUE(items->AddItem(Coins, 100));
    // A new tap is needed, since Confirm used up the first dialog. The 200 coins now held cover
    // the price of 150.
    Tap(entity);
    Confirm();
    const int64_t finish = Repair(entity).RepairingFinishTime();
    Until(finish);
    Frames(3);
    EXPECT_EQ(finishes, 0);  // the finish second itself is still repair time
    Until(finish + 1);
    Frames(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Look(entity), Mode::Completed);
}

TEST_F(RepairTest, PacksFollowHowManyOfTheKindAreRepairedOrUnderRepair) {
    Pack first, second;
    // A pack applies while the number of buildings repaired or under repair is below its maxCount.
    // Here 0 gives the first pack, 1 or 2 the second, and 3 gives none.
    first.maxCount = 1;
    second.maxCount = 3;
    second.time = 60;
    boardTemplate->repairingDataPacks = {first, second};
    EntityBase& a = Board(false);
    EntityBase& b = Board(false);
    EntityBase& c = Board(false);
    EntityBase& d = Board(false);
    const auto packIndex = [](EntityBase& entity) {
        // Subtracting pointers yields the index, which works only because RepairingData points
        // into the entity's own vector of packs.
        return Repair(entity).RepairingData() - Repair(entity).repairingDataPacks.data();
    };
    EXPECT_EQ(packIndex(a), 0);
    // Setting the flag is enough to move the count; no repair event is called in this test.
    Repair(a).IsRepaired(true);
    EXPECT_EQ(packIndex(b), 1);
    // A running repair counts like a finished one, so with this board and the next the total goes
    // from 1 to 3.
    Repair(b).RepairingFinishTime(Clocks::time() + 60);
    Repair(c).IsRepaired(true);
    EXPECT_EQ(packIndex(d), 0);  // three are: no pack takes the count, the first is shown
    // The first pack is only something to show at this point. A start asked for now must leave
    // both the finish time and the flag untouched.
    ComponentRepairable::RepairStart(&d);
    EXPECT_EQ(Repair(d).RepairingFinishTime(), 0);
    EXPECT_FALSE(Repair(d).IsRepaired());
}

TEST_F(RepairTest, AHiddenFreeTimedRepairShowsItsBuildingOnceItsTimeStarts) {
    Pack free;
    free.time = 60;
    // The building stays hidden until its repair begins. The pack below has no start price, so the
    // repair begins without a tap, which a hidden building could not receive.
    boardTemplate->hiddenBeforeUnlocked = true;
    boardTemplate->repairingDataPacks = {free};
    EntityBase& entity = Board();
    Frames(2);  // the start comes on the next frame
    ASSERT_GT(Repair(entity).RepairingFinishTime(), 0);
    // The building must be visible and clickable while still under repair, because its last step
    // is a tap.
    EXPECT_TRUE(entity.ViewObject()->ActiveSelf());
    EXPECT_TRUE(entity.GetData<ComponentMapObjectData>()->IsClickable());

    // Shown again after its view is made anew, and its final step is a tap.
    entity.ViewObjectDestroy();
    // A frame passes with no view at all, so the new view has to take its visibility from the
    // repair data and not from the old object.
    Frames(1);
    entity.ViewObjectCreate();
    EXPECT_TRUE(entity.ViewObject()->ActiveSelf());
    EXPECT_TRUE(entity.GetData<ComponentMapObjectData>()->IsClickable());
    Until(Repair(entity).RepairingFinishTime() + 1);
    EXPECT_TRUE(Tap(entity));
    EXPECT_TRUE(Repair(entity).IsRepaired());
}

TEST_F(RepairTest, TheRepairSavesItsFlagAsTextAndItsFinishAsANumber) {
    EntityBase& entity = Board(false);
    ComponentRepairableData& repair = Repair(entity);
    repair.RepairingFinishTime(Clocks::time() + 30);
    std::optional<Engine::JsonObject> saved = repair.Serialize();
    ASSERT_TRUE(saved);
    // The expected text uses the current clock again, which is exact only because no frame has run
    // since the finish was set.
    EXPECT_EQ(saved->ToJson(), R"({"isr":"0","rtm":)" + std::to_string(Clocks::time() + 30) + "}");

    struct Case {
        const char* record;
        bool repaired;
        int64_t finish;
    };
    // Reading is more lenient than writing: the flag may be text or a number, and so may the
    // finish. A missing or unreadable value falls back to not repaired and zero.
    for (const Case& c : {Case{R"({"isr":"1","rtm":63000})", true, 63000}, Case{R"({"isr":1})", true, 0},
                          Case{R"({"isr":"0","rtm":"77"})", false, 77}, Case{"{}", false, 0},
                          Case{R"({"isr":"yes","rtm":"soon"})", false, 0}}) {
        SCOPED_TRACE(c.record);
        EntityBase& loaded = Board(false);
        // The counter runs on through the cases, so only its change within this case is compared.
        const int before = repairs;
        Repair(loaded).Deserialize(*Engine::JsonObject::FromJson(c.record));
        EXPECT_EQ(Repair(loaded).IsRepaired(), c.repaired);
        EXPECT_EQ(Repair(loaded).RepairingFinishTime(), c.finish);
        EXPECT_EQ(repairs - before, c.repaired ? 1 : 0);  // a repaired building announces itself as it loads
        if (c.repaired) {
            // Writing brings the lenient forms back to the usual one: a record with just a numeric
            // 1 comes out with the flag as text and a finish of 0.
            EXPECT_EQ(Repair(loaded).Serialize()->ToJson(), R"({"isr":"1","rtm":)" + std::to_string(c.finish) + "}");
        }
    }
    errors.clear();  // the unreadable record's warnings

    boardTemplate->isRepairable = false;
    // A building that cannot be repaired still gives a record, but an empty one. The template was
    // changed before this board was made, so the board takes the new setting.
    EXPECT_EQ(Repair(Board(false)).Serialize()->ToJson(), "{}");
}

TEST_F(RepairTest, ARequirementOnRepairsIgnoresMissingBuildingsAndWaitsForTheRest) {
    EntityBase& entity = Board(false);
    UnlockConditionRepairingEntity requirement;
    // No building answers to 999. If it counted as unrepaired, the requirement could never be met.
    requirement.RepairableEntities = {entity.PackedID(), 999};
    int unlocked = 0;
    requirement.OnUnlocked.Add(kCatcher, [&unlocked] { ++unlocked; });
    // Init reports whether the requirement is already met. It is not, so the listener added above
    // has to wait for the event.
    EXPECT_FALSE(requirement.Init(owner));
    EXPECT_FALSE(requirement.IsUnlocked());
    Repair(entity).IsRepaired(true);
    // The flag was set first, so the requirement finds the building repaired when this event makes
    // it look again.
    ComponentRepairable::CallRepairEvent(&entity);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(requirement.IsUnlocked());
}

TEST_F(RepairTest, TheRepairErrandLooksForThePlayersBuildingOfItsKind) {
    EntityBase& entity = Board(false);
    auto* errand = scene->CreateRoot("Errand")->AddComponent<QuestLogicRepairEntitySecond>();
    errand->Target = board;
    errand->InitObjectives(false);
    EXPECT_EQ(errand->ent.Get(), &entity);
    EXPECT_FALSE(errand->ShouldAbandon());
    EXPECT_EQ(errand->GetObjectivesInfo()->progress, 0);
    Repair(entity).IsRepaired(true);
    // Progress is read from the building when asked for: the flag changed without any event, and
    // the errand reports 1 at once.
    EXPECT_EQ(errand->GetObjectivesInfo()->progress, 1);

    // A kind without any repair has nothing to wait for: the errand asks to be given up.
    errand->Target = (*EntityDatabase::Instance())["bakery"];
    errand->InitObjectives(true);
    EXPECT_TRUE(errand->ShouldAbandon());
    // Giving up has to leave a message that names the kind. The error is expected, so it is
    // cleared once its text has been checked.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Entity bakery does not contain ComponentRepairableData!");
    errors.clear();
}

// The add-on form on the same kind of building.
class CCRepairTest : public RepairTest {
protected:
    // The packs are set before the component is attached, since a repair without a price starts by
    // itself from them. The entity uses the same object that the test gets back.
    std::shared_ptr<CCRepairable> Attach(EntityBase& entity, std::vector<CCRepairable::BuildPrice> packs) {
        auto component = std::make_shared<CCRepairable>();
        component->repairingDataPacks = std::move(packs);
        CustomComponentsController::AddComponent(entity, component);
        return component;
    }
    // With no final coins the pack has no price at all, and its repair starts on its own within
    // the next frames. With a final price it waits for RepairStart. Tests choose between the two
    // through this argument.
    static CCRepairable::BuildPrice Timed(int32_t seconds, double finalCoins = 0) {
        CCRepairable::BuildPrice pack;
        pack.buildTime = seconds;
        if (finalCoins > 0) pack.finalizePrice = {Item(Coins, finalCoins)};
        return pack;
    }
};

TEST_F(CCRepairTest, TheFinishSecondWaitsASecondInsteadOfRunningAgainAtOnce) {
    EntityBase& entity = Board(false);
    auto component = Attach(entity, {Timed(60)});
    // These frames let the unpriced repair start by itself; nothing here calls RepairStart.
    Frames(2);
    ASSERT_EQ(component->GetState(), CCRepairable::State::InProgress);
    Until(component->RepairingFinishTime());
    Frames(3);  // would never end if the check queued itself for a time already reached
    EXPECT_EQ(component->GetState(), CCRepairable::State::InProgress);
    EXPECT_EQ(finishes, 0);
    Until(component->RepairingFinishTime() + 1);
    Frames(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(component->GetState(), CCRepairable::State::Ready);
    // Ready only means that the time is over. This call takes the last step, after which the
    // building is back in its idle state.
    CCRepairableController::RepairComplete(&entity);
    EXPECT_EQ(component->GetState(), CCRepairable::State::Complete);
    EXPECT_EQ(entity.CurrentEntityState(), EntityState::IDLE);
}

TEST_F(CCRepairTest, ARepairStartedUnderTheFirstPackKeepsItThroughCountsAndASave) {
    EntityBase& entity = Board(false);
    // The packs take equally long and differ only in the final price, so 10 or 20 coins tells
    // which one is in use.
    auto component = Attach(entity, {Timed(60, 10), Timed(60, 20)});
    CCRepairableController::RepairStart(&entity);  // priced packs start only when asked
    ASSERT_EQ(component->GetState(), CCRepairable::State::InProgress);
    EXPECT_EQ(component->UsedRepairingDataPack(), 0);
    // Two more buildings of the kind under repair would move a broken one to the second pack.
    CCRepairableController::MarkAsRepaired(&Board(false));
    CCRepairableController::MarkAsRepaired(&Board(false));
    // The pack chosen at the start is remembered by its index, so later repairs of other boards do
    // not change the price of one already under way.
    EXPECT_EQ(component->RepairingData(), &component->repairingDataPacks[0]);

    const std::string saved = component->Serialize().ToJson();
    // The index must be written even when it is 0, or a load could not tell the first pack from no
    // choice at all.
    EXPECT_NE(saved.find(R"("rp":0)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("ir":0)"), std::string::npos) << saved;
    // Adding a component under the same class name, with saved text, replaces the one attached
    // before, just as loading a save would.
    CCRepairable::AddComponent(&entity, "CCRepairable", saved);
    Frames(1);
    auto* loaded = CCRepairableController::GetRepairData(&entity);
    // The test still holds the old component, so its address cannot be reused, and a different
    // pointer proves that a new object was made.
    ASSERT_NE(loaded, component.get());
    EXPECT_EQ(loaded->RepairingFinishTime(), component->RepairingFinishTime());
    // Two other boards are marked repaired at this point, so a choice made anew from the count
    // would not keep the first pack. The loaded component must follow its saved index.
    EXPECT_EQ(loaded->RepairingData(), &loaded->repairingDataPacks[0]);
    EXPECT_EQ(loaded->RepairingData()->finalizePrice[0].Count(), 10);
}

TEST_F(CCRepairTest, AReplacedComponentStopsListening) {
    EntityBase& entity = Board(false);
    auto level = std::make_shared<UnlockConditionLevel>();
    // The required level is one above the player's, so the pack's condition is closed for now and
    // opens with a single level gained.
    level->RequiredLevel = owner->level() + 1;
    CCRepairable::BuildPrice pack = Timed(60);
    pack.conditions = level;
    // Whatever still holds the old component (a window, a routine) must not keep it starting repairs.
    std::shared_ptr<CCRepairable> old = Attach(entity, {pack});
    Frames(1);
    CCRepairable::AddComponent(&entity, "CCRepairable", old->Serialize().ToJson());
    CCRepairable::AddComponent(&entity, "CCOutLock", "{}");  // another class is not this handler's
    Frames(1);
    ASSERT_NE(CCRepairableController::GetRepairData(&entity), old.get());
    // The repair has no price but a closed condition, so neither the old component nor its
    // replacement may have started it.
    EXPECT_EQ(starts, 0);
    owner->level(owner->level() + 1);
    Frames(2);
    // Had the old component still been listening, the new level would have started the repair
    // twice. One start shows that only its replacement reacted.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(CCRepairableController::GetRepairState(&entity), CCRepairable::State::InProgress);
}

}  // namespace
}  // namespace Dravik
