/*
 * Checks that a bonus turned on or off reaches a renewable item's maximum, and that this takes a
 * frame: `UpdateRenewableItems` leaves the old value in place until the frames after it have run.
 * The fixture answers the manager's static `bonusActivity` callback from its `boosted` flag, so
 * the test flips the flag, calls the manager, runs frames and then reads the item.
 */
#include "items/renewable/RenewableItemManager.h"

#include "PlayerItemsFixture.h"

namespace Dravik {
namespace {

/// Energy whose maximum grows by 20 while the bonus "energy_boost" is active.
class RenewableBonusTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void BeforePlayer() override {
        RenewableItemManager::bonusActivity = [this](const std::string& bonus) -> std::optional<bool> {
            if (bonus != "energy_boost") return std::nullopt;
            return boosted;
        };
        manager = scene->CreateRoot("Economy")->AddComponent<RenewableItemManager>();
        manager->renewableBonus = "energy_boost";
        auto energy = std::make_shared<RenewableItem>();
        energy->item = Energy;
        energy->maxCount.SetFormula("100 + 20 * B");
        energy->startCount.SetFormula("100");
        energy->cooldown.SetFormula("120");
        manager->items = {energy};
    }
    void TearDown() override {
        // The callback is static and holds this fixture's address, so it must be gone before the
        // fixture is.
        RenewableItemManager::bonusActivity = nullptr;
        PlayerItemsFixture::TearDown();
    }
    RenewableItemBase& Info() { return *RenewableItemBase::GetItemInfo(Energy); }

    RenewableItemManager* manager = nullptr;
    bool boosted = false;
};

TEST_F(RenewableBonusTest, ABundleChangeEvaluatesTheMaximumAgainAtTheNextFrame) {
    EXPECT_EQ(Info().MaxCount(), 100);
    EXPECT_FALSE(Info().IsTimerActive());
    boosted = true;
    manager->UpdateRenewableItems();
    EXPECT_EQ(Info().MaxCount(), 100);
    Frames(2);
    // B now counts as 1: 100 + 20 * 1 = 120. The 100 units held no longer fill the item, so its
    // timer starts.
    EXPECT_EQ(Info().MaxCount(), 120);
    EXPECT_TRUE(Info().IsTimerActive());
    // The level comes first and the bonus once, however often the bundles change.
    manager->UpdateRenewableItems();
    const Expression::Arguments arguments = manager->CollectArguments();
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0].Key, "L");
    EXPECT_EQ(arguments[1].Key, "B");
    boosted = false;
    manager->UpdateRenewableItems();
    Frames(2);
    EXPECT_EQ(Info().MaxCount(), 100);
    EXPECT_FALSE(Info().IsTimerActive());
}

}  // namespace
}  // namespace Dravik
