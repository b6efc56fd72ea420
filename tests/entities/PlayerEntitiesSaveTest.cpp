/*
 * Exercises how an entity registry is filled and written out: from nothing for a new profile, from
 * a scene section plus a global one, and from older section layouts. The scene section carries the
 * entities standing in the town, the removed defaults, the free ids and the id counter, while
 * stored buildings go through the global section. A full round trip serializes both, unloads the
 * registry, then reads the scene section before the global one. The second fixture takes its
 * defaults from a SceneData component instead of handing them over through Defaults().
 */
#include "EntitiesFixture.h"
#include "core/scene/SceneData.h"

namespace Dravik::EntitiesTesting {
namespace {

// Gives the registry three defaults before each test: Inn stands in the open, Hidden waits until
// Inn is gone, and Late depends on the game version of the save.
class PlayerEntitiesSaveTest : public EntitiesFixture {
protected:
    // A packed id is twice the raw id, plus one for a default, so raw 1, 2 and 3 become 3, 5 and
    // 7. Entities placed later have even ids: raw 10 becomes 20.
    static constexpr uint16_t Inn = 3, Hidden = 5, Late = 7;  // packed scene default ids (bit 0 set)

    void SetUp() override {
        EntitiesFixture::SetUp();
        EntitiesData scene(false);
        // The braced list names the defaults this one hides, and the last value is the default it
        // is hidden by, 0 for none. The two records mirror each other: Inn lists 5, Hidden points
        // back to 3.
        scene.entities.push_back({Inn, &Definition(4), "", {1, 0, 1}, {}, false, {Hidden}, 0});
        scene.entities.push_back({Hidden, &Definition(3), "", {2, 0, 2}, {}, false, {}, Inn});
        EntityDefaultCache late{Late, &Definition(3), "", {3, 0, 3}, {}, false, {}, 0};
        // A profile without a save still gets this default, but a save from a game older than 99.0
        // loses it on loading.
        late.OnlyFromVersion = GameVersion(99, 0);
        scene.entities.push_back(late);
        registry->Defaults(scene);
    }
    // Keeps the registry's own order, so the comparisons check the sequence as well as the
    // content.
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
    // Defaults are written by id alone. Hidden comes last because it was placed only when Inn
    // went. The temporary visitor has no record, but its raw id 11 is written as free, and the
    // counter stands at 12, the next unused raw id.
    EXPECT_EQ(scene.ToJson(),
              R"({"max":12,"list":[{"eId":7},{"eId":20,"sId":1,"st":4,"cm":{"TICK":{"n":4}}},{"eId":5}],)"
              R"("rem":[3],"fid":[11],"v":5})");
    const JsonObject global = *registry->Serialize();

    // Both sections are copied out before this, because unloading empties the registry they are
    // made from.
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
    // Packed id 22 is raw 11, so loading that entity takes 11 off the free list and leaves 12.
    EXPECT_EQ(registry->FreeIDs(), std::vector<uint16_t>{12});
    // No record lists Hidden; it is placed because its parent Inn is among the removed defaults.
    EXPECT_EQ(Ids(), (std::vector<uint16_t>{Hidden, 22}));  // one entity for the two records; the unknown is dropped
    EXPECT_EQ(registry->GetEntityByID(22)->CurrentEntityState(), EntityState::IDLE);
}

TEST_F(PlayerEntitiesSaveTest, AnOldSingleSectionBelongsToTheMainScene) {
    const auto old = *JsonObject::FromJson(R"({"max":11,"list":[{"eId":20,"sId":2}],"v":5})");
    // The third argument tells whether the main scene is being read: with false the old section's
    // entity 20 is left out, with true it loads.
    registry->DeserializeCompatibility(&old, nullptr, false, PlayerStoredBase::SerializationSystem::LegacySingleScene);
    EXPECT_EQ(registry->GetEntityByID(20), nullptr);
    registry->Unload();
    registry->DeserializeCompatibility(&old, nullptr, true, PlayerStoredBase::SerializationSystem::LegacySingleScene);
    EXPECT_NE(registry->GetEntityByID(20), nullptr);
}

/// A registry whose defaults come from the main scene's data, as the town's do.
class SceneDefaultsTest : public EntitiesFixture {
protected:
    void TearDown() override {
        EntitiesFixture::TearDown();
        SceneData::ResetStatics();
    }
    void PlaceSceneData(std::string_view json) {
        SceneData::ResetStatics();
        // The records are assigned after the component is added, so a test calls this before it
        // first asks for defaults.
        auto* data = scene->CreateRoot("Town data")->AddComponent<SceneData>();
        data->key = "town";
        data->serializedData = *JsonObject::FromJson(json);
    }
};

TEST_F(SceneDefaultsTest, ANewProfileGetsWhatTheMainScenePlacedAndASaveKeepsWhereThePlayerMovedIt) {
    PlaceSceneData(R"({"en": {"entities": [
        {"ID": 3, "Entity": "inn", "Position": [1, 0, 1]},
        {"ID": 5, "Entity": "well", "Position": [4, 0, 2], "IsFlipped": true}]}})");
    EXPECT_TRUE(PlayerEntities::GotDefaults());
    registry->DeserializeScene(nullptr);
    ASSERT_NE(registry->GetEntityByID(3), nullptr);
    EXPECT_EQ(registry->GetEntityByID(3)->EntityData(), &Definition(4));
    EXPECT_EQ(registry->GetEntityByID(5)->ViewObjectPosition(), Engine::Vec3(4, 0, 2));
    EXPECT_TRUE(registry->GetDefaults(5)->IsFlipped);
    EXPECT_EQ(registry->GetEntities().size(), 2u);

    // Loading the scene's section again places each default once, where the record puts it.
    registry->GetEntityByID(5)->Destroy(false, true);
    // Default 5 goes into the saved removal list, which keeps the scene data from placing it again
    // on loading. Only default 3 is left.
    const JsonObject saved = *registry->SerializeScene();
    registry->Unload();
    registry->DeserializeScene(&saved);
    EXPECT_EQ(registry->GetEntities().size(), 1u);
    EXPECT_EQ(registry->GetEntityByID(5), nullptr);
    EXPECT_EQ(registry->RemovedScene(), std::vector<uint16_t>{5});
}

TEST_F(SceneDefaultsTest, ABrokenRecordNamesTheSceneAndPlacesNothing) {
    PlaceSceneData(R"({"en": {"entities": [{"ID": 3, "Entity": "castle", "Position": [1, 0, 1]}]}})");
    registry->DeserializeScene(nullptr);
    EXPECT_TRUE(registry->GetEntities().empty());
    ASSERT_FALSE(errors.empty());
    // No definition is called castle, and the error has to lead to the record: it gives the
    // scene's key, the section and the unknown name.
    EXPECT_NE(errors.front().find("scene data \"town\": en"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("castle"), std::string::npos) << errors.front();
    errors.clear();

    // A scene without placements gives a new profile an empty town.
    SceneData::ResetStatics();
    registry->Defaults(EntitiesData(false));
    EXPECT_FALSE(PlayerEntities::GotDefaults());
    registry->Unload();
    registry->DeserializeScene(nullptr);
    EXPECT_TRUE(registry->GetEntities().empty());
}

}  // namespace
}  // namespace Dravik::EntitiesTesting
