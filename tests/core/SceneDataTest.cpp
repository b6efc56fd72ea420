/*
 * Checks which of several enabled scene data components counts as the main one, how values are
 * stored and converted through it, and how a loader component brings in further scenes. The static
 * state is shared between tests, so the fixture resets it on both sides and records each change
 * event for comparison. Components are set up on inactive nodes, and activation is what starts
 * their behaviour.
 */
#include "core/scene/SceneData.h"

#include "ConfigFixture.h"
#include "core/scene/SceneAddLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Dravik {
namespace {

class SceneDataTest : public Testing::ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        SceneData::ResetStatics();
        SceneData::OnInstanceMainChanged.Add(&owner, [this](SceneData* d) { mainChanges.push_back(d); });
        SceneData::OnInstanceEnabled.Add(&owner, [this](SceneData*) { ++enabled; });
    }
    void TearDown() override {
        // Cleared while the fixture is still whole, because the registered handlers capture it and
        // write to its members.
        Engine::World::Main().Clear();
        SceneData::ResetStatics();
        ConfigFixture::TearDown();
    }
    SceneData* Make(const std::string& scene, const std::string& key) {
        Engine::Node* node = Engine::World::Main().CreateScene(scene).CreateRoot("Data");
        // The key has to be in place before the component is enabled, since enabling announces it.
        node->SetActive(false);
        auto* data = node->AddComponent<SceneData>();
        data->key = key;
        node->SetActive(true);
        return data;
    }

    Engine::Object owner;
    std::vector<SceneData*> mainChanges;
    int enabled = 0;
};

TEST_F(SceneDataTest, TheFirstEnabledInstanceStaysMainUntilDisabled) {
    EXPECT_EQ(SceneData::GetKey(), nullptr);
    // With no instance there is nowhere to store the value, so Set reports false.
    EXPECT_FALSE(SceneData::Set("cam", 3));
    SceneData* a = Make("town", "town");
    SceneData* b = Make("house", "house");
    EXPECT_EQ(SceneData::InstanceMain(), a);
    // Enabling the second instance raises no main change; it merely waits.
    EXPECT_EQ(mainChanges, std::vector<SceneData*>{a});
    EXPECT_EQ(enabled, 2);
    EXPECT_EQ(*SceneData::GetKey(), "town");
    EXPECT_EQ(SceneData::InstanceCount(), 2u);
    EXPECT_EQ(SceneData::GetMainScene()->Name(), "town");
    a->SetEnabled(false);
    EXPECT_EQ(SceneData::InstanceMain(), b);
    b->SetEnabled(false);
    // Disabling the main one promotes the remaining instance, and disabling the last reports null.
    EXPECT_EQ(mainChanges, (std::vector<SceneData*>{a, b, nullptr}));
    EXPECT_EQ(SceneData::InstanceCount(), 0u);
}

TEST_F(SceneDataTest, ValuesConvertOrGiveTheDefault) {
    SceneData* data = Make("town", "town");
    EXPECT_TRUE(SceneData::Set("count", 4));
    EXPECT_TRUE(SceneData::Set("name", "abc"));
    EXPECT_EQ(SceneData::Get<int>("count", 0), 4);
    // "abc" cannot become an integer, so the default is returned as if the value were missing.
    EXPECT_EQ(SceneData::Get<int>("name", -1), -1);
    EXPECT_EQ(SceneData::Get<std::string>("missing", "x"), "x");
    EXPECT_EQ(SceneData::Get<int>(*data->GetNode().GetScene(), "count", 0), 4);
}

TEST_F(SceneDataTest, AddLoaderLoadsMissingScenesOnceAndUnloadsItsOwn) {
    Write("scenes/extra.json", R"({"objects": [{"name": "Extra"}]})");
    auto& scene = Engine::World::Main().CreateScene("main");
    Engine::Node* node = scene.CreateRoot("Loader");
    node->SetActive(false);
    auto* loader = node->AddComponent<SceneAddLoader>();
    // The same scene is listed twice, yet the count below must be one.
    loader->Scenes = {{"extra", false, true}, {"extra", true, false}};
    node->SetActive(true);
    ASSERT_NE(Engine::World::Main().FindScene("extra"), nullptr);
    size_t count = 0;
    for (const auto& s : Engine::World::Main().Scenes()) count += s->Name() == "extra";
    EXPECT_EQ(count, 1u);
    // Destroying the loader's node also unloads the scene it had brought in.
    node->DestroyNow();
    EXPECT_EQ(Engine::World::Main().FindScene("extra"), nullptr);
}

}  // namespace
}  // namespace Dravik
