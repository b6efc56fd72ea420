/*
 * Checks how the ShaderBlock components write one named property of a SpriteRenderer through its
 * property block. A test adds a component to the node, points it at the renderer, writes through
 * Toggle, Activate or Value, then reads the result back from the renderer with Shown. The writes
 * take effect within the call, so no frames are run.
 */
#include <gtest/gtest.h>

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "visuals/materials/ShaderBlocks.h"

namespace Dravik {
namespace {

class ShaderBlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        node = Engine::World::Main().CreateScene("blocks").CreateRoot("Portrait");
        renderer = node->AddComponent<Engine::SpriteRenderer>();
    }
    // The scene lives in the shared main World, so it is cleared here to keep nodes from reaching
    // the next test.
    void TearDown() override { Engine::World::Main().Clear(); }

    // The value the renderer would draw its property with; nothing when it has no such override.
    std::optional<Engine::Vec4> Shown(const std::string& property) const {
        Engine::PropertyBlock block;
        renderer->GetPropertyBlock(block);
        for (const auto& uniform : block.Uniforms())
            if (uniform.name == property) return uniform.value;
        return std::nullopt;
    }

    Engine::Node* node = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(ShaderBlocksTest, ToggleLeavesTheLastValueOnTheRenderer) {
    auto* tint = node->AddComponent<ShaderBlockColor>();
    tint->meshRenderer = Engine::Ref<Engine::Renderable>(renderer);
    tint->propertyName = "uTint";
    tint->enableValue = Engine::Color::Hex(0x808080);
    tint->disableValue = Engine::Color{};
    // Setting the fields writes nothing by itself: the value still reads as the default colour and
    // the renderer has no block until the first Toggle.
    EXPECT_EQ(std::any_cast<Engine::Color>(tint->Value()), (Engine::Color{}));
    EXPECT_FALSE(renderer->HasPropertyBlock());
    tint->Toggle(true);
    // Hex 0x80 is 128, so the red channel arrives as 128 / 255, about 0.502.
    EXPECT_NEAR(Shown("uTint")->r, 128 / 255.0f, 1e-6);
    tint->Toggle(false);
    EXPECT_EQ(tint->PropertyValue(), (Engine::Color{}));
    // Switching off writes disableValue and keeps the override in place; the default Color arrives
    // as four ones.
    EXPECT_EQ(*Shown("uTint"), Engine::Vec4(1));

    auto* amount = node->AddComponent<ShaderBlockFloat>();
    amount->meshRenderer = Engine::Ref<Engine::Renderable>(renderer);
    amount->propertyName = "uGray";
    amount->enableValue = 1;
    EXPECT_EQ(std::any_cast<float>(amount->Value()), 0) << "zero before any write";
    amount->Activate();
    EXPECT_EQ(Shown("uGray")->x, 1);
    EXPECT_FALSE(Shown("uTint")) << "each component owns its own block, and the last assigned is drawn";
    // The any holds an int, and any_cast matches the exact type without converting, so a float
    // property must be given a float.
    EXPECT_THROW(amount->Value(std::any(3)), std::bad_any_cast);
    EXPECT_EQ(amount->PropertyId(), Engine::PropertyBlock::PropertyToID("uGray"));
}

TEST_F(ShaderBlocksTest, AnAbsentTextureTakesTheOverrideAway) {
    auto* texture = node->AddComponent<ShaderBlockTexture>();
    texture->meshRenderer = Engine::Ref<Engine::Renderable>(renderer);
    texture->propertyName = "uTexture";
    EXPECT_TRUE(std::any_cast<Engine::SpriteHandle>(texture->Value()).Empty());
    // An empty any stands for "no texture" here and is accepted, unlike the wrongly typed value
    // given to the float block.
    texture->Value(std::any());
    EXPECT_FALSE(renderer->HasPropertyBlock()) << "an empty block is no override";
    auto* vector = node->AddComponent<ShaderBlockVector>();
    vector->propertyName = "uOffset";
    vector->enableValue = {1, 2, 3, 4};
    vector->Activate();  // no renderer: kept, drawn nowhere
    EXPECT_EQ(vector->PropertyValue(), Engine::Vec4(1, 2, 3, 4));
}

}  // namespace
}  // namespace Dravik
