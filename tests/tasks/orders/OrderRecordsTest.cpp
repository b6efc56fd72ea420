// Orders as their owners save them, read back by the device owner's player.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "base/Random.h"
#include "tasks/orders/QuestInfo.h"

namespace Dravik {
namespace {

using TasksTesting::OrdersFixture;

// Text that does not parse is recorded as a failure but does not stop the test: the caller gets an
// empty object and goes on with it.
JsonObject Parse(const std::string& text) {
    std::optional<JsonObject> json = JsonObject::FromJson(text);
    EXPECT_TRUE(json) << text;
    return json.value_or(JsonObject());
}

// Saved orders are compared as exact JSON text, so the order of keys and the form of numbers count
// too. Reading is checked separately for damaged values and for lines whose item no longer exists.
class OrderRecordsTest : public OrdersFixture {};

TEST_F(OrderRecordsTest, OrdersWriteTheirKeysAndReadBackAsWritten) {
    // Taken once, so that the saved times and the expected text are built from the same second.
    const int64_t now = Clocks::time();
    struct Case {
        const char* name;
        std::shared_ptr<QuestInfo> order;
        std::string written;
    };
    auto generated = std::make_shared<QuestInfo>();
    generated->OwnerID = 1;
    generated->state = QuestState::Active;
    generated->Tasks = {QuestTask(102, 3)};
    generated->Rewards = {QuestReward(0, 40, QuestRewardVisibility::Normal), std::nullopt,
                          QuestReward(9, 2.5, QuestRewardVisibility::Mystery)};
    auto pastTime = std::make_shared<QuestInfo>(*generated);
    // A time that is not in the future is left out of the record, while the emptied reward list is
    // still written as an empty array.
    pastTime->time = now;
    pastTime->Rewards.clear();
    auto premade = std::make_shared<PremadeQuest>();
    premade->ID = 1;
    premade->OwnerID = 1;
    premade->questGiver = 4;
    premade->time = now + 60;
    premade->state = QuestState::Pending;
    // This line does not appear in the expected text: a hand-made order saves its id and not its
    // lines.
    premade->Tasks = {QuestTask(103, 1)};
    const std::vector<Case> cases = {
        {"generated", generated,
         R"({"ow":1,"st":"Active","task":[{"n":102,"c":"3"}],"rew":[{"n":0,"c":"40","v":"Normal"},null,)"
         R"({"n":9,"c":"2.5","v":"Mystery"}]})"},
        {"a past time", pastTime, R"({"ow":1,"st":"Active","task":[{"n":102,"c":"3"}],"rew":[]})"},
        {"hand-made", premade, R"({"id":1,"ow":1,"g":4,"st":"Pending","tm":)" + std::to_string(now + 60) + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonObject written = *c.order->Serialize();
        EXPECT_EQ(written.ToJson(), c.written);
        std::shared_ptr<QuestInfo> read = c.order->Clone();
        // Clone is called through the derived pointer so that the copy reading the record is a
        // PremadeQuest as well.
        if (auto* asPremade = dynamic_cast<PremadeQuest*>(c.order.get())) read = asPremade->Clone();
        // A marker value: a record without "tm" must set the time back to -1, not leave the 7 in
        // place.
        read->time = 7;
        read->Deserialize(&written);
        EXPECT_EQ(read->Serialize()->ToJson(), c.written);
        EXPECT_EQ(read->time, c.order->time > now ? c.order->time : -1);
    }
}

TEST_F(OrderRecordsTest, DamagedOrOlderKeysFallBackToTheirDefaults) {
    struct Case {
        std::string json;
        QuestState state;
        int32_t owner;
        size_t lines;
        QuestRewardVisibility visibility;
    };
    // States and visibilities are read as numbers or names: 3 gives Complete and 2 gives Hidden.
    // An unknown state name gives Active, an owner that is no number gives -1, and the bare 7
    // among the tasks still makes a line.
    const std::vector<Case> cases = {
        {R"({"st": 3, "rew": [{"n": 0, "c": 5, "v": 2}]})", QuestState::Complete, -1, 0, QuestRewardVisibility::Hidden},
        {R"({"ow": "x", "rew": [{"n": 0, "c": "5", "v": "Mystery"}]})", QuestState::Active, -1, 0,
         QuestRewardVisibility::Mystery},
        {R"({"st": "Bogus", "task": [{"n": 4, "c": "2"}, 7], "rew": [{"n": 0}]})", QuestState::Active, -1, 2,
         QuestRewardVisibility::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        QuestInfo order;
        const JsonObject json = Parse(c.json);
        order.Deserialize(&json);
        EXPECT_EQ(order.State(), c.state);
        EXPECT_EQ(order.OwnerID, c.owner);
        EXPECT_EQ(order.Tasks.size(), c.lines);
        ASSERT_EQ(order.Rewards.size(), 1u);
        EXPECT_EQ(order.Rewards[0]->Visibility, c.visibility);
    }
}

TEST_F(OrderRecordsTest, LinesWhoseItemIsGoneAreDrawnAgainFromTheGeneratorForTheDeviceOwner) {
    const std::string saved = R"({"ow": 1, "task": [{"n": 102, "c": "2"}, {"n": 9999, "c": "4"}]})";
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::Shared().Seed(seed);
        QuestInfo order;
        const JsonObject json = Parse(saved);
        order.Deserialize(&json);
        ASSERT_EQ(order.Tasks.size(), 2u);
        EXPECT_EQ(order.Tasks[0].id(), 102);
        const std::vector<ItemData*> requestable = Generator("daily_targets").RequestList.GetItems();
        EXPECT_NE(std::find(requestable.begin(), requestable.end(), order.Tasks[1].Data()), requestable.end());
        // The replacement must not repeat an item the order already asks for, and its count starts
        // again at 1 instead of the saved 4.
        EXPECT_NE(order.Tasks[1].id(), 102) << "seed " << seed;
        EXPECT_EQ(order.Tasks[1].Count(), 1);
    }
    // Without a known generator the lines stay as saved.
    QuestInfo orphan;
    const JsonObject json = Parse(R"({"ow": 77, "task": [{"n": 9999, "c": "4"}]})");
    orphan.Deserialize(&json);
    EXPECT_EQ(orphan.Tasks[0].id(), 9999);
    // The unknown item stays in the line, which leaves the order invalid.
    EXPECT_FALSE(orphan.IsValid());
}

TEST_F(OrderRecordsTest, PackedIdsNameTheGeneratorAndTheHandMadeOrder) {
    const int32_t packed = QuestInfo::MakeComplexID(2, 4);
    // The owner is stored plus one in the upper 16 bits: (4 + 1) * 65536 + 2 = 327682. Unpacking
    // takes the one off again.
    EXPECT_EQ(packed, 2 + 5 * 65536);
    EXPECT_EQ(QuestInfo::GetOwnerID(packed), 4);
    EXPECT_EQ(QuestInfo::GetQuestID(packed), 2);
    QuestInfo generated;
    generated.OwnerID = 4;
    // An order without a hand-made id has no packed id, even when its owner is known.
    EXPECT_EQ(generated.ComplexID(), -1);
}

TEST_F(OrderRecordsTest, AnOrderIsReadyWhenThePlayerHoldsEveryLine) {
    QuestInfo order;
    EXPECT_TRUE(order.Ready());
    // The player starts with exactly 100 coins and 10 gems, so holding just the requested amount
    // is enough.
    order.Tasks = {QuestTask(Coins, 100), QuestTask(Gems, 10)};
    EXPECT_TRUE(order.Ready());
    order.Tasks.emplace_back(Wood, 1);
    EXPECT_FALSE(order.Ready());
    // A complete order counts as ready without looking at the items; the wood is still missing
    // here.
    order.State(QuestState::Complete);
    EXPECT_TRUE(order.Ready());
}

}  // namespace
}  // namespace Dravik
