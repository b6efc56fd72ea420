/*
 * Checks how gathered experience becomes levels and rewards, and how level conditions unlock.
 * Adding experience is enough to level the player up, since the table reacts to item changes. The
 * fixture counts Player::OnLevelUp, a static event, and loads the player a second time so that the
 * conditions of the table are running.
 */
#include "items/levels/PlayerExperience.h"

#include "PlayerItemsFixture.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "items/levels/UnlockConditionLevel.h"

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
        // Player::OnLevelUp is static and the handler captures this fixture, so it goes first.
        Player::OnLevelUp.RemoveAll(Engine::Key("t"));
        PlayerItemsFixture::TearDown();
    }
    PlayerExperience* table = nullptr;
    int levelUps = 0;
};

TEST_F(PlayerExperienceTest, ExperienceRaisesTheLevelStepByStepAndKeepsTheRest) {
    ASSERT_EQ(owner->level(), 1);
    const double coins = items->ItemCount(Coins);
    // Level 1 costs 100 and level 2 costs 200, so 350 pays for two steps and leaves 50, short of
    // the 300 for level 3.
    items->AddItem(Exp, 350);
    EXPECT_EQ(owner->level(), 3);
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(items->ItemCount(Exp), 50);
    // The rewards of levels 1 and 2: 50 + L * 25 coins each.
    EXPECT_EQ(items->ItemCount(Coins), coins + 75 + 100);
    ASSERT_TRUE(PlayerExperience::lastRewardStack);
    // Two levels with two rewards each, coins and energy. The stack waits until
    // ApplyRewardEffects() uses it up.
    EXPECT_EQ(PlayerExperience::lastRewardStack->Stack.size(), 4u);
    PlayerExperience::ApplyRewardEffects(nullptr);
    EXPECT_FALSE(PlayerExperience::lastRewardStack);
}

TEST_F(PlayerExperienceTest, ThePlayerNeverPassesTheMaximumLevel) {
    owner->level(50);
    // The experience is kept but cannot raise the level any more. It is still there when the level
    // is set back to 49, which pays for exactly one step.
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
    // Above level 10 the need is no longer L * 100 alone; level 12 adds 300.
    EXPECT_EQ(PlayerExperience::ExpAtLevel(12), 1200 + 300);
    EXPECT_EQ(PlayerExperience::ExpBetweenLevels(3, 3), 0);
    // The upper level is not counted: 100 + 200 + 300 for levels 1 to 3.
    EXPECT_EQ(PlayerExperience::ExpBetweenLevels(1, 4), 600);
    owner->level(3);
    items->AddItem(Exp, 260);  // not enough for level 4 (300)
    // 260 of 300 is about 87 percent, past the third quarter and short of the fourth. That leaves
    // 40 to gather, and a level already passed needs 0.
    EXPECT_EQ(PlayerExperienceHelper::LevelQuater(*owner), 3);
    EXPECT_EQ(PlayerExperienceHelper::ExpNeedToLevel(*owner), 40);
    EXPECT_EQ(PlayerExperienceHelper::ExpNeedToLevel(*owner, 2), 0);
    // Rewards never hand out experience.
    for (int32_t level = 1; level <= 50; ++level) {
        for (const auto& reward : PlayerExperience::RewardsAtLevel(level)) EXPECT_NE(reward.id(), Exp) << level;
    }
}

TEST_F(PlayerExperienceTest, ALevelConditionUnlocksWhenItsPlayerGetsThere) {
    UnlockConditionLevel condition;
    condition.RequiredLevel = 3;
    int unlocked = 0;
    condition.OnUnlocked.Add(Engine::Key("t"), [&] { ++unlocked; });
    // Returns whether the condition is already met; the player is at level 1 and 3 is required.
    EXPECT_FALSE(condition.Init(owner));
    std::vector<std::string> shown;
    Messages::OnMessageShowRequested.Add(Engine::Key("t"),
                                         [&](const std::string& text, float) { shown.push_back(text); });
    // Passing true also shows the player why it is locked. The later call without it adds no
    // message.
    EXPECT_FALSE(condition.IsUnlocked(true));
    owner->level(2);
    EXPECT_EQ(unlocked, 0);
    owner->level(3);
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(condition.IsUnlocked());
    UnlockConditionLevel far;
    // Beyond the maximum level of 50, so the message is "coming_soon" and not a level that can't
    // be reached.
    far.RequiredLevel = 1000;
    far.Init(owner);
    EXPECT_FALSE(far.IsUnlocked(true));
    // The handler refers to the local list of texts, while the event is static.
    Messages::OnMessageShowRequested.RemoveAll(Engine::Key("t"));
    EXPECT_EQ(shown, (std::vector<std::string>{Language::Get("level_needed", {"3"}), Language::Get("coming_soon")}));
    UnlockConditionList list;
    list.conditions = {std::make_shared<UnlockConditionLevel>(), std::make_shared<UnlockConditionLevel>()};
    dynamic_cast<UnlockConditionLevel&>(*list.conditions[0]).RequiredLevel = 0;
    dynamic_cast<UnlockConditionLevel&>(*list.conditions[1]).RequiredLevel = 7;
    // The level for the whole list is that of its strictest condition, 7 against 0.
    EXPECT_EQ(ExUnlockConditionLevel::GetUnlockLevel(&list), 7);
}

}  // namespace
}  // namespace Dravik
