/*
 * Checks that a board's view is offered as a place for an item once the inn exists, and just for
 * an item its elements use. The fixture installs the lookup and gives the owner an entity
 * registry; the test asks before the inn's view is made and again after it, with one item the
 * board uses and one it does not.
 */
#include <gtest/gtest.h>

#include "../../items/PlayerItemsFixture.h"
#include "board/model/BoardItemSource.h"
#include "board/model/MergeContext.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/views/EntityView.h"
#include "items/values/Item.h"
#include "windows/sources/ExItems.h"

namespace Dravik {
namespace {

// The shipped tables and the player's inn, whose board works with garden elements but not with bread.
class BoardItemSourceTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        BoardItemSource::Install();
        registry = owner->AddComponent<PlayerEntities>(true);
    }
    void TearDown() override {
        // The hook is static, so left set it would carry over into later tests. It is cleared
        // first, before the registry is unloaded.
        ExItems::BoardShowing = nullptr;
        registry->Unload();
        PlayerItemsFixture::TearDown();
    }
    PlayerEntities* registry = nullptr;
};

TEST_F(BoardItemSourceTest, TheBoardIsAPlaceOfTheElementsItUses) {
    const ItemData& sprout = *Item::Get(100);
    const ItemData& bread = *Item::Get(10);
    EXPECT_EQ(ExItems::BoardShowing(sprout), nullptr);

    auto inn = EntityBase::Create((*EntityDatabase::Instance())["inn"], {}, *registry);
    ASSERT_NE(dynamic_cast<MergeContext*>(inn.get()), nullptr);
    ASSERT_NE(inn->ViewObjectCreate(), nullptr);
    EXPECT_EQ(ExItems::BoardShowing(sprout), inn->ViewObject());
    EXPECT_EQ(ExItems::BoardShowing(bread), nullptr);
}

}  // namespace
}  // namespace Dravik
