/*
 * Runs the shipped entity table against the real components: the bakery's job queue is taken from
 * order to claimed goods, and each definition is checked for a title and a loadable prefab. Time
 * passes only through the test clock and the queue's own second tick, which Pass moves together.
 */
#include <gtest/gtest.h>

#include "../items/PlayerItemsFixture.h"
#include "core/clock/Clocks.h"
#include "engine/assets/Assets.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "entities/production/ComponentJobQueue.h"

namespace Dravik {
namespace {

using ItemsTesting::PlayerItemsFixture;

// The town's own entity table, as the game ships it.
class TownEntitiesTest : public PlayerItemsFixture {
protected:
    static constexpr int32_t Bread = 10, Croissant = 11;

    void SetUp() override {
        PlayerItemsFixture::SetUp();
        registry = scene->CreateRoot("Town")->AddComponent<PlayerEntities>();
        table = EntityDatabase::Instance();
        ASSERT_NE(table, nullptr);
    }
    void TearDown() override {
        // The registry hangs under the base fixture's scene, so it is unloaded before the base
        // teardown. It is still null if SetUp was cut short before assigning it.
        if (registry) registry->Unload();
        PlayerItemsFixture::TearDown();
    }
    // The clock moves first, so that the single tick at the end sees all the time that has passed.
    void Pass(double seconds, ComponentJobQueueData& queue) {
        clock.Skip(seconds);
        Frame();
        queue.UpdateSecond(1);
    }
    const ItemData* Data(int32_t id) const { return (*ItemDatabase::Instance())[id]; }

    PlayerEntities* registry = nullptr;
    EntityDatabase* table = nullptr;
};

TEST_F(TownEntitiesTest, TheBakeryBakesBreadAndCroissantsOneAfterTheOther) {
    EntityData* bakery = (*table)["bakery"];
    ASSERT_NE(bakery, nullptr);
    auto entity = EntityBase::Create(bakery, {}, *registry);
    auto* queue = entity->GetData<ComponentJobQueueData>();
    ASSERT_NE(queue, nullptr);
    ASSERT_EQ(queue->RecipeList.size(), 2u);

    ASSERT_NE(queue->AddJob(Data(Bread)), nullptr);
    ASSERT_NE(queue->AddJob(Data(Croissant)), nullptr);
    EXPECT_EQ(queue->AddJob(Data(Wood)), nullptr);  // not something a bakery bakes
    EXPECT_EQ(errors.back(), "Failed to add task: receipe for item \"wood\" not found for entity bakery");
    errors.clear();

    Pass(61, *queue);
    // After 61 seconds the bread is done and waits as a drop, while the second job has only begun;
    // 180 more seconds finish it.
    ASSERT_EQ(queue->GetDrop().size(), 1u);
    EXPECT_TRUE(queue->GotJob());  // the croissants are in the oven
    Pass(180, *queue);
    EXPECT_FALSE(queue->GotJob());
    const double bread = items->ItemCount(Bread), croissants = items->ItemCount(Croissant);
    EXPECT_TRUE(queue->ClaimDropAll(true, nullptr, ProcessMethod::Reject));
    EXPECT_EQ(items->ItemCount(Bread), bread + 1);
    EXPECT_EQ(items->ItemCount(Croissant), croissants + 1);
}

TEST_F(TownEntitiesTest, EveryEntityHasAViewAndAName) {
    // An empty table would let the loop pass without checking anything.
    ASSERT_FALSE(table->TypedEntries().empty());
    for (EntityData* definition : table->TypedEntries()) {
        SCOPED_TRACE(definition->Name());
        EXPECT_FALSE(definition->Title.empty());
        EXPECT_NO_THROW(Engine::Assets::Main().Prefab(definition->prefab));
    }
}

}  // namespace
}  // namespace Dravik
