// The features that hand out orders as places an item comes from.
#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/custom/CustomComponent.h"
#include "tasks/orders/OrderItemSource.h"
#include "tasks/orders/TaskGroup.h"
#include "windows/sources/ExItems.h"

namespace Dravik {
namespace {

// A component that hands out orders of one generator.
class OrderDesk : public CustomComponent, public ITaskUser {
public:
    explicit OrderDesk(TaskData* generator) : generator(generator) {}
    TaskData* GetTaskGenerator() override { return generator; }
    std::vector<QuestPtr> GetTasks() override { return {}; }
    TaskData* generator;
};

class OrderItemSourceTest : public TasksTesting::OrdersFixture {
protected:
    void SetUp() override {
        OrdersFixture::SetUp();
        OrderItemSource::Install();
        registry = owner->AddComponent<PlayerEntities>(true);
    }
    void TearDown() override {
        ExItems::OrderGivers = nullptr;
        registry->Unload();
        OrdersFixture::TearDown();
    }
    PlayerEntities* registry = nullptr;
};

TEST_F(OrderItemSourceTest, AnEntityThatHandsOutOrdersPayingTheItemIsAPlaceOfIt) {
    const ItemData& energy = *Item::Get(Energy);
    const ItemData& coins = *Item::Get(Coins);
    auto inn = EntityBase::Create((*EntityDatabase::Instance())["inn"], {}, *registry);
    ASSERT_NE(inn, nullptr);
    EXPECT_TRUE(ExItems::OrderGivers(energy).empty());

    inn->Components().push_back(std::make_shared<OrderDesk>(&Generator("trader")));
    // The trader's coins are a currency of its category, and it pays no item of a list or a hand-made order.
    EXPECT_TRUE(ExItems::OrderGivers(energy).empty());
    EXPECT_TRUE(ExItems::OrderGivers(coins).empty());
    inn->Components().push_back(std::make_shared<OrderDesk>(&Generator("delivery_pot")));
    // Energy is on the delivery pot's reward list, coins only on its hand-made orders.
    EXPECT_EQ(ExItems::OrderGivers(energy), std::vector<EntityBase*>{inn.get()});
    EXPECT_EQ(ExItems::OrderGivers(coins), std::vector<EntityBase*>{inn.get()});
    EXPECT_TRUE(ExItems::OrderGivers(*Item::Get(161)).empty());
}

}  // namespace
}  // namespace Dravik
