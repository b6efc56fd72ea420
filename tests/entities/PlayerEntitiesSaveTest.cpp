#include "EntitiesFixture.h"

namespace Dravik::EntitiesTesting {
namespace {

class PlayerEntitiesSaveTest : public EntitiesFixture {
protected:
    static constexpr uint16_t Inn = 3, Hidden = 5, Late = 7;  // packed scene default ids (bit 0 set)

    void SetUp() override {
        EntitiesFixture::SetUp();
        EntitiesData scene(false);
        scene.entities.push_back({Inn, &Definition(4), "", {1, 0, 1}, {}, false, {Hidden}, 0});
        scene.entities.push_back({Hidden, &Definition(3), "", {2, 0, 2}, {}, false, {}, Inn});
        EntityDefaultCache late{Late, &Definition(3), "", {3, 0, 3}, {}, false, {}, 0};
        late.OnlyFromVersion = GameVersion(99, 0);
        scene.entities.push_back(late);
        registry->Defaults(scene);
    }
    std::vector<uint16_t> Ids() const {
        std::vector<uint16_t> ids;
        for (const EntityBase* entity : registry->GetEntities()) ids.push_back(entity->PackedID());
        return ids;
    }
};

TEST_F(PlayerEntitiesSaveTest, ANewProfilePlacesEveryDefaultWithoutAParent) {
    registry->DeserializeScene(nullptr);
    registry->Deserialize(nullptr);
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{Inn, Late}));
    EXPECT_EQ(registry->GetEntityByID(Inn)->Defaults()->ID, Inn);
    EXPECT_EQ(registry->Serialize()->ToJson(), R"({"stlist":[],"v":5})");
}

TEST_F(PlayerEntitiesSaveTest, TheSceneSectionRoundTrips) {
    registry->DeserializeScene(nullptr);
    auto bakery = EntityBase::Create(&Definition(1), {5, 0, 5}, *registry);
    bakery->GetData<TickData>()->saved = 4;
    bakery->StateChange(EntityState::PRODUCE);
    auto visitor = EntityBase::Create(&Definition(2), {}, *registry);
    visitor->IsTemporary(true);
    registry->GetEntityByID(Inn)->Destroy(false, true);  // reveals the hidden default
    registry->AddEntityInStorage(&Definition(2), true);

    const JsonObject scene = *registry->SerializeScene();
    EXPECT_EQ(scene.ToJson(),
              R"({"max":12,"list":[{"eId":7},{"eId":20,"sId":1,"st":4,"cm":{"TICK":{"n":4}}},{"eId":5}],)"
              R"("rem":[3],"fid":[11],"v":5})");
    const JsonObject global = *registry->Serialize();

    registry->Unload();
    registry->DeserializeScene(&scene);
    registry->Deserialize(&global);
    // Late was saved as it stood, then dropped: the save's game is older than the default.
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{Hidden, 20}));
    EntityBase* loaded = registry->GetEntityByID(20);
    EXPECT_EQ(loaded->GetData<TickData>()->saved, 4);
    EXPECT_EQ(loaded->CurrentEntityState(), EntityState::PRODUCE);
    EXPECT_EQ(registry->StorageCount(), 1u);
    // The temporary entity's id is free again.
    EXPECT_EQ(EntityBase::Create(&Definition(2), {}, *registry)->PackedID(), 22);
}

TEST_F(PlayerEntitiesSaveTest, OldSectionsAreRepaired) {
    // Version 1 (no "v"): a duplicate removal is skipped, and a saved entity's id leaves the free list.
    const auto scene = *JsonObject::FromJson(
        R"({"max":13,"rem":[3,3],"fid":[11,12],"list":[{"eId":22,"sId":1},{"eId":22,"sId":1,"st":3},{"eId":99,"sId":77}]})");
    registry->DeserializeScene(&scene);
    EXPECT_EQ(registry->RemovedScene(), (std::vector<uint16_t>{Inn, Late}));  // an older game never gets Late
    EXPECT_EQ(registry->FreeIDs(), std::vector<uint16_t>{12});
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{Hidden, 22}));  // one entity for the two records; the unknown is dropped
    EXPECT_EQ(registry->GetEntityByID(22)->CurrentEntityState(), EntityState::IDLE);
}

TEST_F(PlayerEntitiesSaveTest, AnOldSingleSectionBelongsToTheMainScene) {
    const auto old = *JsonObject::FromJson(R"({"max":11,"list":[{"eId":20,"sId":2}],"v":5})");
    registry->DeserializeCompatibility(&old, nullptr, false, PlayerStoredBase::SerializationSystem::LegacySingleScene);
    EXPECT_EQ(registry->GetEntityByID(20), nullptr);
    registry->Unload();
    registry->DeserializeCompatibility(&old, nullptr, true, PlayerStoredBase::SerializationSystem::LegacySingleScene);
    EXPECT_NE(registry->GetEntityByID(20), nullptr);
}

}  // namespace
}  // namespace Dravik::EntitiesTesting
