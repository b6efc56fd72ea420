/*
 * Tests the speech-bubble system of the town: anchors above objects, groups of bubbles on an
 * anchor, and the bubbles cloned from templates. SetUp loads the templates into the camera scene
 * and gets the anchor of a house; the tests then add groups and bubbles to it and step frames
 * where a glide, a delay or a removal needs time. Bubbles keeps static state, which is reset
 * before and after each test.
 */
#include "CameraFixture.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "gui/GUIManager.h"
#include "town/bubbles/BubbleKinds.h"
#include "town/bubbles/Bubbles.h"

namespace TownTesting {
namespace {

using Dravik::Bubble;
using Dravik::BubbleGroup;
using Dravik::BubbleNode;
using Dravik::Bubbles;

// The system with an icon template by kind and a fill and a text template by class; the fill's class is
// listed twice.
constexpr const char* kBubbles = R"(,
    {"name": "Bubbles", "Bubbles": {
        "bubblesByEnum": {"keys": [0, 1], "values": ["@Templates/Drop", "@Templates/Zzz"]},
        "prefabs": ["@Templates/Fill", "@Templates/Text", "@Templates/Fill 2"]},
     "children": [{"name": "Templates", "active": false, "children": [
        {"name": "Drop", "BubbleIcon": {"icon": "@Icon"}, "children": [{"name": "Icon", "SpriteRenderer": {}}]},
        {"name": "Zzz", "BubbleIcon": {}},
        {"name": "Fill", "BubbleFill": {"icon": "@Bar"}, "children": [{"name": "Bar", "SpriteRenderer": {}}]},
        {"name": "Text", "BubbleText": {}},
        {"name": "Fill 2", "BubbleFill": {}}]}]},
    {"name": "House", "position": [2, 0, 3]})";

// Adds the bubble templates and a house to the camera rig. The house stands at height 0, so the
// height of its anchor can be read directly from the world position.
class BubblesTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // Runs before Build so that the system loaded with the scene does not meet state from an
        // earlier test.
        Bubbles::ResetStatics();
        Build("", kBubbles);
        house = scene->Find("House");
        node = Bubbles::GetBubbleNode(house);
        // A fatal failure here makes the test framework skip the test body, so the tests can use
        // node without checking it.
        ASSERT_NE(node, nullptr);
    }
    void TearDown() override {
        // The bubble statics are dropped while the scene still exists; the base class then clears
        // the world.
        Bubbles::ResetStatics();
        CameraFixture::TearDown();
    }
    Bubble* Icon(BubbleGroup& group) { return group.AddPrefab(Dravik::BubbleType::Icon); }

    Engine::Node* house = nullptr;
    BubbleNode* node = nullptr;
};

TEST_F(BubblesTest, TheAnchorIsMadeOnceAboveItsObject) {
    // Asking again for the same object gives the anchor made in SetUp and does not stack a second
    // one on it.
    EXPECT_EQ(Bubbles::GetBubbleNode(house), node);
    EXPECT_EQ(node->GetNode().Name(), "bubble node");
    EXPECT_EQ(node->GetNode().Parent(), house);
    EXPECT_NEAR(node->GetNode().WorldPosition().y, 2.65f, 1e-5);

    // A parent scaled to zero has no inverse scale to compensate with, so the anchor must fall
    // back to a local scale of 1 and take the given offset as it is.
    Engine::Node* flat = scene->CreateRoot("Flat");
    flat->SetLocalScale({0, 0, 0});
    BubbleNode* under = Bubbles::GetBubbleNode(flat, {0, 1, 0});
    EXPECT_EQ(under->GetNode().LocalPosition(), Engine::Vec3(0, 1, 0));
    EXPECT_EQ(under->GetNode().LocalScale(), Engine::Vec3(1, 1, 1));
}

TEST_F(BubblesTest, BubblesSitOnAnArcAboveTheAnchor) {
    struct Case {
        int index, count;
        float x, y, angle;
    };
    // The expected values lie on a circle of radius 2 whose top is the anchor, with 20 degrees
    // between neighbours. For bubble 0 of 2 the angle is (0 - 0.5) * 20 = -10, x is 2 * sin(-10°)
    // = -0.347 and y is 2 * (cos(10°) - 1) = -0.030.
    for (const Case& c : {Case{0, 1, 0, 0, 0}, Case{0, 2, -0.347f, -0.030f, -10}, Case{1, 2, 0.347f, -0.030f, 10},
                          Case{0, 3, -0.684f, -0.121f, -20}, Case{1, 3, 0, 0, 0}, Case{2, 3, 0.684f, -0.121f, 20}}) {
        Engine::Vec2 position;
        float angle = 0;
        Bubbles::CalculateBubblePosition(c.index, c.count, position, angle);
        EXPECT_NEAR(position.x, c.x, 1e-3) << c.index << " of " << c.count;
        EXPECT_NEAR(position.y, c.y, 1e-3) << c.index << " of " << c.count;
        EXPECT_NEAR(angle, c.angle, 1e-4) << c.index << " of " << c.count;
    }

    BubbleGroup* group = node->GroupAdd(Engine::Key("quest"));
    // Each added bubble changes the count and with it the place of the others, so positions are
    // read after the glides have ended.
    for (int i = 0; i < 3; ++i) Icon(*group);
    Frames(70);  // the glides take a second
    const auto& bubbles = group->GetBubbles();
    EXPECT_NEAR(bubbles[0]->GetNode().LocalPosition().x, -0.684f, 1e-3);
    EXPECT_NEAR(bubbles[2]->GetNode().LocalPosition().x, 0.684f, 1e-3);
    EXPECT_NEAR(bubbles[0]->Rotation(), -20, 1e-3);
    EXPECT_NEAR(bubbles[2]->Rotation(), -340, 1e-3);  // 20, read back through 0..360
}

// A bubble faces the way its anchor does, which is the tilted camera's, also one that does not lean: seen from
// there it is round, not an oval lying in the world's upright plane.
TEST_F(BubblesTest, ABubbleFacesTheCameraLikeItsAnchor) {
    BubbleGroup* group = node->GroupAdd(Engine::Key("quest"));
    Bubble* text = group->AddPrefab(Bubbles::GetPrefab<Dravik::BubbleText>());
    ASSERT_NE(text, nullptr);
    Frames(2);
    const Engine::Vec3 facing = node->GetNode().WorldRotation() * Engine::Vec3(0, 0, 1);
    const Engine::Vec3 own = text->GetNode().WorldRotation() * Engine::Vec3(0, 0, 1);
    // An anchor that had not turned would give z = 1 here, and the comparison below would then
    // prove nothing about the camera.
    EXPECT_LT(facing.z, 0.9f);  // the anchor has turned towards the camera
    // Both are unit vectors, so a dot product of 1 means the same direction.
    EXPECT_NEAR(glm::dot(own, facing), 1.0f, 1e-4);
}

TEST_F(BubblesTest, TheAnchorShowsItsGroupOfHighestPriority) {
    BubbleGroup* five = node->GroupAdd(Engine::Key("five"), 5);
    BubbleGroup* zero = node->GroupAdd(Engine::Key("zero"), 0);
    for (BubbleGroup* group : {five, zero}) Icon(*group);
    EXPECT_EQ(node->GroupGetActive(), five);
    // The 9 would beat the shown group's 5 if it were taken over, so the next check would notice
    // it.
    EXPECT_EQ(node->GroupAdd(Engine::Key("zero"), 9, false), zero);  // kept, priority unchanged
    EXPECT_EQ(node->GroupGetActive(), five);

    // Shares priority 5 with "five": on a tie the group added later is shown. "three" comes later
    // still, but its lower priority keeps it hidden.
    BubbleGroup* newer = node->GroupAdd(Engine::Key("newer"), 5);
    Icon(*newer);
    BubbleGroup* three = node->GroupAdd(Engine::Key("three"), 3);
    Icon(*three);
    EXPECT_EQ(node->GroupGetActive(), newer);
    EXPECT_TRUE(newer->GetNode().ActiveSelf());
    EXPECT_FALSE(five->GetNode().ActiveSelf());
    EXPECT_FALSE(three->GetNode().ActiveSelf());

    node->GroupRemove();  // the shown one; its bubbles have no hide animation
    // With the newest group gone, the other one of priority 5 takes over again, ahead of 3 and 0.
    EXPECT_EQ(node->GroupGetActive(), five);
    for (const char* key : {"five", "three", "zero"}) node->GroupRemove(Engine::Key(key));
    // The removals are given one frame to finish before the anchor is expected to be empty.
    Frame();
    EXPECT_EQ(node->GroupGetActive(), nullptr);
    EXPECT_EQ(node->Count(), 0);
}

TEST_F(BubblesTest, ShowCustomReplacesTheGroupAndItsBubblesAtOnce) {
    std::vector<Bubble*> first{Bubbles::BPrefab(Dravik::BubbleType::Drop)};
    BubbleGroup* group = Bubbles::ShowCustom(house, "offer", &first);
    // Taken after the call, when first[0] is a bubble living in the group. The Ref turns false
    // once that bubble is destroyed, which the second call must do without waiting for a frame.
    Engine::Ref<Bubble> old(first[0]);
    std::vector<Bubble*> second{Bubbles::BPrefab(Dravik::BubbleType::Zzz), Bubbles::BPrefab(Dravik::BubbleType::Drop)};
    BubbleGroup* again = Bubbles::ShowCustom(house, "offer", &second);
    EXPECT_NE(group, again);
    EXPECT_FALSE(old);
    EXPECT_EQ(Bubbles::Get(house, "offer"), again);
    EXPECT_EQ(again->Count(), 2);
    // Searches the whole anchor, so a bubble left over from the replaced group would make it
    // three.
    EXPECT_EQ(Bubbles::GetBubbles<Dravik::BubbleIcon>(node).size(), 2u);
}

TEST_F(BubblesTest, AddingToAGroupBeingRemovedKeepsIt) {
    BubbleGroup* group = node->GroupAdd(Engine::Key("quest"));
    Bubble* first = Icon(*group);
    // Watches the group without keeping it alive, so it tells later whether the group was
    // destroyed.
    Engine::Ref<BubbleGroup> held(group);
    group->RemoveBubble(first, 0.5f);
    group->RemoveGroup(0.5f);
    EXPECT_TRUE(group->IsRemoved);
    // Adding a bubble during the half-second delay must cancel the removal of the group, but not
    // that of the first bubble.
    Icon(*group);
    EXPECT_FALSE(group->IsRemoved);
    // One second, twice the delay: the first bubble is gone by then and the new one is left.
    Frames(60);
    EXPECT_TRUE(held);
    EXPECT_EQ(group->Count(), 1);

    Bubbles::HideAll(house);
    Frame();
    EXPECT_FALSE(held);  // the last bubble went, and the group with it
}

TEST_F(BubblesTest, AHiddenInterfacePartHidesEveryAnchor) {
    Dravik::GUIManager::OnUIVisibilityChanged.Raise("Bubbles", false);
    EXPECT_FALSE(node->GetNode().ActiveSelf());
    // An anchor made while the part is hidden has to start hidden, although it did not exist when
    // the event was raised.
    Engine::Node* later = scene->CreateRoot("Later");
    EXPECT_FALSE(Bubbles::GetBubbleNode(later)->GetNode().ActiveSelf());
    Dravik::GUIManager::OnUIVisibilityChanged.Raise("Bubbles", true);
    EXPECT_TRUE(node->GetNode().ActiveSelf());
    EXPECT_TRUE(Bubbles::GetBubbleNode(later)->GetNode().ActiveSelf());
}

TEST_F(BubblesTest, TemplatesAreFoundByKindAndByExactClass) {
    // Two names for one value, so asking for Icon finds the template listed under Drop.
    EXPECT_EQ(Dravik::BubbleType::Icon, Dravik::BubbleType::Drop);
    EXPECT_EQ(Bubbles::GetPrefab(Dravik::BubbleType::Icon)->GetNode().Name(), "Drop");
    EXPECT_EQ(Bubbles::GetPrefab<Dravik::BubbleFill>()->GetNode().Name(), "Fill");
    EXPECT_EQ(Bubbles::GetPrefab<Dravik::BubbleText>()->GetNode().Name(), "Text");
    EXPECT_EQ(Bubbles::GetPrefab<Dravik::BubbleIcon>(), nullptr);  // a fill is not found as an icon
    // The second fill template is reported and the first one stays in use. Comparing the whole
    // list also shows that nothing else was logged since SetUp.
    EXPECT_EQ(errors, (std::vector<std::string>{"There is a duplicate prefab of type BubbleFill. All cached prefabs "
                                                "must have unique types."}));
    EXPECT_EQ(
        Dravik::ExBubbleIcon::Icon(*node->GroupAdd(Engine::Key("a")), {}, Dravik::BubbleType::Zzz)->GetNode().Name(),
        "Zzz");
}

TEST_F(BubblesTest, KindsShowTheirValues) {
    BubbleGroup* group = node->GroupAdd(Engine::Key("kinds"));
    auto* text = group->AddPrefab(Bubbles::GetPrefab<Dravik::BubbleText>());
    ASSERT_NE(text, nullptr);
    auto* label = text->GetNode().AddComponent<Engine::Text>();
    // The text template has no label of its own, so the test supplies one for the bubble to write
    // to.
    text->textMesh = Engine::Ref<Engine::Text>(label);
    // Halves go to the even neighbour: 12.5 becomes 12, 14.5 becomes 14 and 15.5 becomes 16.
    for (auto [bonus, shown] : {std::pair{0.125f, "+12%"}, {0.145f, "+14%"}, {0.155f, "+16%"}, {0.15f, "+15%"}}) {
        text->Set(bonus);
        EXPECT_EQ(label->GetText(), shown) << bonus;
    }

    auto* fill = group->AddPrefab(Bubbles::GetPrefab<Dravik::BubbleFill>());
    fill->Set(0.5f);
    // The bar is drawn sliced so that its width can shrink to the value, here 0.5, without
    // squeezing its ends.
    EXPECT_EQ(fill->icon->DrawMode(), Engine::ImageType::Sliced);
    EXPECT_FLOAT_EQ(fill->icon->Size().x, 0.5f);

    // A hidden bubble stays hidden when other code wakes it; only Show brings it back.
    fill->Hide();
    fill->GetNode().SetActive(true);
    EXPECT_FALSE(fill->GetNode().ActiveSelf());
    fill->Show();
    EXPECT_TRUE(fill->GetNode().ActiveSelf());
}

TEST_F(BubblesTest, BubblesGrowWithTheZoom) {
    Dravik::GameCamera::Instance()->zoom(0);
    EXPECT_FLOAT_EQ(Bubbles::GetBubblesScale(), 0.8f);
    Dravik::GameCamera::Instance()->zoom(1);
    EXPECT_FLOAT_EQ(Bubbles::GetBubblesScale(), 2.2f);
    // Modifiers run on the scale that the zoom has already given: 2.2 * 2 = 4.4. The handler sits
    // in a static event, so the test takes it out again by its key.
    Bubbles::ModifyBubbleScale.Add(Engine::Key("test"), [](float& scale) { scale *= 2; });
    EXPECT_FLOAT_EQ(Bubbles::GetBubblesScale(), 4.4f);
    Bubbles::ModifyBubbleScale.RemoveAll(Engine::Key("test"));
}

}  // namespace
}  // namespace TownTesting
