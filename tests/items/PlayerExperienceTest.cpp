#include "items/levels/PlayerExperience.h"

#include "PlayerItemsFixture.h"

namespace Dravik {
namespace {

/// The shipped level table: "L * 100" up to level 10, at most level 50, coins and energy as rewards.
class PlayerExperienceTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        table = PlayerExperience::Instance();
        ASSERT_NE(table, nullptr);
        Player::OnLevelUp.Add(Engine::Key("t"), [this](Dravik::Player*) { ++levelUps; });
        // The table was enabled after the load: start its conditions as a load would.
        owner->Load();
        Frames(10);
        ASSERT_TRUE(owner->IsLoaded());
    }
    void TearDown() override {
        Player::OnLevelUp.RemoveAll(Engine::Key("t"));
        PlayerItemsFixture::TearDown();
    }
    PlayerExperience* table = nullptr;
    int levelUps = 0;
};

TEST_F(PlayerExperienceTest, ExperienceRaisesTheLevelStepByStepAndKeepsTheRest) {
    ASSERT_EQ(owner->level(), 1);
    const double coins = items->ItemCount(Coins);
    items->AddItem(Exp, 350);
    EXPECT_EQ(owner->level(), 3);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(items->ItemCount(Exp), 50);
    // The rewards of levels 1 and 2: 50 + L * 25 coins each.
    EXPECT_EQ(items->ItemCount(Coins), coins + 75 + 100);
    ASSERT_TRUE(PlayerExperience::lastRewardStack);
    EXPECT_EQ(PlayerExperience::lastRewardStack->Stack.size(), 4u);
    PlayerExperience::ApplyRewardEffects(nullptr);
    EXPECT_FALSE(PlayerExperience::lastRewardStack);
}

TEST_F(PlayerExperienceTest, ThePlayerNeverPassesTheMaximumLevel) {
    owner->level(50);
    items->AddItem(Exp, 100000);
    EXPECT_FALSE(PlayerExperience::IsLevelUpAvailable());
    EXPECT_FALSE(PlayerExperience::TryIncreaseLevel());
    EXPECT_EQ(owner->level(), 50);
    owner->level(49);
    EXPECT_TRUE(PlayerExperience::TryIncreaseLevel());
    EXPECT_EQ(owner->level(), 50);
    EXPECT_FALSE(PlayerExperience::TryIncreaseLevel());
}

TEST_F(PlayerExperienceTest, NeedsAndQuartersFollowTheTable) {
    EXPECT_EQ(PlayerExperience::ExpAtLevel(5), 500);
    EXPECT_EQ(PlayerExperience::ExpAtLevel(12), 1200 + 300);
    EXPECT_EQ(PlayerExperience::ExpBetweenLevels(3, 3), 0);
    EXPECT_EQ(PlayerExperience::ExpBetweenLevels(1, 4), 600);
    owner->level(3);
    items->AddItem(Exp, 260);  // not enough for level 4 (300)
    EXPECT_EQ(PlayerExperienceHelper::LevelQuater(*owner), 3);
    EXPECT_EQ(PlayerExperienceHelper::ExpNeedToLevel(*owner), 40);
    EXPECT_EQ(PlayerExperienceHelper::ExpNeedToLevel(*owner, 2), 0);
    // Rewards never hand out experience.
    for (int32_t level = 1; level <= 50; ++level) {
        for (const auto& reward : PlayerExperience::RewardsAtLevel(level)) EXPECT_NE(reward.id(), Exp) << level;
    }
}

}  // namespace
}  // namespace Dravik
