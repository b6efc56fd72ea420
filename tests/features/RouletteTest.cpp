// The roulette on the shipped player: its prizes, the payout of a won prize and what its save keeps over a day.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../items/PlayerItemsFixture.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "features/roulette/EntityCasino.h"
#include "features/roulette/ui/RouletteIndicator.h"
#include "tasks/orders/TaskDatabase.h"

namespace Dravik {
namespace {

constexpr int32_t Chip = 60;

/// The town's roulette from the shipped table, in the shipped player's registry.
class RouletteTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        registry = &PlayerTesting::ShippedPart<PlayerEntities>(*owner, "Entities");
        definition = (*EntityDatabase::Instance())["roulette"];
        ASSERT_NE(definition, nullptr);
        made = EntityBase::Create(definition, {}, *registry);
        roulette = dynamic_cast<EntityCasino*>(made.get());
        ASSERT_NE(roulette, nullptr);
        CasinoController::OnGenerateRewards.Add(kCatcher, [this](EntityCasino*) { ++generated; });
        CasinoController::OnTakeReward.Add(kCatcher, [this](EntityCasino*, int32_t k) { taken.push_back(k); });
    }
    void TearDown() override {
        CasinoController::OnGenerateRewards.RemoveAll(kCatcher);
        CasinoController::OnTakeReward.RemoveAll(kCatcher);
        Player::OnLevelUp.RemoveAll(kCatcher);
        if (registry) registry->Unload();
        made.reset();
        PlayerItemsFixture::TearDown();
    }
    double Held(int32_t id) { return items->ItemCount(id); }
    /// The roulette saved and loaded again into a new entity, with the profile's new-day flag as given.
    EntityCasino& Reload(bool newDay) {
        const Engine::JsonObject record = roulette->Serialize();
        made->Destroy(false, true);
        made = EntityBase::Create(definition, {}, *registry);
        roulette = dynamic_cast<EntityCasino*>(made.get());
        owner->IsDateChanged = newDay;
        roulette->Deserialize(record);
        return *roulette;
    }

    static inline const Engine::Key kCatcher{"RouletteTest"};
    PlayerEntities* registry = nullptr;
    EntityData* definition = nullptr;
    std::shared_ptr<EntityBase> made;
    EntityCasino* roulette = nullptr;
    int generated = 0;
    std::vector<int32_t> taken;
};

TEST_F(RouletteTest, TheTableGivesOnePrizePerRowAtThePlayersLevelWhateverCountIsAsked) {
    CasinoController::GenerateRewards(*roulette, 0);
    EXPECT_TRUE(roulette->CurrentPrizes.empty());
    EXPECT_EQ(generated, 0);

    owner->level(3);
    for (int asked : {8, 3, 12}) {
        CasinoController::GenerateRewards(*roulette, asked);
        ASSERT_EQ(roulette->CurrentPrizes.size(), 8u) << asked;
    }
    EXPECT_EQ(generated, 3);
    // The first row is "50 + L * 10" coins.
    EXPECT_EQ(roulette->CurrentPrizes[0].id(), Coins);
    EXPECT_EQ(roulette->CurrentPrizes[0].Count(), 80);
}

TEST_F(RouletteTest, AnOrderGeneratorFillsTheWheelFromWholeOrdersAndFallsBackToCoins) {
    auto orders = std::make_shared<CasinoRewardTaskGenerator>();
    roulette->casinoRewardGenerator = orders;
    orders->rewardGeneratorId = 9999;
    CasinoController::GenerateRewards(*roulette, 4);
    ASSERT_EQ(roulette->CurrentPrizes.size(), 4u);
    for (const Item& prize : roulette->CurrentPrizes) {
        EXPECT_EQ(prize.id(), Coins);
        EXPECT_EQ(prize.Count(), 100);
    }
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Empty tasks generated for"), std::string::npos) << errors.front();

    errors.clear();
    orders->rewardGeneratorId = (*TaskDatabase::Instance())["daily_targets"]->ID();
    CasinoController::GenerateRewards(*roulette, 8);
    ASSERT_EQ(roulette->CurrentPrizes.size(), 8u);
    for (const Item& prize : roulette->CurrentPrizes) EXPECT_GT(prize.Count(), 0) << prize.ToString();
    EXPECT_TRUE(errors.empty());
}

TEST_F(RouletteTest, APaidPrizeIsMultipliedAndTakesOneSpinsChipsOnce) {
    items->AddItem(Chip, 3);
    roulette->CurrentPrizes = {Item(Coins, 5), Item(Gems, 1)};
    CasinoController::SetReward(*roulette, -4);
    ASSERT_TRUE(roulette->CurrentReward);
    EXPECT_EQ(roulette->CurrentReward->id(), Coins);
    const double coins = Held(Coins);

    EXPECT_TRUE(CasinoController::TakeReward(*roulette, 2));
    EXPECT_EQ(Held(Coins), coins + 10);
    EXPECT_EQ(Held(Chip), 2);
    EXPECT_FALSE(roulette->CurrentReward);
    EXPECT_EQ(taken, std::vector<int32_t>{2});

    EXPECT_FALSE(CasinoController::TakeReward(*roulette, 2));
    EXPECT_EQ(Held(Coins), coins + 10);
    EXPECT_EQ(Held(Chip), 2);

    CasinoController::SetReward(*roulette, 99);
    EXPECT_EQ(roulette->CurrentReward->id(), Gems);
    roulette->CurrentPrizes.clear();
    CasinoController::SetReward(*roulette, 0);
    EXPECT_FALSE(roulette->CurrentReward);
}

TEST_F(RouletteTest, AnExperiencePrizeThatRaisesTheLevelIsPaidOnce) {
    // The level table starts its conditions with a load.
    owner->Load();
    Frames(10);
    items->AddItem(Chip, 2);
    // What the roulette window does on a level-up: pay a waiting prize at once.
    int levelUps = 0;
    Player::OnLevelUp.Add(kCatcher, [this, &levelUps](Player*) {
        ++levelUps;
        CasinoController::TakeReward(*roulette, 1);
    });
    roulette->CurrentReward = Item(Exp, 100000);

    EXPECT_TRUE(CasinoController::TakeReward(*roulette, 1));
    EXPECT_GT(levelUps, 0);
    EXPECT_EQ(Held(Chip), 1);
    EXPECT_EQ(taken.size(), 1u);
}

TEST_F(RouletteTest, TheSaveKeepsPrizesWithinADayAndAWaitingPrizeAcrossDays) {
    roulette->CurrentPrizes = {Item(Coins, 70), Item(Gems, 2), Item(Energy, 10)};
    roulette->CurrentReward = Item(Gems, 2);
    const double chips = Held(Chip);
    // The profile was made today; a new profile counts as loaded on a new day.
    owner->IsDateChanged = false;

    const Engine::JsonObject saved = roulette->Serialize();
    ASSERT_TRUE(saved.Has("l") && saved.Has("r"));
    EntityCasino& sameDay = Reload(false);
    ASSERT_EQ(sameDay.CurrentPrizes.size(), 3u);
    EXPECT_EQ(sameDay.CurrentPrizes[1].id(), Gems);
    EXPECT_EQ(sameDay.CurrentPrizes[0].Count(), 70);
    EXPECT_EQ(sameDay.CurrentPrizes[2].Count(), 10);
    ASSERT_TRUE(sameDay.CurrentReward);
    EXPECT_EQ(sameDay.CurrentReward->Count(), 2);
    EXPECT_EQ(Held(Chip), chips);

    EntityCasino& nextDay = Reload(true);
    EXPECT_TRUE(nextDay.CurrentPrizes.empty());
    ASSERT_TRUE(nextDay.CurrentReward);
    EXPECT_EQ(nextDay.CurrentReward->id(), Gems);
    // The shipped roulette brings back one chip a day.
    EXPECT_EQ(Held(Chip), chips + 1);

    nextDay.CurrentPrizes = {Item(Coins, 1)};
    EXPECT_FALSE(nextDay.Serialize().Has("l"));
    owner->IsDateChanged = false;
    EXPECT_TRUE(nextDay.Serialize().Has("l"));
    nextDay.CurrentReward.reset();
    EXPECT_FALSE(nextDay.Serialize().Has("r"));
}

TEST_F(RouletteTest, ADayThatTurnsWhileTheGameRunsMovesTheWheelOnOnce) {
    roulette->CurrentPrizes = {Item(Coins, 70)};
    roulette->CurrentReward = Item(Gems, 2);
    const double chips = Held(Chip);
    // The save that finds a day passed since the last one raises it.
    Player::OnDaysPlayedChanged.Raise(owner);
    EXPECT_TRUE(roulette->CurrentPrizes.empty());
    EXPECT_TRUE(roulette->CurrentReward);
    EXPECT_EQ(Held(Chip), chips + 1);

    // A load on a new day raises it before the entities are read: the load itself moves the wheel on.
    roulette->CurrentPrizes = {Item(Coins, 70)};
    owner->LoadingPhase = Player::LoadPhase::BeforeDeserialize;
    Player::OnDaysPlayedChanged.Raise(owner);
    EXPECT_EQ(roulette->CurrentPrizes.size(), 1u);
    EXPECT_EQ(Held(Chip), chips + 1);
}

TEST_F(RouletteTest, TheSpinMarkerFollowsTheChipsHeld) {
    items->RemoveItem(Chip, Held(Chip));
    Engine::Node* node = scene->CreateRoot("SpinMark");
    auto* marker = node->AddComponent<RouletteIndicator>();
    marker->casinoData = definition;
    ASSERT_EQ(marker->entityCasino(), roulette);

    // Without a video the chips alone decide; each change of them is looked at at once.
    const struct {
        double change;
        bool shown;
    } steps[] = {{+1, true}, {-1, false}, {+2, true}, {-1, true}, {-1, false}};
    for (const auto& step : steps) {
        if (step.change > 0)
            items->AddItem(Chip, step.change);
        else
            items->RemoveItem(Chip, -step.change);
        EXPECT_EQ(node->ActiveSelf(), step.shown) << Held(Chip);
    }
    // Another item's change does not wake a hidden marker.
    node->SetActive(true);
    items->AddItem(Coins, 5);
    EXPECT_TRUE(node->ActiveSelf());
}

}  // namespace
}  // namespace Dravik
