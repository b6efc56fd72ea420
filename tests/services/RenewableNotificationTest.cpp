#include "services/notifications/RenewableItemWithNotification.h"

#include "../items/PlayerItemsFixture.h"
#include "core/clock/Clocks.h"
#include "items/renewable/RenewableItemManager.h"

namespace Dravik {
namespace {

std::vector<PushNotifications::Message> Collect() {
    std::vector<PushNotifications::Message> planned;
    PushNotifications::GetNotifications.Raise(planned);
    return planned;
}

/// Energy that announces when it is full again, and candy that regenerates without a notification.
class RenewableNotificationTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void BeforePlayer() override {
        auto* manager = scene->CreateRoot("Economy")->AddComponent<RenewableItemManager>();
        auto energy = std::make_shared<RenewableItemWithNotification>();
        energy->item = Energy;
        energy->maxCount.SetFormula("100");
        energy->startCount.SetFormula("100");
        energy->cooldown.SetFormula("120");
        energy->notificationTag = "energy_full";
        energy->isCritical = false;
        auto candy = std::make_shared<RenewableItemWithNotification>();
        candy->item = Candy;
        candy->notificationTag = " ";
        manager->items = {energy, candy};
    }
};

TEST_F(RenewableNotificationTest, TheItemOffersItsFullMomentWhileItRefills) {
    EXPECT_TRUE(Collect().empty());
    ASSERT_TRUE(items->RemoveItem(Energy, 10));
    ASSERT_TRUE(items->RemoveItem(Candy, 1));
    RunFor(30.5);
    const auto planned = Collect();
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].Key, "rni");
    EXPECT_EQ(planned[0].MessageTag, "energy_full");
    EXPECT_FALSE(planned[0].Critical);
    // Ten units of 120 s from the start of the running period, 30 s of which have passed.
    EXPECT_EQ(planned[0].TimeLeft, 10 * 120 - 30);
    // An unloaded player has nothing to announce.
    RenewableItemManager::Instance()->DeactivateAll(owner);
    EXPECT_TRUE(Collect().empty());
}

}  // namespace
}  // namespace Dravik
