// Restrictions per owner, the permissions that lift them and the tap check of the map.
#include "CameraFixture.h"
#include "core/interfaces/QueryInterfaces.h"
#include "town/GameCameraPermissions.h"
#include "town/QueueConditionRestrictions.h"

namespace TownTesting {
namespace {

using Dravik::GameCamera;
using R = GameCamera::Restrictions;

// Gives the tests two owners, a and b, and three objects to tap: house, its child door, and shed,
// which stands apart. The updates counter shows how often the combined restrictions were worked
// out anew, which the resulting bits alone would not tell.
class GameCameraRestrictions : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        GameCamera::OnUpdateRestrictions.Add(Engine::Key("test"), [this] { ++updates; });
        a = scene->CreateRoot("A");
        b = scene->CreateRoot("B");
        house = scene->CreateRoot("House");
        door = house->AddChild("Door");
        shed = scene->CreateRoot("Shed");
    }
    void TearDown() override {
        GameCamera::OnUpdateRestrictions.RemoveAll(Engine::Key("test"));
        CameraFixture::TearDown();
    }
    // CheckClickAllowed takes the reference by address and may change it, as the ClickTransfer
    // handlers do. The local copy keeps the caller's node out of that, so a test that wants to see
    // the redirected node calls the check directly.
    bool Tap(Engine::Node* node) {
        Engine::Ref<Engine::Node> ref(node);
        return GameCamera::CheckClickAllowed(ref, false);
    }

    int updates = 0;
    Engine::Node *a = nullptr, *b = nullptr, *house = nullptr, *door = nullptr, *shed = nullptr;
};

TEST_F(GameCameraRestrictions, OwnersCombineAndAPermissionLiftsItsBitsForEveryone) {
    GameCamera::Block(a, R::Clicks | R::Move);
    GameCamera::Block(b, R::UI);
    GameCamera::Allow(b, R::Clicks, {Engine::Ref<Engine::Node>(house)});
    // The blocks add up to Clicks, Move and UI, and the permission of b takes Clicks out again,
    // although it was a who blocked it.
    EXPECT_EQ(GameCamera::GetRestrictions(), R::Move | R::UI);
    EXPECT_TRUE(Tap(house));
    EXPECT_TRUE(Tap(shed)) << "the Clicks bit is lifted for every object";

    // A second Allow by the same owner replaces the first. With no bits to lift, the Clicks lock
    // is back, and now the list of objects decides which taps pass.
    GameCamera::Allow(b, R::None, {Engine::Ref<Engine::Node>(house)});
    EXPECT_EQ(GameCamera::GetRestrictions(), R::Clicks | R::Move | R::UI);
    EXPECT_TRUE(Tap(house));
    EXPECT_FALSE(Tap(door)) << "only the allowed object itself, not its children";
    EXPECT_FALSE(Tap(shed));
    EXPECT_FALSE(GameCamera::CheckUIClickBlocked(door, true)) << "the interface filter accepts children";
    EXPECT_TRUE(GameCamera::CheckUIClickBlocked(door, false));

    // Blocks and permissions are kept apart: b holds one of each, so it takes both Disallow and
    // Unblock to clear it.
    GameCamera::Unblock(a);
    GameCamera::Disallow(b);
    GameCamera::Unblock(b);
    EXPECT_EQ(GameCamera::GetRestrictions(), R::None);
    EXPECT_FALSE(GameCamera::GotRestictions(a));
    EXPECT_FALSE(GameCamera::GotPermissions(b));
}

TEST_F(GameCameraRestrictions, QueuedPopUpsWaitWhileTheInterfaceIsLocked) {
    Dravik::QueueConditionRestrictions condition;
    EXPECT_TRUE(condition.IsValid());
    GameCamera::Block(a, R::UI | R::Clicks);
    EXPECT_FALSE(condition.IsValid());
    // This lifts UI and leaves Clicks locked, so the condition of the queue depends on the UI bit
    // and not on the absence of all restrictions.
    GameCamera::Allow(b, R::UI);
    EXPECT_TRUE(condition.IsValid()) << "a permission lifts the lock";
}

TEST_F(GameCameraRestrictions, OnlyRealChangesRecompute) {
    // A block without bits counts as no entry, so the two removals after it find nothing to
    // remove, and a null owner is ignored. None of the four calls may raise the update event.
    GameCamera::Block(a, R::None);
    GameCamera::Unblock(a);
    GameCamera::Disallow(a);
    GameCamera::Allow(nullptr, R::Clicks);
    EXPECT_EQ(updates, 0);
    GameCamera::Block(a, R::Zoom);
    EXPECT_EQ(updates, 1);
}

TEST_F(GameCameraRestrictions, ADestroyedOwnerCountsUntilTheNextRecomputationDropsIt) {
    GameCamera::Block(a, R::Clicks);
    GameCamera::Allow(a, R::Move);
    a->DestroyNow();
    // The combined value is stored and not worked out on reading, so the bits of the destroyed
    // owner are still in it.
    EXPECT_EQ(GameCamera::GetRestrictions(), R::Clicks);
    // A block by another owner forces the recomputation. It drops what a had set, so Zoom alone
    // remains, and it reports the loss once although a held both a block and a permission.
    GameCamera::Block(b, R::Zoom);
    EXPECT_EQ(GameCamera::GetRestrictions(), R::Zoom);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Permission owner got destroyed!");
}

TEST_F(GameCameraRestrictions, ClickTransferMayRedirectOrSwallowATap) {
    // The handlers run in the order they were added and receive the node by reference, so each
    // sees what the one before it left. A door becomes the house here and passes the second
    // handler unchanged, while a shed is set to null there and the tap is refused.
    GameCamera::ClickTransfer.push_back([this](Engine::Ref<Engine::Node>& node, bool) {
        if (node.Get() == door) node = Engine::Ref<Engine::Node>(house);
    });
    GameCamera::ClickTransfer.push_back([this](Engine::Ref<Engine::Node>& node, bool) {
        if (node.Get() == shed) node = nullptr;
    });
    Engine::Ref<Engine::Node> tapped(door);
    EXPECT_TRUE(GameCamera::CheckClickAllowed(tapped, false));
    EXPECT_EQ(tapped.Get(), house);
    EXPECT_FALSE(Tap(shed));
    EXPECT_FALSE(Tap(nullptr));
}

// A building whose view is rebuilt: the permission follows the new view.
class ViewGetter : public Engine::Object, public Dravik::IObjectGetter {
public:
    Engine::Node* GetObject() const override { return view; }
    // The view is stored before the event goes out, so a handler that asks GetObject gets the new
    // node and not the old one.
    void Replace(Engine::Node* node) {
        view = node;
        OnObjectChanged.Raise();
    }
    Engine::Node* view = nullptr;
};

TEST_F(GameCameraRestrictions, ADynamicPermissionFollowsItsGetter) {
    ViewGetter getter;
    getter.view = house;
    GameCamera::Block(a, R::Clicks);
    // The list of fixed objects is empty and no bits are lifted, so a tap can pass just through
    // the object that the getter names at the moment.
    GameCamera::Allow(b, R::None, {}, {&getter});
    EXPECT_TRUE(Tap(house));
    getter.Replace(shed);
    EXPECT_FALSE(Tap(house));
    EXPECT_TRUE(Tap(shed));
    getter.Replace(door);
    EXPECT_TRUE(Tap(door)) << "still subscribed after the first change";
}

TEST_F(GameCameraRestrictions, ALiveListIsReadAgainAtEachRecomputation) {
    std::vector<Engine::Ref<Engine::Node>> targets{Engine::Ref<Engine::Node>(house)};
    GameCamera::Block(a, R::Clicks);
    // The callback appends to the given list and reads targets by reference, so a later change of
    // targets is picked up the next time it is called.
    GameCamera::AllowLive(a, R::Zoom, [&targets](std::vector<Engine::Ref<Engine::Node>>& out) {
        out.insert(out.end(), targets.begin(), targets.end());
    });
    EXPECT_TRUE(Tap(house));
    EXPECT_FALSE(Tap(shed));
    targets = {Engine::Ref<Engine::Node>(shed)};
    EXPECT_TRUE(Tap(house)) << "nothing changes until the owner asks for a recomputation";
    // Runs the callback again. Until then the permission works with the objects collected at the
    // last recomputation, which is why house was still accepted above.
    GameCamera::UpdateRestrictions(a);
    EXPECT_FALSE(Tap(house));
    EXPECT_TRUE(Tap(shed));
    GameCamera::Disallow(a);
    EXPECT_FALSE(Tap(shed));
}

}  // namespace
}  // namespace TownTesting
