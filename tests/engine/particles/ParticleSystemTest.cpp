/*
 * Steps particle systems through fixed frames and checks emission, lifetimes, seeding, quad
 * building and reading from JSON. Most tests take a system from the fixture's factory, change its
 * fields, and call Restart or EmitAt before counting frames. The expected numbers follow from the
 * frame length of an eighth of a second. The last test needs no simulation and looks at the parsed
 * fields and the collected errors.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "../FrameStepper.h"
#include "base/Describe.h"
#include "base/Random.h"
#include "engine/render/sprites/Sprite.h"

using namespace Engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Gives a system with ranges wide enough for random draws to show in the positions. The fields
    // and the seed are set before Restart, so the run starts from them. Seed 0 means that no seed
    // is fixed.
    ParticleSystem& System(const std::string& name, uint32_t seed) {
        Node& node = frames.NewNode(name);
        auto* system = node.AddComponent<ParticleSystem>();
        system->playOnEnable = false;
        system->rate = 8;
        system->lifetime = {0.5f, 1.5f};
        system->speed = {1, 3};
        system->spread = 90;
        system->radius = 0.5f;
        system->gravity = {0, -2, 0};
        system->SetSeed(seed);
        system->Restart();
        return *system;
    }
    // Copies the positions out, so that a result taken now can still be compared after the system
    // has moved on or restarted.
    static std::vector<Vec3> Positions(const ParticleSystem& system) {
        std::vector<Vec3> out;
        for (const auto& p : system.Particles()) out.push_back(p.position);
        return out;
    }

    // An eighth of a second is exact in binary, so sums of frames land exactly on times such as
    // 0.25, 0.5 and 1.
    FrameStepper frames{0.125};
};

}  // namespace

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    ParticleSystem& a = System("A", 42);
    ParticleSystem& b = System("B", 42);
    ParticleSystem& c = System("C", 43);
    frames.Frames(6);
    // Six frames at rate 8 emit about 0.75 * 8 = 6 particles, some of which may have died already.
    // Without this check two empty lists would compare equal and prove nothing.
    ASSERT_GT(a.ParticleCount(), 3u);
    EXPECT_EQ(Positions(a), Positions(b));
    EXPECT_NE(Positions(a), Positions(c));

    const std::vector<Vec3> before = Positions(a);
    // With a fixed seed, a restart repeats the same run from its beginning.
    a.Restart();
    frames.Frames(6);
    EXPECT_EQ(Positions(a), before);
}

TEST_F(ParticleSystemTest, WithoutASeedEachStartDrawsOneFromTheGamesSeedButLeavesTheGamesDrawsAlone) {
    Random::SeedAll(5);
    // The first shared draw after seeding with 5. The same draw is taken again after playing, and
    // it matches as long as particles take nothing from the shared generator.
    const uint32_t untouched = Random::Shared().NextU32();
    auto play = [this] {
        // Seeding again inside the lambda lets each call begin from the same game state, which the
        // comparison of two calls below depends on.
        Random::SeedAll(5);
        ParticleSystem& system = System("Unseeded", 0);
        frames.Frames(6);
        const std::vector<Vec3> first = Positions(system);
        system.Restart();
        frames.Frames(6);
        return std::make_pair(first, Positions(system));
    };
    const auto played = play();
    EXPECT_EQ(Random::Shared().NextU32(), untouched) << "particles moved the draws of the board and the shops";
    ASSERT_GT(played.first.size(), 3u);
    EXPECT_NE(played.first, played.second) << "a restart without a seed draws a new one";
    EXPECT_EQ(play(), played) << "the same game seed gives the same particles";
}

TEST_F(ParticleSystemTest, RateBurstsAndCyclesEmitOnTime) {
    ParticleSystem& system = System("Burst", 7);
    system.rate = 0;
    system.lifetime = {10, 10};
    system.duration = 1;
    // Each burst is a time within the cycle and a count: 5 at the start and 3 after half a second.
    system.bursts = {{0, 5}, {0.5f, 3}};
    system.Restart();
    frames.Frames(1);
    EXPECT_EQ(system.ParticleCount(), 5u);
    // Five frames make 0.625 seconds, past the burst at 0.5, so 5 + 3 = 8. Nothing has died, as
    // particles live for 10 seconds.
    frames.Frames(4);
    EXPECT_EQ(system.ParticleCount(), 8u);
    // Nine frames make 1.125 seconds, past the cycle of 1 second: 8 + 5 = 13.
    frames.Frames(4);  // the second cycle begins with its first burst again
    EXPECT_EQ(system.ParticleCount(), 13u);

    system.rate = 4;
    system.bursts.clear();
    system.Restart();
    // Eight frames are one second, and at rate 4 that gives 4 particles.
    frames.Frames(8);
    EXPECT_EQ(system.ParticleCount(), 4u);
    system.maxParticles = 6;
    // Another second would bring the count to 8, but the limit stops it at 6.
    frames.Frames(8);
    EXPECT_EQ(system.ParticleCount(), 6u);
}

TEST_F(ParticleSystemTest, AliveWhileEmittingOrWhileParticlesLiveHereOrBelow) {
    ParticleSystem& parent = System("Parent", 1);
    parent.loop = false;
    parent.rate = 0;
    parent.duration = 0.25f;
    Node* child = parent.GetNode().AddChild("Sparks");
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->rate = 0;
    sparks->loop = false;
    sparks->duration = 0.25f;
    sparks->lifetime = {1, 1};
    sparks->bursts = {{0, 2}};
    // Restart, like Clear further down, also reaches systems on the nodes below.
    parent.Restart();
    EXPECT_TRUE(sparks->IsEmitting());
    // Two frames reach the duration of 0.25 seconds and end both emitters. The parent has no
    // particles of its own, so it counts as alive just through its child, which IsAlive(false)
    // leaves out.
    frames.Frames(2);
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive());
    EXPECT_EQ(sparks->ParticleCount(), 2u);
    // Nine frames in all are 1.125 seconds, longer than the sparks' lifetime of 1.
    frames.Frames(7);
    EXPECT_FALSE(parent.IsAlive());

    parent.Restart();
    frames.Frames(1);
    parent.Clear();
    EXPECT_EQ(sparks->ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeReadMovedAndEnded) {
    ParticleSystem& system = System("Flight", 3);
    system.rate = 0;
    system.gravity = {0, 0, 0};
    system.speed = {2, 2};
    system.spread = 0;
    system.lifetime = {1, 1};
    system.EmitAt({5, 5, 0});
    system.EmitAt({-5, 0, 0});
    ASSERT_EQ(system.ParticleCount(), 2u);
    // A quarter second at speed 2 moves each particle by 0.5 and leaves 1 - 0.25 = 0.75 of its
    // life.
    frames.Frames(2);
    auto live = system.Particles();
    EXPECT_FLOAT_EQ(live[0].position.x, 5);
    EXPECT_FLOAT_EQ(live[0].position.y, 5.5f);  // along the default direction, up
    EXPECT_FLOAT_EQ(live[0].remainingLifetime, 0.75f);
    EXPECT_FLOAT_EQ(live[0].startLifetime, 1);

    // Particles gives access to the system's own storage, so these writes steer the next step. The
    // first particle climbs 2 * 0.125 = 0.25 from the origin, and the second, with no life left,
    // is removed.
    live[0].position = {0, 0, 0};
    live[1].remainingLifetime = 0;
    frames.Frames(1);
    ASSERT_EQ(system.ParticleCount(), 1u);
    EXPECT_FLOAT_EQ(system.Particles()[0].position.y, 0.25f);

    const std::vector<Particle> replacement(3);
    // The new list replaces the live one: 3 particles, not 1 + 3.
    system.SetParticles(replacement);
    EXPECT_EQ(system.ParticleCount(), 3u);
}

TEST_F(ParticleSystemTest, QuadsFaceTheGivenAxesWithTheSpriteAndColour) {
    ParticleSystem& system = System("Glow", 9);
    system.rate = 0;
    system.sprites = {SpriteHandle("ui/sparkle"), SpriteHandle("ui/missing")};
    system.color = {Color{1, 0, 0, 1}, Color{1, 0, 0, 1}};
    // Opacity falls from 1 at birth to 0 at death. With 0.5 of 1 second left the particle is half
    // way, so its alpha is 0.5.
    system.alphaOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    system.GetNode().SetLocalPosition({10, 0, 0});
    auto sparkle = std::make_shared<Sprite>();
    sparkle->rect = {0, 0, 20, 10};
    sparkle->uvMin = {0.25f, 0.5f};
    sparkle->uvMax = {0.75f, 1};
    system.ResolveSprites([&](const SpriteHandle& handle) {
        return handle.Path() == "ui/sparkle" ? std::shared_ptr<const Sprite>(sparkle) : nullptr;
    });
    Particle p;
    p.position = {1, 2, 0};
    p.size = 4;
    p.startLifetime = 1;
    p.remainingLifetime = 0.5f;
    p.color = {1, 0, 0, 1};
    Particle hidden = p;
    hidden.sprite = 1;  // its sprite is missing: not drawn
    const Particle both[] = {p, hidden};
    system.SetParticles(both);

    std::vector<Vertex> out;
    // The centre is at (10 + 1, 2) = (11, 2). Half of 4 by 2 around it puts out[0] at (9, 1) and
    // the opposite corner, out[2], at (13, 3).
    ASSERT_EQ(system.BuildQuads(Mat4(1), {1, 0, 0}, {0, 1, 0}, out), 1u);
    ASSERT_EQ(out.size(), 4u);
    // Local space: the node's placement moves the quad; 4 wide and, from the sprite, 2 high.
    EXPECT_FLOAT_EQ(out[0].x, 9);
    EXPECT_FLOAT_EQ(out[0].y, 1);
    EXPECT_FLOAT_EQ(out[2].x, 13);
    EXPECT_FLOAT_EQ(out[2].y, 3);
    EXPECT_FLOAT_EQ(out[0].u, 0.25f);
    EXPECT_FLOAT_EQ(out[2].v, 1);
    // Half way through its life at half opacity, premultiplied.
    EXPECT_EQ(out[0].color, (Color{1, 0, 0, 0.5f}.PackPremultiplied()));

    // The system's colour multiplies the particle's, so alpha becomes 0.5 * 0 = 0. The quad is
    // still written, just fully transparent.
    system.SetColor({1, 1, 1, 0});
    out.clear();
    system.BuildQuads(Mat4(1), {1, 0, 0}, {0, 1, 0}, out);
    EXPECT_EQ(out[0].color, (Color{1, 0, 0, 0}.PackPremultiplied()));
}

TEST(ParticleContent, RangesReadAsANumberOrTwoEndsAndBadOnesNameTheirField) {
    FrameStepper frames;
    auto* system = frames.NewNode("Read").AddComponent<ParticleSystem>();
    LoadContext good("particles.json");
    // A single number fills both ends of a range, so lifetime becomes 0.5 to 0.5, while a list
    // gives min and max in that order.
    ReadFields(*system,
               JsonValue::Parse(R"({"lifetime": 0.5, "speed": [1, 2], "color": ["#ffffff", "#000000"],
                                    "size": [0.2, 0.4]})")
                   ->AsObject(),
               good, {});
    EXPECT_FALSE(good.HasErrors()) << good.Errors().front();
    EXPECT_EQ(system->lifetime.min, 0.5f);
    EXPECT_EQ(system->lifetime.max, 0.5f);
    EXPECT_EQ(system->speed.max, 2);
    EXPECT_EQ(system->color.max, (Color{0, 0, 0, 1}));
    EXPECT_EQ(system->color.min, (Color{1, 1, 1, 1}));

    LoadContext bad("particles.json");
    // Three fields fail in their own way, the first because its ends are reversed. Errors collect
    // in the context instead of stopping the read, so one bad field does not hide the next.
    ReadFields(*system, JsonValue::Parse(R"({"size": [2, 1], "speed": "fast", "color": ["#ff"]})")->AsObject(), bad,
               {});
    ASSERT_EQ(bad.Errors().size(), 3u);
    EXPECT_NE(bad.Errors()[0].find("particles.json: size: a range is [min, max]"), std::string::npos)
        << bad.Errors()[0];
    EXPECT_NE(bad.Errors()[1].find("speed"), std::string::npos) << bad.Errors()[1];
    EXPECT_NE(bad.Errors()[2].find("color"), std::string::npos) << bad.Errors()[2];
    EXPECT_EQ(system->size.max, 0.4f);  // a bad value leaves the field as it was
}
