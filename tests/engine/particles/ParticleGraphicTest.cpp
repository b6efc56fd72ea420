/*
 * Draws a particle system through a UI graphic and reads back pixels to check place, colour and
 * disappearance. The fixture switches off automatic emission, so the particles on screen come from
 * EmitAt, and it gives them a fixed size, no speed and a plain sprite. Ten canvas units make one
 * pixel here, and the middle of the screen is at (54, 96).
 */
#include "engine/particles/ParticleGraphic.h"

#include "../ui/UiFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/World.h"

using namespace Engine;

namespace {

class ParticleGraphicTest : public UiPixels {
protected:
    void SetUp() override {
        UiPixels::SetUp();
        RectTransform& rect = AddRect(Root(), "Sparkles", {100, 100});
        system = rect.GetNode().AddComponent<ParticleSystem>();
        system->playOnEnable = false;
        system->rate = 0;
        system->speed = {0, 0};
        system->size = {200, 200};  // canvas units: 20 pixels on this screen
        // Both ends are equal, so each particle lives exactly one second and the test knows when
        // it must be gone.
        system->lifetime = {1, 1};
        system->sprites = {SpriteHandle("ui/white")};
        // An untextured picture: a plain quad.
        system->ResolveSprites([](const SpriteHandle&) {
            auto plain = std::make_shared<Sprite>();
            plain->rect = {0, 0, 4, 4};
            return std::shared_ptr<const Sprite>(plain);
        });
        graphic = rect.GetNode().AddComponent<ParticleGraphic>();
    }

    ParticleSystem* system = nullptr;
    ParticleGraphic* graphic = nullptr;
};

}  // namespace

TEST_F(ParticleGraphicTest, DrawsLiveParticlesInCanvasUnitsAndClearsWhenTheyDie) {
    system->EmitAt({300, 0, 0});  // 30 pixels right of the middle
    Draw();
    // The quad is 20 pixels wide around x = 84, so it covers 74 to 94. The next probe, at 99, is
    // just outside it.
    EXPECT_EQ(Pixel(54 + 30, 96), glm::ivec4(255, 255, 255, 255));
    EXPECT_EQ(Pixel(54 + 30 + 15, 96), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(Pixel(54, 96), glm::ivec4(0, 0, 0, 255));
    // The point lies on a drawn particle, yet the graphic takes no pointer hits.
    EXPECT_FALSE(graphic->Raycast({84, 96}));

    graphic->SetColor({1, 0, 0, 1});
    Draw();
    EXPECT_EQ(Pixel(54 + 30, 96), glm::ivec4(255, 0, 0, 255));

    // Particles change every frame: the late hook asks for new quads while any live.
    system->EmitAt({-300, 0, 0});
    World::Main().RunUpdate();
    World::Main().RunLateUpdate();
    Draw();
    EXPECT_EQ(Pixel(54 - 30, 96), glm::ivec4(255, 0, 0, 255));

    // Longer than the lifetime of 1, so both particles end and the next late update has to leave
    // an empty mesh.
    system->Simulate(1.5f);
    World::Main().RunUpdate();
    World::Main().RunLateUpdate();
    Draw();
    EXPECT_EQ(Pixel(54 + 30, 96), glm::ivec4(0, 0, 0, 255));
    EXPECT_TRUE(graphic->Mesh().empty());
}
