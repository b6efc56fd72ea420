// The window that shows a room's milestone reward after a look is picked in the room behind the screens.
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "gui/GUIManager.h"
#include "rooms/ui/UIDoubleRoomReward.h"
#include "rooms/view/InteriorBubbles.h"
#include "rooms/view/InteriorView.h"
#include "rooms/view/RoomBackgroundController.h"

namespace RoomsTesting {
namespace {

using namespace Dravik;

// Puts the reward window and the room view into one scene, with the parlour set as the room behind
// the screens, so that a pick in the room can reach the window as an event.
class RoomRewardWindowTest : public RoomsFixture {
protected:
    /// The room screen behind the windows and the reward window, both there before the load as in the town.
    void BeforePlayer() override {
        RoomsFixture::BeforePlayer();
        GUIManager::ResetStatics();
        Engine::Node* screen = scene->CreateRoot("Room screen");
        auto* view = screen->AddComponent<InteriorView>();
        auto* bubbles = screen->AddComponent<InteriorBubbles>();
        background = screen->AddComponent<RoomBackgroundController>();
        background->roomView = Engine::Ref<InteriorView>(view);
        background->bubbles = Engine::Ref<InteriorBubbles>(bubbles);

        Engine::Node* root = scene->CreateRoot("GUI");
        // The root stays off until the manager and the window are both in place under it, and is
        // then switched on with the two together.
        root->SetActive(false);
        root->AddComponent<GUIManager>();
        window = MakeWindow(*root);
        root->SetActive(true);
    }
    // Builds the window from a small scene template: a reward list with its cell and a collect
    // button. It is apart from BeforePlayer so that a test can put a second window under the same
    // root.
    UIDoubleRoomReward* MakeWindow(Engine::Node& root) {
        Engine::LoadContext loading("test");
        auto made = Engine::SceneLoader::BuildTemplate(
            *Engine::JsonValue::Parse(R"({ "name": "RoomReward", "active": false, "RectTransform": {},
                "UIDoubleRoomReward": { "settings": ["NoCloseallOnOpen"], "uiMode": "room", "rewardsList": "@Rewards",
                                        "collectButton": "@Collect" },
                "children": [
                  { "name": "Rewards", "RectTransform": {}, "GUIList": { "prefab": "@../Cell" } },
                  { "name": "Cell", "active": false, "RectTransform": {}, "ItemPrefabCustom": {} },
                  { "name": "Collect", "RectTransform": {}, "Button": {} } ] })")
                 ->TryObject(),
            loading);
        // A field or reference that did not resolve stops the test here, not later as a window
        // that silently shows nothing.
        loading.ThrowIfErrors();
        return Engine::World::Main().Instantiate(*made, &root)->GetComponent<UIDoubleRoomReward>();
    }
    void SetUp() override {
        RoomsFixture::SetUp();
        // The room can be set once the base SetUp has loaded the player, as Parlour() comes from
        // that load.
        background->SetRoom(&Parlour());
        // The load's end reaches the window in the frame after the load.
        Frame();
    }
    void TearDown() override {
        RoomsFixture::TearDown();
        // The manager's statics outlive a test, so they are cleared at both ends.
        GUIManager::ResetStatics();
    }
    void Finish(const std::string& name, int level, const std::string& look = "") {
        Parlour().PickVariantInStage(Stage(Parlour(), name, level), look);
    }
    // Turns the window's reward into plain pairs of id and count, which can be compared and
    // printed.
    static std::vector<std::pair<int32_t, double>> Shown(const UIDoubleRoomReward& shown) {
        std::vector<std::pair<int32_t, double>> list;
        for (const Item& item : shown.Reward()) list.emplace_back(item.id(), item.Count());
        return list;
    }

    RoomBackgroundController* background = nullptr;
    UIDoubleRoomReward* window = nullptr;
};

TEST_F(RoomRewardWindowTest, AMilestonesRewardShowsASecondLaterAndTheRoomIsHeardOnlyOncePerLoad) {
    Finish("debris", 1);
    // Two seconds are longer than the reward's wait, so a window that was going to open would be
    // open by now.
    RunFor(2);
    EXPECT_FALSE(window->IsOpened()) << "one stage reaches no milestone";

    Finish("table", 1);
    RunFor(0.5);
    EXPECT_FALSE(window->IsOpened()) << "the reward waits a second";
    // Together with the half second before, two seconds have passed since the pick, well past the
    // one-second wait.
    RunFor(1.5);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(Shown(*window), (std::vector<std::pair<int32_t, double>>{{Coins, 10}}));
    window->CloseNow();

    // Four stages reach the next milestone, unheard.
    Finish("table", 2, "v3");
    Finish("lamp", 1, "v1");
    // The lamp's look arrives a moment after its pick, and the stage counts as finished only then.
    RunFor(0.5);
    ASSERT_EQ(Parlour().GetFinishedCount(), 4);
    RunFor(3);
    EXPECT_FALSE(window->IsOpened()) << "the room is not heard again until the next load";
}

TEST_F(RoomRewardWindowTest, AMilestoneFliesOnceFromTheWindowThatShowsItOrAsItIsPaidWithoutOne) {
    int flights = 0;
    int gemFlights = 0;
    // Counts the visible item updates by currency. Hidden ones are left out, so a payment made
    // without a display raises the count held but not the flights.
    items->ItemUpdatedEventEnd.Add(window, [&](int32_t id, double, Engine::Node*, DisplayType type, bool) {
        if (type == DisplayType::Hidden) return;
        if (id == Coins) ++flights;
        if (id == Gems) ++gemFlights;
    });
    const double coins = items->ItemCount(Coins), gems = items->ItemCount(Gems);
    FinishFirstTwo();
    bool told = false;
    EXPECT_TRUE(Parlour().GiveReward(nullptr, [&told] { told = true; })) << "the window presents it";
    // The coins are held before the window opens; the window shows a payment already made and must
    // not pay again.
    EXPECT_EQ(items->ItemCount(Coins), coins + 10);
    EXPECT_EQ(flights, 0) << "paid unseen";
    RunFor(2);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(Shown(*window), (std::vector<std::pair<int32_t, double>>{{Coins, 10}}));
    window->OnCollect();
    RunFor(1);
    EXPECT_EQ(flights, 1);
    EXPECT_FALSE(window->IsOpened());
    // The callback is looked at only after the collect, so the test does not fix the moment at
    // which it runs.
    EXPECT_TRUE(told);
    EXPECT_EQ(items->ItemCount(Gems), gems);

    // The next milestone comes from a room no longer heard: no window shows it, so it flies as it is paid.
    Finish("table", 2, "v3");
    Finish("lamp", 1, "v1");
    RunFor(0.5);
    ASSERT_EQ(Parlour().GetFinishedCount(), 4);
    EXPECT_FALSE(Parlour().GiveReward(nullptr, nullptr));
    EXPECT_EQ(items->ItemCount(Gems), gems + 1);
    // With no window to start the flight later, the payment itself has to show it, and once only.
    EXPECT_EQ(gemFlights, 1);
    RunFor(3);
    EXPECT_FALSE(window->IsOpened());
    // The handler refers to this test's local counters, so it is taken off, under the key it was
    // added with, before they go.
    items->ItemUpdatedEventEnd.RemoveAll(Engine::Key(window));
}

TEST_F(RoomRewardWindowTest, AStageFinishedWhileTheRewardWaitsLeavesTheRewardFoundAtThePick) {
    Finish("debris", 1);
    Finish("table", 1);
    // Before the second is up the third stage is done; three stages have no reward of their own.
    Finish("table", 2, "v3");
    // If the window looked up the reward when the second is over, it would ask for three stages
    // and find nothing.
    ASSERT_EQ(Parlour().GetFinishedCount(), 3);
    RunFor(2);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(Shown(*window), (std::vector<std::pair<int32_t, double>>{{Coins, 10}}));
}

TEST_F(RoomRewardWindowTest, ALookSwappedInAFinishedStageAfterARestartShowsNoRewardAgain) {
    FinishFirstTwo();
    RunFor(2);
    ASSERT_TRUE(window->IsOpened());
    window->CloseNow();
    // The next start has a window of its own, which hears the room again from its load on.
    Engine::Node* root = window->GetNode().Parent();
    window->GetNode().DestroyNow();
    window = MakeWindow(*root);
    Restart(10);
    background->SetRoom(&Parlour());
    Frame();
    ASSERT_EQ(Parlour().GetFinishedCount(), 2);
    // The stage was finished before the restart, so the count stays at 2. It equals a milestone,
    // yet no stage was newly finished, and that has to keep the window closed.
    Finish("table", 1);
    RunFor(3);
    EXPECT_FALSE(window->IsOpened()) << "the milestone of two stages was shown before";
    // The third stage has no reward; the lamp makes four and brings the gem.
    Finish("table", 2, "v3");
    Finish("lamp", 1, "v1");
    RunFor(3);
    ASSERT_TRUE(window->IsOpened()) << "a stage finished after the restart reaches the next one";
    EXPECT_EQ(Shown(*window), (std::vector<std::pair<int32_t, double>>{{Gems, 1}}));
}

}  // namespace
}  // namespace RoomsTesting
