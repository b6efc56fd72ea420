/*
 * Checks an entity without a view: what its record holds, what loading restores, how an override
 * of its definition is announced, and that it is destroyed once. The tests create entities
 * straight in the fixture's registry and compare exact JSON, so they also pin the packed ids and
 * the order of the keys.
 */
#include "EntitiesFixture.h"

namespace Dravik::EntitiesTesting {
namespace {

using EntityBaseTest = EntitiesFixture;

TEST_F(EntityBaseTest, TheRecordLeavesOutDefaultsAndKeepsComponentState) {
    EntityData& definition = Definition(3);
    auto entity = EntityBase::Create(&definition, {}, *registry);
    // The packed id 20 is local id 10 shifted one bit left, with both flags clear.
    EXPECT_EQ(entity->Serialize().ToJson(), R"({"eId":20,"sId":3})");

    entity->GetData<TickData>()->saved = 4;
    entity->StateChange(EntityState::PRODUCE);
    EntityData& other = Definition(4);
    entity->EntityData(&other);  // an override is not saved
    EXPECT_EQ(entity->Serialize().ToJson(), R"({"eId":20,"sId":3,"st":4,"cm":{"TICK":{"n":4}}})");

    auto placed = EntityBase::Create(&definition, {}, *registry, EntityID::GetValue(5, true, false));
    // A default entity packs as 5 * 2 + 1 = 11, and its record carries no definition id.
    EXPECT_EQ(placed->Serialize().ToJson(), R"({"eId":11})");
}

TEST_F(EntityBaseTest, LoadingRestoresComponentsAndAlwaysTellsTheState) {
    EntityData& definition = Definition(3);
    auto entity = EntityBase::Create(&definition, {}, *registry);
    int raised = 0;
    entity->OnStateChangedEvent.Add(host, [&](EntityBase*, EntityState) { ++raised; });
    // The record has no state and names a component the entity lacks; the first loads as NONE, the
    // second is passed over.
    entity->Deserialize(*Engine::JsonObject::FromJson(R"({"eId":20,"cm":{"TICK":{"n":9},"GONE":{"x":1}}})"));
    EXPECT_EQ(entity->GetData<TickData>()->saved, 9);
    EXPECT_EQ(entity->CurrentEntityState(), EntityState::NONE);
    entity->StateChange(EntityState::NONE);
    // One call comes from loading and one from StateChange, though the state was NONE throughout.
    EXPECT_EQ(raised, 2);  // the unchanged state runs every step
    EXPECT_EQ(entity->GetData<TickData>()->states.size(), 2u);
}

TEST_F(EntityBaseTest, OverrideChangesAreAnnouncedOnceAndMoveTheEntityBetweenLists) {
    EntityData& a = Definition(1);
    EntityData& b = Definition(2);
    auto entity = EntityBase::Create(&a, {}, *registry);
    int raised = 0;
    EntityBase::OnEntityDataChanged.Add(host, [&](EntityBase*, EntityData*, EntityData*) { ++raised; });
    entity->EntityData(&b);
    entity->EntityData(&b);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(registry->GetEntity(&b), entity.get());
    EXPECT_TRUE(registry->GetEntities(&a).empty());
    entity->EntityData(&a);  // back to the definition it was made from: no override
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(entity->EntityData(), &a);
    EXPECT_EQ(registry->GetEntity(&a), entity.get());
    // The event is static and the handler refers to a local counter, so it must go before the test
    // returns.
    EntityBase::OnEntityDataChanged.RemoveAll(Engine::Key(host));
}

TEST_F(EntityBaseTest, DestroyRunsOnce) {
    auto entity = EntityBase::Create(&Definition(1), {}, *registry);
    int raised = 0;
    entity->OnThisEntityDestroy.Add(host, [&](bool) { ++raised; });
    entity->Destroy(false, true);
    entity->Destroy(false, true);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(entity->IsDestroyed());
    EXPECT_EQ(registry->GetEntityByID(20), nullptr);
}

}  // namespace
}  // namespace Dravik::EntitiesTesting
