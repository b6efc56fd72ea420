/*
 * Checks small scene helpers: particles, dynamic targets, depth sorting, billboards, the pop on
 * enable and the tween resetter. Each test builds its own nodes in the fixture's FrameStepper and,
 * where time matters, moves it on in steps of 0.125 s, so 8 frames are one second. Expected values
 * are taken at chosen moments, such as just before and just after a fade begins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../engine/FrameStepper.h"
#include "core/queue/Delay.h"
#include "engine/anim/Tweens.h"
#include "engine/render/cameras/WorldCamera.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "visuals/anim/ObjectParticle.h"
#include "visuals/sorting/DynamicTarget.h"
#include "visuals/sorting/Sorters.h"
#include "visuals/transform/Billboard.h"
#include "visuals/tweens/PopOnEnable.h"

namespace Dravik {
namespace {

class SortingHelpersTest : public ::testing::Test {
protected:
    Engine::FrameStepper frames{0.125};
};

TEST_F(SortingHelpersTest, ParticleFadesInItsLastQuarterAndIsDestroyedAfterItsLife) {
    Engine::Node& piece = frames.NewNode("Piece");
    auto* sprite = piece.AddComponent<Engine::SpriteRenderer>();
    piece.AddComponent<ObjectParticle>()->Life = 2;
    // The last quarter of a 2 s life begins at 1.5 s, so the sprite is still opaque at this very
    // moment; 2 frames later, at 1.75 s, it is fading.
    frames.Frames(12);  // 1.5 s
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
    frames.Frames(2);
    EXPECT_LT(sprite->GetColor().a, 1.0f);
    // By 2.25 s the node is destroyed, so the test asks a Ref, which then reads as empty, and
    // leaves the plain reference alone.
    Engine::Ref<Engine::Node> ref(&piece);
    frames.Frames(4);
    EXPECT_FALSE(ref);
}

TEST_F(SortingHelpersTest, ParticleWithoutLifeStaysOpaqueAndRestsAfterBouncing) {
    Engine::Node& piece = frames.NewNode("Coin");
    piece.SetLocalPosition({0, 1, 0});
    auto* sprite = piece.AddComponent<Engine::SpriteRenderer>();
    auto* particle = piece.AddComponent<ObjectParticle>();
    particle->Speed = {0, -0.1f, 0};
    particle->UseBounce = true;
    particle->FloorLevel = 0.95f;
    // The Ref follows the component and not the node: coming to rest removes ObjectParticle, while
    // the piece stays and its position can still be read.
    Engine::Ref<ObjectParticle> ref(particle);
    frames.Frames(8);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
    EXPECT_FALSE(ref);  // a slow bounce brings it to rest
    EXPECT_NEAR(piece.LocalPosition().y, 0.945f, 1e-4f);
}

TEST_F(SortingHelpersTest, DynamicTargetsAreFoundWhileEnabled) {
    Engine::Node& node = frames.NewNode("Well");
    auto* target = node.AddComponent<DynamicTarget>();
    // The component is found under "testTarget" without a name being set, so that is its default
    // key.
    ASSERT_NE(DynamicTarget::Find("testTarget"), nullptr);
    EXPECT_EQ(DynamicTarget::Find("testTarget")->size(), 1u);
    EXPECT_EQ(DynamicTarget::Find("never"), nullptr);
    int disabled = 0;
    target->OnThisDisabled.Add(target, [&disabled](DynamicTarget*) { ++disabled; });
    node.SetActive(false);
    EXPECT_EQ(disabled, 1);
    // A name that was never registered gives null, but one whose targets are all disabled gives an
    // empty list. Callers of Find have to handle both.
    EXPECT_TRUE(DynamicTarget::Find("testTarget")->empty());
    EXPECT_TRUE(DynamicTarget::Existing().empty());
}

TEST_F(SortingHelpersTest, GroupSorterRoundsDepthHalfToEvenAndOwnsAGroupOnlyWithChildren) {
    Engine::Node& camera = frames.NewNode("Camera");
    camera.AddComponent<Engine::WorldCamera>();
    camera.SetLocalEuler({0, 180, 0});  // looking down -z: depth = 1000 z
    Engine::Node& root = frames.NewNode("Town");
    auto* sorter = root.AddComponent<SortingGroupSorter>();
    Engine::Node* near = root.AddChild("Near");
    near->SetLocalPosition({0, 0, 0.0025f});
    auto* nearGroup = near->AddComponent<Engine::SortingGroup>();
    Engine::Node* far = root.AddChild("Far");
    far->SetLocalPosition({0, 0, 0.0035f});
    auto* farGroup = far->AddComponent<Engine::SortingGroup>();
    root.AddChild("Plain")->AddChild("Inner")->AddComponent<Engine::SortingGroup>();
    frames.Frames(6);
    EXPECT_NE(root.GetComponent<Engine::SortingGroup>(), nullptr);
    // Depth 2.5 goes to 2 and 3.5 goes to 4, the even neighbours. Rounding halves up would give 3
    // and 4, so the near group is the one that tells the rules apart.
    EXPECT_EQ(nearGroup->SortingOrder(), 2);
    EXPECT_EQ(farGroup->SortingOrder(), 4);
    EXPECT_EQ(sorter->childGroups().size(), 3u);  // a group below a child counts for it
    // The list is built before the loop starts, so "Plain" is looked up while it still exists.
    // With the child groups gone, the next frame removes the root's own group.
    for (Engine::Node* child : {near, far, root.Find("Plain")}) child->DestroyNow();
    frames.Frames(1);
    EXPECT_EQ(root.GetComponent<Engine::SortingGroup>(), nullptr);
}

TEST_F(SortingHelpersTest, BillboardFlipsByPositionAndStretchesUpright) {
    Engine::Node& camera = frames.NewNode("Camera");
    camera.AddComponent<Engine::WorldCamera>();
    camera.SetLocalEuler({60, 0, 0});
    Engine::Node& tree = frames.NewNode("Tree");
    tree.SetActive(false);
    auto* billboard = tree.AddComponent<Billboard>();
    billboard->FlipRandom = true;
    tree.SetLocalPosition({1.25f, 3.5f, 0});
    const bool first = billboard->GetFlipped();
    // The flip depends on where the tree stands and not on a new draw, so repeated calls agree. It
    // is asked while the tree is inactive.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(billboard->GetFlipped(), first);
    tree.SetLocalPosition({-1.25f, 3.5f, 0});
    EXPECT_FALSE(billboard->GetFlipped());
    billboard->FlipRandom = false;
    billboard->Vertical = true;
    tree.SetActive(true);
    // The camera is pitched by 60 degrees, and 1 / cos 60 = 2: the upright picture is stretched to
    // twice its height to make up for the foreshortening.
    EXPECT_NEAR(tree.LocalScale().y, 2.0f, 1e-4f);
    EXPECT_NEAR(tree.LocalEuler().x, 0.0f, 1e-3f);
}

TEST_F(SortingHelpersTest, PopEndsAtFullSizeAndActsOnABillboardInPlace) {
    Engine::Node& drop = frames.NewNode("Drop");
    drop.SetLocalScale({2, 2, 2});
    drop.AddComponent<PopOnEnable>();
    frames.Frames(4);
    // The pop ends at a scale of one and does not return to the 2 the node had before.
    EXPECT_EQ(drop.LocalScale(), Engine::Vec3(1, 1, 1));
    Engine::Node& house = frames.NewNode("House");
    Engine::Node* picture = house.AddChild("Picture");
    picture->AddComponent<Billboard>();
    picture->SetLocalScale({-3, 3, 3});
    // DoScaling is called on the parent, which has no PopOnEnable of its own. The mirrored -3 ends
    // as 3, so the sign of the old scale is not kept.
    PopOnEnable::DoScaling(&house);
    frames.Frames(4);
    EXPECT_EQ(picture->LocalScale(), Engine::Vec3(3, 3, 3));  // from the billboard's own size
    EXPECT_EQ(house.LocalScale(), Engine::Vec3(1, 1, 1));
}

TEST_F(SortingHelpersTest, ResetterRunsOneChainWhateverTheEnablings) {
    Engine::Node& queue = frames.NewNode("Delay");
    queue.AddComponent<Delay>();
    Engine::Node& node = frames.NewNode("Pump");
    auto* tween = node.AddComponent<Engine::TweenScale>();
    tween->duration = 1;
    tween->to = {2, 2, 2};
    int finishes = 0;
    tween->onFinished.Add(tween, [&finishes] { ++finishes; });
    auto* resetter = node.AddComponent<TweenScaleResetter>();
    resetter->Tweener = Engine::Ref<Engine::Tween>(tween);
    for (int i = 0; i < 3; ++i) {
        resetter->SetEnabled(false);
        resetter->SetEnabled(true);
    }
    // 36 frames are 4.5 s, room for at most four runs of the 1 s tween; the lower bound of three
    // leaves slack for the restarts.
    frames.Frames(8 * 4 + 4);
    // A pile of chains would restart the tween before it could finish.
    EXPECT_GE(finishes, 3);
    EXPECT_LE(finishes, 4);
}

}  // namespace
}  // namespace Dravik
