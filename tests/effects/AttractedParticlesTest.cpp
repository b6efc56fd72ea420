/*
 * Starts particle flights in a small test world, advances the clock and checks how many icons
 * leave, where they start, which callbacks run and what the counter reads at the end. Flights add
 * to one shared particle total, so the number a new flight gets depends on those still in the air.
 * Tests that involve a counter first change the held items with a hidden AddItem and only then
 * start the flight, because the counter settles on what the player holds, not on the amount flown.
 * Lifetimes are chosen per test so that particles are either gone or still flying when the checks
 * come.
 */
#include <gtest/gtest.h>

#include "FlightsFixture.h"
#include "base/Random.h"
#include "effects/flights/ColoringParticle.h"
#include "effects/flights/DropItemAnimation.h"
#include "effects/flights/ItemGetAnimation.h"
#include "engine/input/Input.h"
#include "engine/pools/SpawnPool.h"

namespace Dravik {
namespace {

class AttractedParticlesTest : public FlightsTesting::FlightsFixture {};

// The sign is dropped, so -10 sends as many as 10, while 0.5 and NaN send none. Just past 10 the
// curve takes over, giving 11 for 10.5, and both 2000 and 5000 reach its top of 30. With 15 in
// flight 30 becomes 15, but this is no plain subtraction: in the shared budget test below, 30 in
// the air still leaves 10 for the next flight.
TEST_F(AttractedParticlesTest, TheAmountDecidesTheParticleCount) {
    AttractedParticles& flight = Flight();
    flight.amountToParticleCount = Engine::AnimationCurve::Linear(0, 10, 1, 30);
    struct Case {
        double amount;
        int inFlight;
        int expected;
    };
    // Up to 10 the whole part of the amount; above it the curve, thinned by what is already in flight.
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                           {0.5, 0, 0},
                                           {7.9, 0, 7},
                                           {10, 0, 10},
                                           {-10, 0, 10},
                                           {10.5, 0, 11},
                                           {2000, 0, 30},
                                           {5000, 0, 30},
                                           {2000, 15, 15},
                                           {std::nan(""), 0, 0}})
        EXPECT_EQ(flight.ParticleCount(c.amount, c.inFlight), c.expected) << c.amount << " with " << c.inFlight;
    // A curve value below zero is raised to one particle, so an amount of 500 is not left without
    // a flight.
    flight.amountToParticleCount = Engine::AnimationCurve::Constant(-4);
    EXPECT_EQ(flight.ParticleCount(500, 0), 1);
}

TEST_F(AttractedParticlesTest, FlightsDrawFromTheSeedButLeaveTheGamesDrawsAlone) {
    Engine::Random::SeedAll(13);
    // The first shared draw after seeding with 13. A flight that took even one number from the
    // shared generator would shift the draw compared with it further down.
    const uint32_t untouched = Engine::Random::Shared().NextU32();
    // A flight of particles to a counter and an item thrown out of the board, each under the same game seed.
    auto fly = [this] {
        Engine::Random::SeedAll(13);
        AttractedParticles& flight = Flight(1);
        flight.Play(nullptr, 3, nullptr, nullptr, nullptr, nullptr, nullptr);
        Engine::Node* thrown = scene->CreateRoot("Thrown");
        thrown->AddComponent<DropItemAnimation>()->Play(nullptr, 1, DisplayType::Normal, nullptr, nullptr, nullptr);
        RunFor(0.5);
        const auto seen =
            std::make_pair(flight.GetNode().GetComponent<Engine::ParticleSystem>()->seed, thrown->LocalPosition());
        // These particles live a full second and would still be flying after 0.5 s. Switching the
        // node off takes them out of the shared total, so the second run starts under the same
        // conditions as the first.
        flight.GetNode().SetActive(false);
        thrown->Destroy();
        Frame();
        return seen;
    };
    // The shared draw is compared right after this run, before anything else can advance the
    // generator. That comparison uses up a draw itself, which does no harm because the next run
    // seeds again.
    const auto first = fly();
    EXPECT_EQ(Engine::Random::Shared().NextU32(), untouched) << "a flight moved the draws of the board and the shops";
    EXPECT_NE(first.second, Engine::Vec3(0)) << "the item is thrown";
    EXPECT_EQ(fly(), first) << "the same seed flies the same way";
}

// The first flight finds the air empty and gets the full 30; the second is thinned to 10, although
// no frame has passed and nothing has been emitted yet. The total therefore has to count particles
// from the moment Play returns.
TEST_F(AttractedParticlesTest, PlaysInTheSameFrameShareTheBudget) {
    AttractedParticles& first = Flight();
    AttractedParticles& second = Flight();
    first.amountToParticleCount = second.amountToParticleCount = Engine::AnimationCurve::Constant(30);
    EXPECT_EQ(first.Play(nullptr, 2000, nullptr, nullptr, nullptr, nullptr, nullptr), 30);
    EXPECT_EQ(second.Play(nullptr, 2000, nullptr, nullptr, nullptr, nullptr, nullptr), 10);
    EXPECT_EQ(AttractedParticles::TotalParticles(), 40);
    // Disabling gives the particles back at once, without a frame in between: 40 less 30 leaves
    // 10.
    first.GetNode().SetActive(false);
    EXPECT_EQ(AttractedParticles::TotalParticles(), 10);
    RunFor(2);
    EXPECT_EQ(AttractedParticles::TotalParticles(), 0);
}

// A flight that took an empty system as its end would report all five hits as the last one. The
// flag has to come from counting hits against the number Play returned.
TEST_F(AttractedParticlesTest, OnlyTheHitThatCompletesThePlayIsTheLast) {
    // Each particle dies long before the next is emitted, so the flight is empty between every two of them.
    AttractedParticles& flight = Flight(0.01, 1);
    Engine::Node* target = scene->CreateRoot("Target");
    std::vector<bool> hits;
    int finished = 0;
    const int count = flight.Play(
        nullptr, 5, nullptr, target, nullptr, [&hits](bool isLast) { hits.push_back(isLast); },
        [&finished] { ++finished; });
    ASSERT_EQ(count, 5);
    // Five particles spaced 0.05 s apart need about a quarter of a second, so three seconds leave
    // ample room for a wrong extra hit to show up.
    RunFor(3);
    EXPECT_EQ(hits, (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(finished, 1);
}

TEST_F(AttractedParticlesTest, TheCounterStepsPerHitAndEndsOnTheHeldCount) {
    ResourceIndicator& coins = Counter("Coins");
    coins.Init(items->ItemCount(Coins));
    // The player now holds 105 while the counter still reads 100. The flight has to close exactly
    // this gap, one step for each of its five particles.
    ASSERT_TRUE(items->AddItem(Coins, 5, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    AttractedParticles& flight = Flight();
    int steps = 0;
    coins.OnAnimationStep.Add(Engine::Key("test"), [&steps](Engine::Key) { ++steps; });
    flight.Play(Item::Get(Coins), 5, DisplayType::Normal, nullptr, coins.target(), &coins);
    EXPECT_TRUE(coins.IsAnimating());
    EXPECT_EQ(Shown(coins), "100");
    RunFor(2);
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(coins.IsAnimating());
    EXPECT_EQ(Shown(coins), "105");

    // Without a target it steps once per emitted particle.
    ASSERT_TRUE(items->AddItem(Coins, 3, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    // The step handler is still attached, so the three steps of this flight bring the tally from 5
    // to 8.
    Flight().Play(Item::Get(Coins), 3, DisplayType::Normal, nullptr, nullptr, &coins);
    RunFor(2);
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(Shown(coins), "108");
}

TEST_F(AttractedParticlesTest, DisablingAFlightEndsItsCounterBatch) {
    ResourceIndicator& coins = Counter("Coins");
    coins.Init(100);
    ASSERT_TRUE(items->AddItem(Coins, 8, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    // With a life of one second the particles are still on their way after two frames, so the
    // batch is cut off in the middle. The counter must then jump to the held 108 instead of
    // waiting for hits that will not come.
    AttractedParticles& flight = Flight(1);
    flight.Play(Item::Get(Coins), 8, DisplayType::Normal, nullptr, coins.target(), &coins);
    Frames(2);
    ASSERT_TRUE(coins.IsAnimating());
    flight.GetNode().SetActive(false);
    EXPECT_FALSE(coins.IsAnimating());
    EXPECT_EQ(Shown(coins), "108");
}

// Set splits arrivals between two callbacks: the final one goes to the last-hit callback instead
// of the hit callback, not to both. Four particles toward a target thus give three hits and one
// last hit. Without a target nothing arrives, and the last-hit callback only marks the end.
TEST_F(AttractedParticlesTest, WithoutTargetNoHitIsReportedAndTheLastHitRunsOnceAtTheEnd) {
    int hits = 0, lastHits = 0, spawned = 0;
    const int count = Flight().Set(
        nullptr, Engine::Vec3(0), 4, [&hits] { ++hits; }, [&lastHits] { ++lastHits; }, [&spawned] { ++spawned; },
        Coins);
    RunFor(2);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(spawned, 4);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(lastHits, 1);

    // Toward a target the last hit runs at the last arrival, once.
    hits = lastHits = 0;
    Flight().Set(
        scene->CreateRoot("Target"), Engine::Vec3(0), 4, [&hits] { ++hits; }, [&lastHits] { ++lastHits; }, nullptr,
        Coins);
    RunFor(2);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(lastHits, 1);
}

TEST_F(AttractedParticlesTest, AGainWithoutAPlaceOfItsOwnStartsAtThePointer) {
    // A claim in a window names no place: the icons leave where the player tapped, wherever the flight stands.
    Engine::InputEvent moved;
    moved.type = Engine::InputEventType::PointerMove;
    moved.position = Engine::Vec2(310, 420);
    Engine::Input::Main().Apply(moved);
    AttractedParticles& flight = Flight(1);
    // The flight stands apart from both the card and the pointer, so starting from its own
    // position would fail either round.
    flight.GetNode().SetLocalPosition(Engine::Vec3(-50, 30, 0));
    Engine::Node* source = scene->CreateRoot("Card");
    source->SetLocalPosition(Engine::Vec3(80, 90, 0));
    for (auto [from, expected] : {std::pair{source, Engine::Vec3(80, 90, 0)},
                                  std::pair{static_cast<Engine::Node*>(nullptr), Engine::Vec3(310, 420, 0)}}) {
        flight.Play(nullptr, 1, DisplayType::Normal, from, nullptr, nullptr);
        Frame();
        const auto emitted = flight.System()->Particles();
        // In the second round a count of one also shows that playing again clears the earlier
        // particle, which would otherwise still be alive.
        ASSERT_EQ(emitted.size(), 1u);
        EXPECT_NEAR(emitted[0].position.x, expected.x, 0.01);
        EXPECT_NEAR(emitted[0].position.y, expected.y, 0.01);
    }
    // The pointer state is shared by the whole process, so it is put back before another test
    // reads it.
    Engine::Input::Main().Reset();
}

// Three endings for the same effect: back to its pool, destroyed under a rule without pooling, or
// left active when neither a pool nor a rule owns it.
TEST_F(AttractedParticlesTest, AFlightGoesBackWhereItCameFrom) {
    Engine::SpawnPool& pool = Engine::SpawnPool::Named("particles");
    Engine::Node* pooled = pool.Spawn(FlightTemplate());
    pooled->GetComponent<AttractedParticles>()->Play(nullptr, 2, nullptr, nullptr, nullptr, nullptr, nullptr);
    RunFor(2);
    EXPECT_FALSE(pool.IsSpawned(*pooled));

    // One made for a rule without a pool ends as its rule says; one played without a rule is left alone.
    DropAnimator& animator = Animator({}, [this] {
        DropAnimatorSettings rule;
        rule.Prefab = Engine::Ref<Engine::Node>(&FlightTemplate());
        rule.Pooling = PoolingMode::NotPooled;
        return rule;
    }());
    IDropAnimation* made = DropAnimator::PlayParticleEffect(Coins, 2, nullptr, nullptr, DisplayType::Normal, false);
    ASSERT_NE(made, nullptr);
    // The node is gone by the time of the check, so it is watched through a reference that turns
    // empty, not through the raw pointer.
    Engine::Ref<Engine::Node> madeNode(&made->SceneObject());
    AttractedParticles& loose = Flight();
    loose.Play(nullptr, 2, nullptr, nullptr, nullptr, nullptr, nullptr);
    RunFor(2);
    EXPECT_FALSE(madeNode);
    EXPECT_TRUE(loose.GetNode().ActiveSelf());
    EXPECT_EQ(DropAnimator::Instance(), &animator);
}

TEST_F(AttractedParticlesTest, APopupGainFliesOnceTheScreenIsFree) {
    ResourceIndicator& coins = Counter("Coins");
    coins.Init(100);
    ASSERT_TRUE(items->AddItem(Coins, 4, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    Engine::Node* node = Engine::World::Main().Instantiate(Template(R"({ "name": "Get", "active": false,
        "ParticleSystem": { "loop": false, "playOnEnable": false, "duration": 0.05, "rate": 0, "speed": 0,
                            "lifetime": 0.2, "space": "World" },
        "ItemGetAnimation": {} })"));
    node->SetActive(true);
    node->GetComponent<ItemGetAnimation>()->Play(Item::Get(Coins), 4, DisplayType::Popup, nullptr, coins.target(),
                                                 &coins);
    // Half a second in, the gain is still held back and the counter has not begun to step. The
    // longer run that follows covers both the wait and the flight.
    RunFor(0.5);
    EXPECT_FALSE(coins.IsAnimating());
    RunFor(3);
    EXPECT_EQ(Shown(coins), "104");
}

TEST_F(AttractedParticlesTest, AColouringTintsEverySystemBetweenOpaqueAndAQuarterClear) {
    Engine::Node& node = Make(R"({ "name": "Sparks", "ColoringParticle": { "particles": ["@A", "@B"] },
        "children": [ { "name": "A", "ParticleSystem": { "playOnEnable": false } },
                      { "name": "B", "ParticleSystem": { "playOnEnable": false } } ] })");
    auto* coloring = node.GetComponent<ColoringParticle>();
    // The alpha of 0.1 given here is discarded. Red, green and blue reach both ends of each
    // system's range, while alpha is fixed at 1 for the lower end and 0.75 for the upper one, and
    // the colour read back is opaque.
    coloring->color(Engine::Color{1, 0.5f, 0.25f, 0.1f});
    for (const char* name : {"A", "B"}) {
        const Engine::ColorRange& range = node.Find(name)->GetComponent<Engine::ParticleSystem>()->color;
        EXPECT_EQ(range.min.g, 0.5f);
        EXPECT_EQ(range.min.a, 1);
        EXPECT_EQ(range.max.b, 0.25f);
        EXPECT_EQ(range.max.a, 0.75f);
    }
    EXPECT_EQ(coloring->color().a, 1);
    // Without the town camera the size is left alone.
    EXPECT_EQ(node.LocalScale(), Engine::Vec3(1));
}

}  // namespace
}  // namespace Dravik
