/*
 * Tests the live side of an entity registry: handing out and recycling ids, starting entities some
 * frames after their creation, and placing the defaults that a destroyed one was hiding.
 * EntityBase::Create enters an entity in the registry passed to it and Destroy takes it out, so
 * the tests drive the registry mainly through these two. They hold shared pointers, so an entity
 * can still be inspected after its destruction.
 */
#include "EntitiesFixture.h"

namespace Dravik::EntitiesTesting {
namespace {

using PlayerEntitiesTest = EntitiesFixture;

TEST_F(PlayerEntitiesTest, HandsOutIdsAndReusesFreedOnes) {
    EntityData& definition = Definition(1);
    std::vector<std::shared_ptr<EntityBase>> made;
    for (int i = 0; i < 3; ++i) made.push_back(EntityBase::Create(&definition, {}, *registry));
    // Raw ids start at 10 here and pack to twice their value, so the three entities get 20, 22 and
    // 24.
    EXPECT_EQ(made[0]->PackedID(), 20);
    EXPECT_EQ(made[2]->PackedID(), 24);
    made[1]->Destroy(false, true);
    EXPECT_EQ(registry->FreeIDs(), std::vector<uint16_t>{11});
    EXPECT_EQ(EntityBase::Create(&definition, {}, *registry)->PackedID(), 22);
    // Numbers follow the ids, not the order of creation: 24 is third after 20 and 22, although the
    // present 22 was made last.
    EXPECT_EQ(registry->GetEntityNo(*made[2]), 3);
    EXPECT_EQ(registry->GetEntityNo(*made[0]), 1);
    EXPECT_TRUE(registry->GetEntities(&Definition(5)).empty());

    auto placed = EntityBase::Create(&definition, {}, *registry, EntityID::GetValue(5, true, false));
    placed->Destroy(false, true);
    // Raw id 5 with the default bit packs to 11. This list holds packed ids, so it is not the raw
    // 11 of the free list above.
    EXPECT_EQ(registry->RemovedScene(), std::vector<uint16_t>{11});

    registry->Unload();
    EXPECT_TRUE(registry->GetEntities().empty());
    // Unloading does not turn the counter back: raw 10 to 12 were used, so 13 is next.
    EXPECT_EQ(registry->MaxID(), 13);
}

TEST_F(PlayerEntitiesTest, EntitiesStartTheFrameAfterTheirCreationUnlessDestroyed) {
    EntityData& definition = Definition(1);
    // Set before Create, because the casts below rely on the entities being made from this
    // behaviour.
    definition.SerializedBahaviour = std::make_shared<CountingEntity>();
    auto first = std::static_pointer_cast<CountingEntity>(EntityBase::Create(&definition, {}, *registry));
    auto gone = std::static_pointer_cast<CountingEntity>(EntityBase::Create(&definition, {}, *registry));
    gone->Destroy(false, true);
    Frame();
    EXPECT_EQ(first->starts, 0);
    Frames(2);
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(gone->starts, 0);
    // A second registry's entities are started by its own routine while the first one's runs.
    auto* other = scene->CreateRoot("Friend")->AddComponent<PlayerEntities>();
    auto mine = std::static_pointer_cast<CountingEntity>(EntityBase::Create(&definition, {}, *registry));
    auto theirs = std::static_pointer_cast<CountingEntity>(EntityBase::Create(&definition, {}, *other));
    Frames(3);
    EXPECT_EQ(mine->starts, 1);
    EXPECT_EQ(theirs->starts, 1);
    other->Unload();
}

TEST_F(PlayerEntitiesTest, ADestroyedDefaultRevealsTheOnesItHidesInItsOwnTownOnly) {
    EntityData& definition = Definition(1);
    const uint16_t owner = EntityID::GetValue(1, true, false);
    const uint16_t hidden = EntityID::GetValue(2, true, false);
    EntitiesData defaults(false);
    defaults.entities.push_back({owner, &definition, "", {}, {}, false, {hidden}, 0});
    defaults.entities.push_back({hidden, &definition, "", {4, 0, 4}, {}, false, {}, owner});
    registry->Defaults(defaults);

    // A friend's town with the same designer data: its destruction is not ours to answer.
    auto* friendRegistry = scene->CreateRoot("Friend")->AddComponent<PlayerEntities>();
    friendRegistry->Defaults(defaults);
    auto theirs = EntityBase::Create(&definition, {}, *friendRegistry, owner);
    theirs->Destroy(false, true);
    // Both towns use the same packed ids, so only the registry an entity belongs to tells them
    // apart.
    EXPECT_EQ(registry->GetEntityByID(hidden), nullptr);
    EXPECT_NE(friendRegistry->GetEntityByID(hidden), nullptr);
    friendRegistry->Unload();

    auto ours = EntityBase::Create(&definition, {}, *registry, owner);
    ours->Destroy(true, true);  // clearing reveals nothing
    EXPECT_EQ(registry->GetEntityByID(hidden), nullptr);
    ours = EntityBase::Create(&definition, {}, *registry, owner);
    ours->Destroy(false, true);
    ASSERT_NE(registry->GetEntityByID(hidden), nullptr);
    EXPECT_EQ(registry->GetEntityByID(hidden)->Position(), Engine::Vec3(4, 0, 4));
}

}  // namespace
}  // namespace Dravik::EntitiesTesting
