/*
 * Switches scene elements on and off through unlock conditions, driven by raised profile events,
 * level changes and gifts of Wood, and asks an item condition directly as the held count changes.
 * The fixture runs one quest with one act, so a single Wood completes it and flips the conditions
 * that look at quest 1. Elements are made after the start and get a frame before their state is
 * read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "QuestsFixture.h"
#include "engine/scene/Node.h"
#include "items/conditions/UnlockConditionItem.h"
#include "player/Player.h"
#include "quests/quests/conditions/QuestUnlockConditions.h"
#include "quests/ui/ConditionVisible.h"

namespace QuestsTesting {
namespace {

// Item 4 is Wood and the Store kind goes by the amount held, so one Give(Wood, 1) meets the goal.
// No claim step follows it, so the act and the quest end at once.
const char* const OneAct =
    "[ { \"name\": \"One\", \"QuestActions\": {}, \"children\": [ { \"name\": \"Goal\", \"QuestLogicCollect\": "
    "{ \"QuestKind\": \"Store\", \"Item\": { \"id\": 4, \"count\": 1 } } } ] } ]";

class ConditionVisibleTest : public QuestsFixture {
protected:
    void SetUp() override {
        QuestsFixture::SetUp();
        // The list has to be in place before Start begins the quest. As the first entry, "first"
        // gets id 1, the number the conditions below name.
        Quests({{"first", OneAct}});
        Start();
    }
    /// An element under the given condition, started after the profile has loaded.
    Dravik::ConditionVisible* Element(std::shared_ptr<Dravik::UnlockConditionQuests> condition) {
        auto* view = scene->CreateRoot("Element")->AddComponent<Dravik::ConditionVisible>();
        view->Conditions = std::move(condition);
        // The frame runs after Conditions is assigned, so the component starts with its condition
        // in place. Callers can then read the node's state straight away.
        Frame();
        return view;
    }
};

TEST_F(ConditionVisibleTest, AnElementShowsOnceItsConditionHoldsAndHidesWhileAProfileLoads) {
    auto started = std::make_shared<Dravik::UnlockConditionQuests>();
    started->QuestsStarted = {1};
    Dravik::ConditionVisible* shown = Element(started);
    EXPECT_TRUE(shown->GetNode().ActiveSelf()) << "its quest runs already";

    auto level = std::make_shared<Dravik::UnlockConditionQuests>();
    level->RequiredLevel = 3;
    Dravik::ConditionVisible* later = Element(level);
    EXPECT_FALSE(later->GetNode().ActiveSelf());
    // Level 2 is still short of the required 3, so this change must leave the element hidden. No
    // frame runs between the level change and the check: the element reacts within the event
    // itself.
    owner->level(2);
    EXPECT_FALSE(later->GetNode().ActiveSelf());
    owner->level(3);
    EXPECT_TRUE(later->GetNode().ActiveSelf()) << "shown the moment the level is reached";

    // Both load events are raised by hand and no profile is really read. The condition therefore
    // still holds, and only the loading phase can account for the element hiding and coming back.
    Dravik::Player::OnBeforeLoad.Raise(owner, false);
    EXPECT_FALSE(shown->GetNode().ActiveSelf()) << "hidden while a profile loads";
    Dravik::Player::OnAfterLoaded.Raise(owner, false);
    EXPECT_TRUE(shown->GetNode().ActiveSelf());
}

TEST_F(ConditionVisibleTest, ABrokenLookShowsUntilItsQuestIsCompleteAndStaysGoneAfterALoad) {
    auto mended = std::make_shared<Dravik::UnlockConditionQuests>();
    mended->QuestsComplete = {1};
    auto broken = std::make_shared<Dravik::UnlockConditionQuests>();
    broken->QuestsComplete = {1};
    Dravik::ConditionVisible* after = Element(mended);
    auto* before = scene->CreateRoot("Broken")->AddComponent<Dravik::ConditionVisible>();
    before->Conditions = broken;
    // Turns the answer round: this node is visible while quest 1 is incomplete, and the one under
    // "mended" once it is complete. Over one quest the two swap places.
    before->HideWhenMet = true;
    Frame();
    EXPECT_TRUE(before->GetNode().ActiveSelf()) << "the quest is still running";
    EXPECT_FALSE(after->GetNode().ActiveSelf());

    Give(Wood, 1);
    EXPECT_FALSE(before->GetNode().ActiveSelf()) << "hidden the moment the quest is complete";
    EXPECT_TRUE(after->GetNode().ActiveSelf());

    Dravik::Player::OnBeforeLoad.Raise(owner, false);
    EXPECT_FALSE(before->GetNode().ActiveSelf());
    Dravik::Player::OnAfterLoaded.Raise(owner, false);
    EXPECT_FALSE(before->GetNode().ActiveSelf()) << "a loaded profile that met it shows the mended look alone";
    EXPECT_TRUE(after->GetNode().ActiveSelf());
}

TEST_F(ConditionVisibleTest, AnItemConditionComparesTheHeldCountAndWatchesOnlyItsItem) {
    struct Case {
        Dravik::UnlockConditionItem::Mode mode;
        double needed, held;
        bool holds;
    } cases[] = {
        {Dravik::UnlockConditionItem::Mode::More, 0, 0, false},
        {Dravik::UnlockConditionItem::Mode::More, 0, 1, true},
        {Dravik::UnlockConditionItem::Mode::LessAndEqual, 0, 0, true},
        {Dravik::UnlockConditionItem::Mode::LessAndEqual, 0, 1, false},
        {Dravik::UnlockConditionItem::Mode::LessAndEqual, 5, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "needed " << c.needed << ", held " << c.held);
        // Takes away what the previous row left, so that c.held is the exact count when IsTrue is
        // asked.
        Take(Wood, Held(Wood));
        Dravik::UnlockConditionItem condition;
        condition.requiredItem = Dravik::ItemDynamic(Wood, c.needed);
        condition.mode = c.mode;
        condition.Init();
        // Given after Init, so the condition has to pick up the change instead of reading the
        // right count at the start. At the limit, 0 held is not more than 0, while 5 held is less
        // than or equal to 5.
        Give(Wood, c.held);
        EXPECT_EQ(condition.IsTrue(), c.holds);
        condition.DeInit();
    }

    // Another item's change does not ask again, even though the answer would now differ.
    Take(Wood, Held(Wood));
    Dravik::UnlockConditionItem condition;
    condition.requiredItem = Dravik::ItemDynamic(Wood, 0);
    condition.mode = Dravik::UnlockConditionItem::Mode::LessAndEqual;
    condition.Init();
    ASSERT_TRUE(condition.IsTrue());
    // Changes the needed count without telling the condition. Compared now, 0 <= -1 would be
    // false, but the earlier true answer stays through the Coins gift. Only the Wood gift makes it
    // compare again, 1 <= -1, and turn false.
    condition.requiredItem.SetCount(-1);
    Give(Coins, 5);
    EXPECT_TRUE(condition.IsTrue());
    Give(Wood, 1);
    EXPECT_FALSE(condition.IsTrue());
    condition.DeInit();
}

}  // namespace
}  // namespace QuestsTesting
