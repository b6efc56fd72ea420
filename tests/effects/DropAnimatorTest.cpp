/*
 * Checks how a change in the player's items picks a rule, launches an effect and brings the linked
 * counters up to date. The animator listens for item changes: a shown one flies to the first
 * active counter linked to that item and the other links are set at once, while a hidden one
 * reaches the counters a frame later. The rule and burst arithmetic is tested on its own, without
 * a world. Tests that watch flight launches attach to an event shared by all flights and must
 * detach before they return.
 */
#include "effects/flights/DropAnimator.h"

#include <gtest/gtest.h>

#include "FlightsFixture.h"
#include "effects/flights/DropItemAnimation.h"
#include "items/definitions/ItemCategorySettings.h"
#include "items/definitions/ItemData.h"

namespace Dravik {
namespace {

class DropAnimatorTest : public FlightsTesting::FlightsFixture {};

// Each row changes one condition and leaves the others open, so a failing case number points to a
// single check.
TEST(DropRuleTest, ARuleTakesTheChangesItNames) {
    struct Case {
        ModifyMode mode;
        // Compared with the size of the change, ignoring its sign and including the upper bound: 0
        // to 5 takes -5 but not 5.5. A pair of -1 sets no limit, whereas an upper bound of 0 is a
        // real limit, so {3, 0} refuses 3.
        IntPair range;
        // One bit per display type, at the position of its enum value; -1 has every bit set and
        // takes all of them.
        int32_t types;
        // An empty list takes any item. Once it names some, an id outside it is refused, 0
        // included.
        std::vector<int32_t> items;
        int32_t id;
        double count;
        DisplayType type;
        bool accepted;
    };
    const std::vector<Case> cases{
        {ModifyMode::Add, {-1, -1}, -1, {}, 0, 0, DisplayType::Normal, true},  // zero is a gain
        {ModifyMode::Add, {-1, -1}, -1, {}, 0, -1, DisplayType::Normal, false},
        {ModifyMode::Remove, {-1, -1}, -1, {}, 0, -1, DisplayType::Normal, true},
        {ModifyMode::Both, {0, 5}, -1, {}, 0, -5, DisplayType::Normal, true},
        {ModifyMode::Both, {0, 5}, -1, {}, 0, 5.5, DisplayType::Normal, false},
        {ModifyMode::Both, {3, 0}, -1, {}, 0, 3, DisplayType::Normal, false},
        {ModifyMode::Both, {-1, -1}, 1 << 1, {}, 0, 1, DisplayType::Popup, true},
        {ModifyMode::Both, {-1, -1}, 1 << 1, {}, 0, 1, DisplayType::Normal, false},
        {ModifyMode::Both, {-1, -1}, -1, {4, 5}, 5, 1, DisplayType::Normal, true},
        {ModifyMode::Both, {-1, -1}, -1, {4, 5}, 0, 1, DisplayType::Normal, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        DropAnimatorSettings rule;
        rule.Mode = c.mode;
        rule.CountRange = c.range;
        rule.Types = c.types;
        rule.Items = c.items;
        EXPECT_EQ(rule.Accepts(c.id, c.count, c.type), c.accepted) << "case " << i;
    }
}

// The number of bursts is the size of the drop, at least one and at most five, and the drop is
// shared evenly among them: 12 gives five bursts of 2.4. A share does not fall below 1, so a drop
// of 0.5 gives one burst of 1, more than was dropped.
TEST(DropItemAnimationTest, ADropBurstsIntoAtMostFiveGains) {
    struct Case {
        double count;
        int bursts;
        double each;
    };
    for (const Case& c : std::vector<Case>{{3, 3, 1}, {12, 5, 2.4}, {0.5, 1, 1}, {-7, 5, 1.4}}) {
        EXPECT_EQ(DropItemAnimation::Bursts(c.count), c.bursts) << c.count;
        EXPECT_DOUBLE_EQ(DropItemAnimation::BurstCount(c.count), c.each) << c.count;
    }
}

TEST_F(DropAnimatorTest, ADropRuleThatTakesNormalChangesIsRefused) {
    DropAnimatorSettings rule;
    rule.Name = "Drops";
    rule.Prefab =
        Engine::Ref<Engine::Node>(&Template(R"({ "name": "Drop", "active": false, "DropItemAnimation": {} })"));
    // The rule leaves its types at the default, which includes normal changes. The animator
    // reports it by name and stops using it for those, but keeps it for drops, so the rule stays
    // usable.
    DropAnimator& animator = Animator({}, rule);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("\"Drops\""), std::string::npos);
    EXPECT_EQ(animator.GetRule(Coins, 1, DisplayType::Normal), nullptr);
    EXPECT_NE(animator.GetRule(Coins, 1, DisplayType::Drop), nullptr);
}

// No Init is called on these counters; they read the held 100 once the animator has had its frame.
// Link order matters, since the first active counter gets the flight.
TEST_F(DropAnimatorTest, TheFlyingCounterCountsUpAndEveryOtherLinkIsSetAtOnce) {
    ResourceIndicator& hud = Counter("Hud");
    ResourceIndicator& shop = Counter("Shop");
    DropAnimator& animator =
        Animator({{Coins, Engine::Ref<ResourceIndicator>(&hud)}, {Coins, Engine::Ref<ResourceIndicator>(&shop)}});
    EXPECT_EQ(Shown(hud), "100");
    EXPECT_EQ(animator.GetIndicator(Coins), &hud);

    ASSERT_TRUE(items->AddItem(Coins, 5, nullptr, ProcessMethod::NoCheck, DisplayType::Normal));
    EXPECT_TRUE(hud.IsAnimating());
    EXPECT_EQ(Shown(hud), "100");
    EXPECT_EQ(Shown(shop), "105");
    // Particles live 0.05 s, about three frames, so ten frames are enough for the flight to land
    // and the counter to settle.
    Frames(10);
    EXPECT_EQ(Shown(hud), "105");

    // With the first counter hidden the flight goes to the second; the first shows the true count at once.
    hud.GetNode().SetActive(false);
    ASSERT_TRUE(items->AddItem(Coins, 5, nullptr, ProcessMethod::NoCheck, DisplayType::Normal));
    EXPECT_TRUE(shop.IsAnimating());
    EXPECT_EQ(Shown(hud), "110");
    Frames(10);
    EXPECT_EQ(Shown(shop), "110");

    // Nothing flies for a change that is not shown, so no counter is left behind.
    hud.GetNode().SetActive(true);
    ASSERT_TRUE(items->AddItem(Coins, 5, nullptr, ProcessMethod::NoCheck, DisplayType::DoNotShow));
    EXPECT_EQ(Shown(hud), "115");
    EXPECT_EQ(Shown(shop), "115");
    // A hidden change refreshes nothing in its own frame, and a crumb nothing at all.
    ASSERT_TRUE(items->AddItem(Coins, 5, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    // The player now holds a little over 120, yet both counters stay at 115, because no frame runs
    // between these changes and the checks.
    ASSERT_TRUE(items->AddItem(Coins, 0.005, nullptr, ProcessMethod::NoCheck, DisplayType::Normal));
    EXPECT_EQ(Shown(hud), "115");
    EXPECT_FALSE(hud.IsAnimating());
}

TEST_F(DropAnimatorTest, AHiddenChangeShowsOnTheLinksAFrameLaterUnlessAShowIsToCome) {
    ResourceIndicator& hud = Counter("Hud");
    Animator({{Coins, Engine::Ref<ResourceIndicator>(&hud)}});
    ASSERT_TRUE(items->AddItem(Coins, 5, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    EXPECT_EQ(Shown(hud), "100");
    Frames(1);
    EXPECT_EQ(Shown(hud), "105");

    // A flight under way when a hidden change comes lands on the true count, not on the one it set out for.
    ASSERT_TRUE(items->AddItem(Coins, 5, nullptr, ProcessMethod::NoCheck, DisplayType::Normal));
    EXPECT_TRUE(hud.IsAnimating());
    // The flight set out when 110 were held. Removing 50 in mid-air makes 60 the true count, and
    // that is where the counter has to land.
    ASSERT_TRUE(items->RemoveItem(Coins, 50, nullptr, DisplayType::Hidden));
    Frames(10);
    EXPECT_FALSE(hud.IsAnimating());
    EXPECT_EQ(Shown(hud), "60");

    // Held for a show to come, the counter keeps its count until the show counts it up.
    DropAnimator::HoldCounters(Coins);
    ASSERT_TRUE(items->AddItem(Coins, 40, nullptr, ProcessMethod::NoCheck, DisplayType::Hidden));
    Frames(2);
    EXPECT_EQ(Shown(hud), "60");
    // This only plays the effect and adds no items: the 40 were booked above, so the counter
    // climbs from 60 to the 100 already held.
    items->EffectPlay(Coins, 40, nullptr, DisplayType::Normal, false);
    EXPECT_TRUE(hud.IsAnimating());
    Frames(10);
    EXPECT_EQ(Shown(hud), "100");
}

TEST_F(DropAnimatorTest, ASecondGainOfAUniqueItemIsNotShown) {
    ItemData* wood = Item::Get(Wood);
    auto* category = wood->Settings();
    ASSERT_NE(category, nullptr);
    const bool wasUnique = category->IsUnique;
    const DisplayType wasEffect = category->DropEffect;
    // The settings belong to the item table and not to this test, so both values are saved above
    // and restored before the checks.
    category->IsUnique = true;
    category->DropEffect = DisplayType::Normal;
    ResourceIndicator& counter = Counter("Wood");
    Animator({{Wood, Engine::Ref<ResourceIndicator>(&counter)}});
    int launched = 0;
    AttractedParticles::OnAnimationBegin.Add(Engine::Key("test"), [&launched](AttractedParticles*) { ++launched; });
    items->AddItem(Wood, 1, nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
    // Copied before the second gain, so the checks can tell which of the two gains launched the
    // flight.
    const int first = launched;
    items->AddItem(Wood, 1, nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
    // The handler refers to a local variable, so it must be gone before the test returns.
    AttractedParticles::OnAnimationBegin.RemoveAll(Engine::Key("test"));
    category->IsUnique = wasUnique;
    category->DropEffect = wasEffect;
    Frames(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(launched, 1);
    // Only the effect is skipped for the second gain; the item is still added and the counter
    // shows it.
    EXPECT_EQ(Shown(counter), "2");
}

TEST_F(DropAnimatorTest, CallbacksFollowTheCounterStepsOfTheirLaunch) {
    ResourceIndicator& coins = Counter("Coins");
    Animator({{Coins, Engine::Ref<ResourceIndicator>(&coins)}});
    int hits = 0;
    IDropAnimation* effect = DropAnimator::PlayParticleEffect(
        Coins, 4, nullptr, coins.target(), [&hits] { ++hits; }, nullptr, false);
    ASSERT_NE(effect, nullptr);
    Frames(10);
    EXPECT_EQ(hits, 4);
    // The handlers are gone with the batch: another flight to the same counter calls nothing.
    DropAnimator::PlayParticleEffect(Coins, 3, nullptr, coins.target(), DisplayType::Normal, true);
    Frames(10);
    EXPECT_EQ(hits, 4);
    EXPECT_TRUE(coins.OnAnimationStep.Empty() || !coins.IsAnimating());
}

TEST_F(DropAnimatorTest, ADroppedItemBouncesThenBurstsIntoGainsAndEnds) {
    ResourceIndicator& wood = Counter("Wood");
    DropAnimatorSettings drop;
    drop.Name = "Drops";
    // Narrowed to drops, since a drop rule that also takes normal changes is reported as an error,
    // and this test expects none.
    drop.Types = 1 << static_cast<int>(DisplayType::Drop);
    drop.Pooling = PoolingMode::NotPooled;
    drop.Prefab = Engine::Ref<Engine::Node>(&Template(R"({ "name": "Drop", "active": false,
        "SpriteRenderer": {}, "DropItemAnimation": { "Image": "@" } })"));
    DropAnimator& animator = Animator({{Wood, Engine::Ref<ResourceIndicator>(&wood)}}, drop);
    // Each burst is a gain with a flight of its own, which the drop rule does not accept. Without
    // this second rule the item would bounce but nothing would fly to the counter.
    DropAnimatorSettings gains;
    gains.Prefab = Engine::Ref<Engine::Node>(&FlightTemplate());
    animator.rules.push_back(gains);
    int bursts = 0;
    AttractedParticles::OnAnimationBegin.Add(Engine::Key("test"), [&bursts](AttractedParticles*) { ++bursts; });
    Engine::Node* field = scene->CreateRoot("Field");
    ASSERT_TRUE(items->AddItem(Wood, 3, field, ProcessMethod::NoCheck, DisplayType::Drop));
    ASSERT_NE(Engine::World::Main().FindComponent<DropItemAnimation>(), nullptr);
    // The bounce runs on frame time (1/60 s a frame here), the bursts' spacing on the routines' clock.
    Frames(60);
    EXPECT_EQ(bursts, 0) << "still bouncing";
    // Three wood make three bursts of one each. The wait covers the rest of the bounce, the pauses
    // between bursts and the last flight, after which the unpooled drop must have left the world.
    Frames(200);
    AttractedParticles::OnAnimationBegin.RemoveAll(Engine::Key("test"));
    EXPECT_EQ(bursts, 3);
    EXPECT_EQ(Shown(wood), "3");
    EXPECT_EQ(Engine::World::Main().FindComponent<DropItemAnimation>(true), nullptr);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace Dravik
