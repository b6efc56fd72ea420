/*
 * Checks what the shop component answers about buying a building: which pack applies, what it
 * costs and why a purchase is refused. The answer depends on the player's level, the buildings in
 * the current registry, those in storage, and a static event whose handlers can veto it. CanBuy
 * works from the state at the time of the call, so a test changes one input and asks again.
 */
#include <gtest/gtest.h>

#include "../items/PlayerItemsFixture.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/PlayerEntities.h"
#include "entities/shop/ComponentShop.h"

namespace Dravik {
namespace {

using Shop = ComponentShopData;

class ShopTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        registry = PlayerEntities::Current();
        ASSERT_NE(registry, nullptr);
        house.ID(1);
        well.ID(2);
        for (EntityData* definition : {&house, &well}) definition->SerializedBahaviour = std::make_shared<EntityBase>();
        shop.Data(&house);
    }
    // The price grows with the level: Pack(5, 2) costs 50 coins and allows two buildings.
    static EntityBuildData Pack(int32_t level, int32_t limit) {
        EntityBuildData pack;
        pack.level = level;
        pack.maxSelfCount = limit;
        pack.Item = Item(Coins, 10 * level);
        return pack;
    }
    void Own(EntityData& definition, int count) {
        for (int i = 0; i < count; ++i) EntityBase::Create(&definition, {}, *registry);
    }

    PlayerEntities* registry = nullptr;
    EntityData house, well;
    Shop shop;
};

TEST_F(ShopTest, WhyAPurchaseIsRefused) {
    EXPECT_EQ(shop.CanBuy().Type, Shop::FailNotBuyable);
    EXPECT_EQ(shop.CanBuy().Message, "FailNotBuyable");
    EXPECT_EQ(shop.GetPrice().Count(), 0);

    shop.shopPacks = {Pack(1, 1), Pack(5, 2)};
    Own(house, 1);
    owner->level(3);
    const Shop::CanBuyInfo refused = shop.CanBuy();
    // One house fills the first pack's limit of 1, and the second pack needs level 5 while the
    // player has 3. Both flags are set, but the message names only the level.
    EXPECT_EQ(refused.Type, Shop::FailInsufficientLevel | Shop::FailLimitReached);
    EXPECT_EQ(refused.Message, "FailInsufficientLevel");
    owner->level(5);
    EXPECT_EQ(shop.CanBuy().Type, Shop::Success);
    EXPECT_EQ(shop.GetPrice().Count(), 50);
    EXPECT_EQ(shop.SellPrice().Count(), 10);  // the pack for one building fewer

    Shop::OnCanBuy.Add(host, [](EntityData*, bool& allowed, std::string& message) {
        allowed = false;
        message = "Finish the bridge first";
    });
    EXPECT_EQ(shop.CanBuy().Type, Shop::FailCustom);
    EXPECT_EQ(shop.CanBuy().Message, "Finish the bridge first");
    // The event is static, so a handler left in place would go on refusing in the checks below.
    Shop::OnCanBuy.RemoveAll(Engine::Key(host));

    shop.shopPacks[1].Parent = &well;
    shop.shopPacks[1].minParentCount = 2;
    Own(well, 1);
    // The pack now asks for two wells and only one stands.
    EXPECT_EQ(shop.CanBuy().Type, Shop::FailNeedParent);

    registry->AddEntityInStorage(&house, true);
    EXPECT_EQ(shop.CanBuy().Type, Shop::Success);  // a stored building can always be placed
}

TEST_F(ShopTest, ALimitOfZeroMeansNoLimit) {
    shop.shopPacks = {Pack(1, 0)};
    owner->level(1);
    Own(house, 3);
    // A limit of 1 would be used up by these three houses; with 0 the same pack stays both the
    // current and the last one.
    EXPECT_EQ(shop.GetPack(), &shop.shopPacks[0]);
    EXPECT_EQ(shop.GetPackLast(), &shop.shopPacks[0]);
    EXPECT_EQ(shop.CanBuy().Type, Shop::Success);
    EXPECT_EQ(shop.shopPacks[0].ToString(), "Shop Pack (Level 1, Infinite) 10 coins per unit");
}

TEST_F(ShopTest, TheNewsReportStartsEmpty) {
    NewsReport::CurrentReport().NewEntities.push_back(&house);
    EXPECT_TRUE(NewsReport::CurrentReport().NewEntities.empty());  // nothing is kept before the first load
}

}  // namespace
}  // namespace Dravik
