/*
 * Checks how materials are looked up by role and exchanged between the normal, additive and
 * grayscale variants of a look. The lookups are static and go through the Materials component that
 * the fixture puts into a fresh scene. Two looks share one additive material on purpose, so the
 * way back from it is ambiguous unless a key remembers where it started.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "visuals/materials/Materials.h"

namespace Dravik {
namespace {

using Ptr = Materials::MaterialPtr;

// Materials are compared as shared pointers, so identity counts and the name merely helps to tell
// them apart.
Ptr Made(const char* name) { return std::make_shared<Engine::Material>(name, nullptr, Engine::BlendMode::Normal); }

class MaterialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* node = Engine::World::Main().CreateScene("materials").CreateRoot("Materials");
        materials = node->AddComponent<Materials>();
        // The position in the list is the role: 0 is Noone and 1 is Grayscale. In the swaps below,
        // the three places are normal, additive and grayscale.
        materials->list = {nullptr, gray};
        // Two looks share one additive variant; the second list has an empty slot.
        materials->swaps = {{{coin, glow, coinGray}}, {{gem, glow, nullptr}}};
        Materials::ResetStatics();
    }
    void TearDown() override { Engine::World::Main().Clear(); }

    Materials* materials = nullptr;
    Ptr gray = Made("gray"), coin = Made("coin"), coinGray = Made("coinGray"), gem = Made("gem"), glow = Made("glow");
};

TEST_F(MaterialsTest, RolesByPosition) {
    EXPECT_EQ(Materials::Instance(), materials);
    EXPECT_EQ(Materials::Get(MaterialType::Noone), nullptr);
    EXPECT_EQ(Materials::Get(MaterialType::Grayscale), gray);
    EXPECT_EQ(Materials::Get(MaterialType::UISilhuette), nullptr);  // past the list
}

TEST_F(MaterialsTest, KeyedSwapsRememberTheLookPerKey) {
    // The objects serve as keys and nothing else; two are needed to show that their memories do
    // not mix.
    Engine::Object counter, slot;
    EXPECT_EQ(Materials::Swap(&counter, gem, SpriteMode::Additive), glow);
    EXPECT_EQ(Materials::Swap(&slot, coin, SpriteMode::Grayscale), coinGray);
    // The additive material no longer tells the looks apart; the memory does.
    EXPECT_EQ(Materials::Swap(&counter, glow, SpriteMode::Additive, SpriteMode::Normal), gem);
    // The slot passes from coinGray through the shared glow and still returns to coin, so its
    // memory outlasts a change between two special modes.
    EXPECT_EQ(Materials::Swap(&slot, coinGray, SpriteMode::Grayscale, SpriteMode::Additive), glow);
    EXPECT_EQ(Materials::Swap(&slot, glow, SpriteMode::Additive, SpriteMode::Normal), coin);
    // Forgotten after the way back: the additive glow is now found in the first list.
    EXPECT_EQ(Materials::Swap(&counter, glow, SpriteMode::Additive, SpriteMode::Normal), coin);
}

TEST_F(MaterialsTest, UnknownMaterialsComeBackUnchanged) {
    Engine::Object key;
    const Ptr stranger = Made("stranger");
    EXPECT_EQ(Materials::Swap(&key, stranger, SpriteMode::Additive), stranger);
    EXPECT_EQ(Materials::Swap(stranger, SpriteMode::Grayscale), stranger);
    // Without a key the first list that contains glow wins, which gives the coin look and not gem.
    EXPECT_EQ(Materials::Swap(glow, SpriteMode::Grayscale), coinGray);
    EXPECT_EQ(Materials::Swap(glow, SpriteMode::Additive, SpriteMode::Normal), coin);
    // In this mode an unknown material takes the variant from the first list instead of coming
    // back unchanged.
    materials->useUnknownMode = true;
    EXPECT_EQ(Materials::Swap(&key, stranger, SpriteMode::Grayscale), coinGray);
}

TEST(MaterialsLoad, EmptySwapSlotsGetTheNormalMaterial) {
    auto* node = Engine::World::Main().CreateScene("materials").CreateRoot("Inactive");
    // The empty slots are filled on enabling, so the node stays inactive until the swaps are set.
    node->SetActive(false);
    auto* materials = node->AddComponent<Materials>();
    materials->swaps = {{{nullptr, Engine::Material::Additive(), nullptr}}};
    node->SetActive(true);
    EXPECT_EQ(materials->swaps[0].Materials[0], Engine::Material::Normal());
    EXPECT_EQ(materials->swaps[0].Materials[2], Engine::Material::Normal());
    Engine::World::Main().Clear();
    // Clearing the world also withdraws the instance, so no pointer to a destroyed component
    // remains.
    EXPECT_EQ(Materials::Instance(), nullptr);
}

}  // namespace
}  // namespace Dravik
