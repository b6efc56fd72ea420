#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../items/PlayerItemsFixture.h"
#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "economy/offers/LimitedOfferFilter.h"
#include "economy/offers/OfferDatabase.h"
#include "economy/offers/OfferGroup.h"
#include "economy/offers/OfferManager.h"

namespace Dravik::OfferTesting {

/// An offer that runs `duration` seconds from its start and ends itself when it finds its end passed.
class TimedOfferOptions : public LimitedOfferOptions {
    DESCRIBED(TimedOfferOptions, LimitedOfferOptions)

public:
    const Engine::TypeInfo& OfferType() const override;
    int32_t duration = 100;
    bool available = true;
};

class TimedOffer : public LimitedOffer<TimedOfferOptions> {
    DESCRIBED(TimedOffer, ILimitedOffer)

public:
    int64_t EndTime() const override { return endTime; }
    bool IsAvailable() override { return Options()->available; }
    void OnActivated() override {
        LimitedOffer::OnActivated();
        if (endTime == 0) endTime = Clocks::time() + Options()->duration;
        if (endTime <= Clocks::time()) Deactivate();
    }
    void OnDeactivated() override {
        LimitedOffer::OnDeactivated();
        endTime = 0;
    }
    Engine::JsonObject Serialize() const override { return Engine::JsonObject{{"end", endTime}}; }
    void Deserialize(const Engine::JsonObject& stored) override {
        const Engine::JsonValue* end = stored.Find("end");
        endTime = end && end->IsNumber() ? static_cast<int64_t>(end->AsNumber()) : 0;
    }

private:
    int64_t endTime = 0;
};

DESCRIBE(TimedOfferOptions)
DESCRIBE(TimedOffer)
void TimedOfferOptions::Describe(Engine::Type<TimedOfferOptions>& type) {
    type.Field("duration", &TimedOfferOptions::duration);
    type.Field("available", &TimedOfferOptions::available);
}
void TimedOffer::Describe(Engine::Type<TimedOffer>&) {}
const Engine::TypeInfo& TimedOfferOptions::OfferType() const { return TimedOffer::StaticType(); }

namespace {

/// Three boxes that keep one of them active and pass over the last two that ended, a day apart (a fourth is switched
/// off); two specials of which at most one runs, the dearer band tried first; a gift that starts by itself at level 3
/// beside one that runs from the start; and a group whose only entry waits for level 3.
constexpr const char* kOffers = R"({
  "class": "OfferDatabase",
  "folders": [
    { "name": "Boxes", "settings": { "cooldownTime": 86400, "uniqueSequenceCount": "2" },
      "entries": [
        { "id": 1, "name": "box_a", "priority": 1, "options": { "class": "TimedOfferOptions", "duration": 600 } },
        { "id": 2, "name": "box_b", "priority": 1, "options": { "class": "TimedOfferOptions", "duration": 600 } },
        { "id": 3, "name": "box_c", "priority": 1, "options": { "class": "TimedOfferOptions", "duration": 600 } },
        { "id": 4, "name": "box_off", "priority": 9, "isActive": false, "options": { "class": "TimedOfferOptions" } } ] },
    { "name": "Specials", "settings": { "maxOfferCount": "1", "usePriorityGrouping": true, "cooldownTime": 60 },
      "entries": [
        { "id": 10, "name": "special_plain", "priority": 2, "options": { "class": "TimedOfferOptions" } },
        { "id": 11, "name": "special_big", "priority": 5, "options": { "class": "TimedOfferOptions" } } ] },
    { "name": "Gifts", "settings": { "cooldownTime": 60 },
      "entries": [
        { "id": 20, "name": "gift_early", "priority": 1, "options": { "class": "TimedOfferOptions" } },
        { "id": 21, "name": "gift_level", "priority": 3, "autoStart": true, "unlockCondition": { "class": "UnlockConditionLevel", "RequiredLevel": 3 },
          "options": { "class": "TimedOfferOptions" } } ] },
    { "name": "Late", "settings": { "cooldownTime": 60 },
      "entries": [
        { "id": 30, "name": "late", "unlockCondition": { "class": "UnlockConditionLevel", "RequiredLevel": 3 },
          "options": { "class": "TimedOfferOptions" } } ] }
  ]
})";

class OfferManagerTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void BeforePlayer() override {
        std::filesystem::create_directories(folder / "tables");
        std::ofstream(folder / "tables/Offers.json") << kOffers;
        PlayerTesting::UseShippedContent({folder.Path()});
        for (auto* event :
             {&OfferManager::OnOfferActivated, &OfferManager::OnOfferReactivated, &OfferManager::OnOfferDeactivated})
            event->RemoveAll(recorder);
        OfferManager::OnOfferActivated.Add(recorder, [this](ILimitedOffer* o) { started.push_back(o->ID()); });
        OfferManager::OnOfferReactivated.Add(recorder, [this](ILimitedOffer* o) { restored.push_back(o->ID()); });
        OfferManager::OnOfferDeactivated.Add(recorder, [this](ILimitedOffer* o) { ended.push_back(o->ID()); });
        started.clear();
        restored.clear();
        ended.clear();
        scene->CreateRoot("Offers")->AddComponent<OfferManager>();
    }
    void TearDown() override {
        for (auto* event :
             {&OfferManager::OnOfferActivated, &OfferManager::OnOfferReactivated, &OfferManager::OnOfferDeactivated})
            event->RemoveAll(recorder);
        PlayerItemsFixture::TearDown();
    }
    static std::vector<int32_t> Active(const char* folderName) {
        std::vector<int32_t> ids;
        for (ILimitedOffer* offer : OfferManager::Instance()->GetOffers())
            if (offer->Data()->Settings()->Name == folderName) ids.push_back(offer->ID());
        return ids;
    }
    static OfferData* Entry(int32_t id) { return (*OfferDatabase::Instance())[id]; }
    static OfferGroup& Boxes() { return *OfferManager::Instance()->Group(Entry(1)->Settings()->FolderID()); }

    Engine::Key recorder{"offer recorder"};
    std::vector<int32_t> started, restored, ended;
};

TEST_F(OfferManagerTest, EntriesRankByPriorityThenIdAndCountsKeepWithinTheirBounds) {
    EXPECT_TRUE(OfferData::Before(Entry(11), Entry(10)));
    EXPECT_TRUE(OfferData::Before(Entry(1), Entry(2)));
    EXPECT_FALSE(OfferData::Before(Entry(2), Entry(2)));
    EXPECT_TRUE(OfferData::Before(Entry(2), nullptr));

    const struct {
        const char* min;
        const char* max;
        int32_t minCount;
        int32_t maxCount;
    } cases[] = {{"3", "2", 2, 2}, {"0", "0", 1, INT32_MAX}, {"4", "-1", 4, INT32_MAX}, {"L + 1", "0", 2, INT32_MAX}};
    for (const auto& each : cases) {
        OfferSettings settings;
        settings.minOfferCount.SetFormula(each.min);
        settings.maxOfferCount.SetFormula(each.max);
        EXPECT_EQ(settings.MinOfferCount(), each.minCount) << each.min << " within " << each.max;
        EXPECT_EQ(settings.MaxOfferCount(), each.maxCount) << each.max;
    }
}

TEST_F(OfferManagerTest, EachGroupStartsItsOffersAndTheFilterFindsThem) {
    ASSERT_EQ(Active("Boxes").size(), 1u);
    EXPECT_NE(Active("Boxes")[0], 4) << "a switched-off entry never runs";
    EXPECT_EQ(Active("Specials"), std::vector<int32_t>{11}) << "the dearer band first";
    EXPECT_EQ(restored.size(), 0u);

    EXPECT_EQ(LimitedOfferFilter().GetOffers().size(), 3u) << "a box, a special and the early gift";
    EXPECT_EQ(LimitedOfferFilter("", {11}, {}).GetOffer()->ID(), 11);
    EXPECT_EQ(LimitedOfferFilter("", {10}, {}).GetOffer(), nullptr);
    EXPECT_EQ(LimitedOfferFilter("TimedOffer", true).GetOffers<TimedOffer>().size(), 3u);
    EXPECT_FALSE(LimitedOfferFilter().IsMatch(static_cast<const ILimitedOffer*>(nullptr)));

    // At most one special: a request for the cheaper one changes nothing.
    OfferManager::ActivateOffer(Entry(10));
    EXPECT_EQ(Active("Specials"), std::vector<int32_t>{11});
}

TEST_F(OfferManagerTest, RunningOffersComeBackAfterARestartAndAnExpiredOneEndsAtTheLoad) {
    const int32_t box = Active("Boxes").at(0);
    const int64_t end = OfferManager::Instance()->GetOffer(Entry(box))->EndTime();

    Restart(60);
    EXPECT_EQ(Active("Boxes"), std::vector<int32_t>{box});
    EXPECT_EQ(OfferManager::Instance()->GetOffer(Entry(box))->EndTime(), end) << "its end is kept";
    EXPECT_EQ(restored.size(), 3u) << "restored, not started anew";
    EXPECT_EQ(started.size(), 0u);

    // Two days away: the box ran out while the game was closed. It ends at the load without being restored, its
    // cooldown counts from its own end and has passed, so another box starts at once.
    Restart(2 * 86400);
    EXPECT_NE(std::find(ended.begin(), ended.end(), box), ended.end());
    EXPECT_EQ(std::find(restored.begin(), restored.end(), box), restored.end());
    ASSERT_EQ(Active("Boxes").size(), 1u);
    EXPECT_NE(Active("Boxes")[0], box) << "the box that just ended is passed over";
    EXPECT_EQ(Boxes().UniqueSequence().front(), box);
}

TEST_F(OfferManagerTest, AnEndedOfferWaitsOutTheCooldownAndTheLastTwoAreNotOfferedAgain) {
    std::vector<int32_t> shown;
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(Active("Boxes").size(), 1u) << round;
        shown.push_back(Active("Boxes")[0]);
        const int64_t endedAt = Clocks::time();
        OfferManager::DeactivateOffer(Entry(shown.back()));
        EXPECT_TRUE(Active("Boxes").empty());
        EXPECT_EQ(Boxes().NextOfferTime(), endedAt + 86400) << "a day from the moment it ended";
        // The next box starts once the day has passed, in a later run, and keeps coming back over restarts.
        Restart(86400 + 5);
        Frames(3);
    }
    // The sequence holds the last two; each box was shown once in the three rounds.
    EXPECT_EQ(std::vector<int32_t>(Boxes().UniqueSequence().begin(), Boxes().UniqueSequence().end()),
              (std::vector<int32_t>{shown[1], shown[2]}));
    std::vector<int32_t> sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(OfferManagerTest, ALockedEntryAppearsWhenItsConditionComesTrue) {
    EXPECT_EQ(Active("Gifts"), std::vector<int32_t>{20});
    EXPECT_TRUE(Active("Late").empty()) << "its only entry is locked";
    owner->level(3);
    // The gift starts by itself beside the running one; the late group's unlocked entry comes by its random pick.
    EXPECT_EQ(Active("Gifts"), (std::vector<int32_t>{20, 21}));
    EXPECT_EQ(Active("Late"), std::vector<int32_t>{30});
}

TEST_F(OfferManagerTest, ASavedGroupKeepsWhatFitsAndSkipsTheRest) {
    OfferManager::Instance()->Deinit();
    const auto stored = Engine::JsonValue::Parse(R"({ "nxt": 5, "uns": [3, 1, 2, 1, 3],
        "aof": [ { "id": 2, "data": { "end": 1 } }, { "id": 99, "data": {} }, { "id": 10, "data": {} },
                 { "id": -1, "data": {} }, { "id": 3 }, "box" ] })");
    Boxes().Deserialize(*stored->TryObject());
    EXPECT_EQ(Boxes().NextOfferTime(), 5);
    EXPECT_EQ(std::vector<int32_t>(Boxes().UniqueSequence().begin(), Boxes().UniqueSequence().end()),
              (std::vector<int32_t>{3, 1}))
        << "the oldest two of five";
    ended.clear();
    OfferManager::Instance()->Init();
    // Box 2 came back with an end long past: it ends as it starts and joins the sequence, which then holds 1 and 2,
    // so box 3 is the one that starts.
    EXPECT_EQ(ended, std::vector<int32_t>{2});
    EXPECT_EQ(Active("Boxes"), std::vector<int32_t>{3});
}

}  // namespace
}  // namespace Dravik::OfferTesting
