// The notice board's daily targets on the shipped player: cycles, completing targets, rewards and the save.
#include <gtest/gtest.h>

#include "DailyTargetsFixture.h"
#include "entities/EntityDatabase.h"
#include "tasks/daily/ui/UIDailyTargetIndicator.h"

namespace Dravik {
namespace {

using DailyTesting::Daisy;
using DailyTesting::Wood;
using DailyTargetsTest = DailyTesting::DailyTargetsFixture;

// Uses the shipped definition instead of the fixture's own, so it bypasses Board and raises the
// end of the load itself. The entity is not held in `made`, which is why the test also destroys
// it.
TEST_F(DailyTargetsTest, TheTownsNoticeBoardPostsTheDailyGeneratorsTargetsFromThePlayersBoard) {
    EntityData* shipped = (*EntityDatabase::Instance())["notice_board"];
    ASSERT_NE(shipped, nullptr);
    std::shared_ptr<EntityBase> town = EntityBase::Create(shipped, {}, *registry);
    auto* daily = dynamic_cast<EntityDailyTargets*>(town.get());
    ASSERT_NE(daily, nullptr);
    Player::OnLoadFinished.Raise(owner, false);
    EXPECT_EQ(daily->LinkedBoard(), &*Inn()->Board());
    EXPECT_EQ(daily->taskData(), (*TaskDatabase::Instance())["daily_targets"]);
    EXPECT_EQ(daily->Quests().size(), 8u);
    EXPECT_GT(daily->finalReward.Count(), 0);
    town->Destroy(false, true);
}

TEST_F(DailyTargetsTest, ACycleStartsAtTheLoadAndTurnsOverAtTheGameDaysChange) {
    // The formula gives 8 targets in the first cycle and 9 in the second, so the count alone
    // proves that the list was generated anew. It has to be set before Board creates the entity.
    Template().targetCountExpression.SetFormula("8 + C");
    EntityDailyTargets& board = Board();
    ASSERT_EQ(board.Quests().size(), 8u);
    // The test's clock stands at noon: the cycle began at five this morning and ends at five tomorrow.
    EXPECT_EQ(board.StartTime(), Clocks::time() - 7 * 3600);
    EXPECT_EQ(board.LeftTime(), 17 * 3600);
    // Holding these pointers keeps both quests alive after the turnover, so comparing them with
    // later lists is reliable.
    const QuestPtr first = board.Quests().front();
    const QuestPtr skippable = board.Quests().back();
    ASSERT_TRUE(skippable->IsSkipable);
    // The skip stops 2 seconds before the end. One second of running leaves the cycle in place,
    // and two more pass the end by 1 second, hence 86400 - 1 left in the new cycle.
    clock.Skip(17 * 3600 - 2);
    RunFor(1);
    EXPECT_EQ(board.Quests().front(), first);
    RunFor(2);
    ASSERT_EQ(board.Quests().size(), 9u);
    EXPECT_EQ(board.GeneratedPacksCount(), 2);
    EXPECT_EQ(board.LeftTime(), 86400 - 1);
    // The turnover must also take the old cycle's quests out of the player's active list, not just
    // out of the notice board.
    EXPECT_EQ(std::count(tasks->ActiveQuests.begin(), tasks->ActiveQuests.end(), skippable), 0);
}

TEST_F(DailyTargetsTest, OnlyALivePayableTargetIsCompleted) {
    const Engine::JsonObject record = Saved(2, R"({"n": 0, "c": "40"})");
    EntityDailyTargets& board = Board(&record);
    ASSERT_EQ(board.Quests().size(), 1u);
    const QuestPtr target = board.Quests().front();
    const double coins = Held(Coins);

    Put(Daisy, 1);
    Put(Daisy, 1, false);
    // The target asks for 2 and two daisies are there, but the disabled one does not count.
    // Complete must then refuse without taking the usable one.
    EXPECT_FALSE(board.QuestCanBeCompleted(target.get()));
    board.Complete(target);
    EXPECT_EQ(OnBoard(Daisy), 2);
    EXPECT_FALSE(target->IsComplete());

    Put(Daisy, 1);
    // The board could pay now, so the clone is refused only because it is not one of the notice
    // board's own quests, however equal its contents.
    const QuestPtr stranger = target->Clone();
    board.Complete(stranger);
    EXPECT_EQ(Held(Coins), coins);

    board.Complete(target);
    EXPECT_TRUE(target->IsComplete());
    EXPECT_EQ(Held(Coins), coins + 40);
    EXPECT_EQ(OnBoard(Daisy), 1);  // the disabled one stays

    Put(Daisy, 2);
    // There are again enough daisies, so only the completed state holds back a second payment: 1
    // left over plus 2 new ones stay at 3.
    board.Complete(target);
    EXPECT_EQ(Held(Coins), coins + 40);
    EXPECT_EQ(OnBoard(Daisy), 3);
}

TEST_F(DailyTargetsTest, TheFinalRewardEntersAFullStorageAndIsAnnounced) {
    ASSERT_TRUE(items->AddItem(Wood, 50));
    ASSERT_EQ(Barn().CurrentAmount(), 50);
    Engine::JsonObject record = Saved(1, "");
    EntityDailyTargets& board = Board(&record);
    int announced = 0;
    EntityDailyTargets::OnRewardTaken.Add(Engine::Key("test"), [&announced](const Item&) { ++announced; });
    Put(Daisy, 1);
    const double wood = Held(Wood);
    board.Complete(board.Quests().front());
    // Completing the last target only marks the final reward as owed. The payment is queued and
    // arrives while the game runs, so the wood is checked after RunFor.
    EXPECT_TRUE(board.FinalRewardOwed());
    RunFor(2);
    EXPECT_EQ(Held(Wood), wood + 10);
    EXPECT_EQ(announced, 1);  // the target had no reward line: only the final reward was announced
    EXPECT_FALSE(board.FinalRewardOwed());
}

TEST_F(DailyTargetsTest, AnOwedFinalRewardSurvivesASaveAndIsPaidAfterTheLoad) {
    Engine::JsonObject record = Saved(1, "");
    EntityDailyTargets& board = Board(&record);
    Put(Daisy, 1);
    board.Complete(board.Quests().front());
    // Taken before any time runs, while the reward is still owed. Loading it destroys the first
    // board, whose queued payment must not be added to the new one's: the wood rises by 10, not
    // 20.
    const Engine::JsonObject saved = board.Serialize();
    const double wood = Held(Wood);
    // Quitting before the queued payment runs: the next run's notice board is loaded from the record.
    EntityDailyTargets& again = Board(&saved);
    EXPECT_TRUE(again.FinalRewardOwed());
    EXPECT_EQ(Held(Wood), wood);
    RunFor(2);
    EXPECT_EQ(Held(Wood), wood + 10);
    EXPECT_FALSE(again.Serialize().Has("fro"));
}

TEST_F(DailyTargetsTest, MissingPartsGiveNoTargetsAndNothingToComplete) {
    // An id with no task data behind it: the board must come up empty and report the error instead
    // of failing.
    Template().taskDataId = 999;
    EXPECT_TRUE(Board().Quests().empty());
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& text) { return text.find("TaskData is null") != std::string::npos; }),
              errors.end());
    errors.clear();

    Template().taskDataId = (*TaskDatabase::Instance())["daily_targets"]->ID();
    Engine::JsonObject noList =
        *Engine::JsonObject::FromJson(R"({"t": )" + std::to_string(Clocks::time()) + R"(, "gp": 3})");
    EntityDailyTargets& restored = Board(&noList);
    EXPECT_EQ(restored.Quests().size(), 8u);  // the empty list of the save is replaced at the load's end
    // The saved count of 3 goes on to 4, because replacing the missing list counts as a newly
    // generated pack.
    EXPECT_EQ(restored.GeneratedPacksCount(), 4);

    // The test's own definition carries daily targets rather than a merge board, so the link stays
    // null. The daisy put below lies on the inn's board, where this notice board cannot reach it,
    // so Complete and ShowHint must do nothing.
    Template().boardData = &definition;  // no merge board
    const Engine::JsonObject record = Saved(1, R"({"n": 0, "c": "40"})");
    EntityDailyTargets& unboarded = Board(&record);
    Put(Daisy, 1);
    const double coins = Held(Coins);
    EXPECT_EQ(unboarded.LinkedBoard(), nullptr);
    EXPECT_FALSE(unboarded.QuestCanBeCompleted(unboarded.Quests().front().get()));
    unboarded.Complete(unboarded.Quests().front());
    unboarded.ShowHint(Item(Daisy, 1));
    EXPECT_EQ(Held(Coins), coins);
    EXPECT_EQ(OnBoard(Daisy), 1);
}

TEST_F(DailyTargetsTest, TheCycleWaitsForTheRepairAndStartsWithIt) {
    bool repaired = false;
    EntityDailyTargets::RepairedQuery = [&repaired](const EntityBase&) { return repaired; };
    EntityDailyTargets& board = Board();
    EXPECT_TRUE(board.Quests().empty());
    // Two days pass unrepaired without posting anything. The pack count of 1 at the end shows that
    // they are not made up for afterwards.
    clock.Skip(2 * 86400);
    RunFor(1);
    EXPECT_TRUE(board.Quests().empty());
    // The flag has to be true before the event is raised, so that the query already agrees when
    // the board handles it.
    repaired = true;
    EntityDailyTargets::OnRepaired.Raise(&board);
    EXPECT_EQ(board.Quests().size(), 8u);
    EXPECT_EQ(board.GeneratedPacksCount(), 1);
}

TEST_F(DailyTargetsTest, TheIndicatorFollowsTheEntitiesOfTheLatestLoad) {
    Engine::Node* mark = scene->CreateRoot("Indicator");
    auto* indicator = mark->AddComponent<UIDailyTargetIndicator>();
    EXPECT_FALSE(mark->ActiveSelf());  // no notice board yet
    const Engine::JsonObject daisies = Saved(2, "");
    Board(&daisies);
    Put(Daisy, 1);
    EXPECT_FALSE(mark->ActiveSelf());
    Put(Daisy, 1);
    EXPECT_TRUE(mark->ActiveSelf());
    // A later load replaces the notice board: the mark reads the new one's targets.
    const Engine::JsonObject many = Saved(3, "");
    EntityDailyTargets& again = Board(&many);
    EXPECT_EQ(indicator->Targets(), &again);
    EXPECT_FALSE(mark->ActiveSelf());
    Put(Daisy, 1);
    EXPECT_TRUE(mark->ActiveSelf());
    // Without the merge board the mark stays hidden.
    inn->Destroy(false, true);
    Player::OnLoadFinished.Raise(owner, false);
    EXPECT_FALSE(mark->ActiveSelf());
}

}  // namespace
}  // namespace Dravik
