/*
 * Follows a reward from the request to the wallet: a request is routed by its flags to the window
 * of each matching connector, a reward box counts its cells up after a tap, and a cell's button
 * doubles its item once a video is allowed to be skipped. The fixture keeps one GUI root that
 * stays inactive while a test hangs its nodes under it; StartGui then activates the root and lets
 * a few frames pass. Routing and the video switch run through static events, which outlive a scene
 * and are therefore cleared after every test. Expectations read the text and state the player
 * would see, not the widgets' internals.
 */
#include <gtest/gtest.h>

#include "../effects/FlightsFixture.h"
#include "base/Describe.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "services/ads/AdsDravik.h"
#include "windows/rewards/DoubleButton.h"
#include "windows/rewards/RewardController.h"
#include "windows/rewards/RewardViewConnector.h"
#include "windows/rewards/UIRewardBox.h"
#include "windows/rewards/UIRewardBoxItem.h"

namespace Dravik {

/// Remembers the rewards routed to it.
class RoutedRewardWindow : public WindowBase, public IRewardWindow {
    DESCRIBED(RoutedRewardWindow, WindowBase)

public:
    void Show(const std::vector<Item>& items, Engine::Node*, const std::string& filterID) override {
        // Joins the filter and the item count, so that one comparison such as "sorted:2" proves
        // both which connector forwarded the reward and that its whole list arrived.
        shown.push_back(filterID + ":" + std::to_string(items.size()));
    }
    std::vector<std::string> shown;
};

DESCRIBE(RoutedRewardWindow)
void RoutedRewardWindow::Describe(Engine::Type<RoutedRewardWindow>&) {}

namespace {

class RewardsTest : public FlightsTesting::FlightsFixture {
protected:
    void TearDown() override {
        // Handlers left in these static events would answer requests in the next test, so they go
        // before the base fixture is torn down.
        RewardController::OnRewardRequest.Clear();
        AdsDravik::AllowSkipVideos.Clear();
        GUIManager::ResetStatics();
        FlightsFixture::TearDown();
    }
    // Creates the root on the first call and hands out the same node afterwards. The node is
    // deactivated before GUIManager is added, so that tests can finish the tree below it before
    // StartGui switches everything on.
    Engine::Node& Gui() {
        if (!gui) {
            GUIManager::ResetStatics();
            gui = scene->CreateRoot("GUI");
            gui->SetActive(false);
            gui->AddComponent<GUIManager>();
        }
        return *gui;
    }
    void StartGui() {
        Gui().SetActive(true);
        Frames(3);
    }
    RewardViewConnector& Connector(std::vector<std::string> flags, std::string key, WindowBase& window,
                                   std::string filter) {
        // Each call makes its own root node, so several connectors can listen side by side. The
        // fields are filled in only after AddComponent has returned.
        auto* connector = scene->CreateRoot("Connector")->AddComponent<RewardViewConnector>();
        connector->rewardFlags = std::move(flags);
        connector->_key = std::move(key);
        connector->_targetUI = Engine::Ref<WindowBase>(&window);
        connector->filterID = std::move(filter);
        return *connector;
    }
    UIRewardBox& Box() {
        // The template "Cell" is itself an inactive child of the list it serves. The particle
        // times of 0.05 s keep the flight short enough for the tests' frame limits.
        Engine::Node& made = Make(R"({ "name": "Box", "active": false, "RectTransform": {},
            "UIRewardBox": { "items": "@Cells", "particles": "@Flight" },
            "children": [
              { "name": "Cells", "RectTransform": {}, "GUIList": { "prefab": "@Cell" }, "children": [
                { "name": "Cell", "active": false, "RectTransform": {},
                  "UIRewardBoxItem": { "Text": "@Count", "mask": "x{0}" },
                  "children": [ { "name": "Count", "RectTransform": {}, "Text": {} } ] } ] },
              { "name": "Flight", "active": false,
                "ParticleSystem": { "loop": false, "playOnEnable": false, "duration": 0.05, "rate": 0, "speed": 0,
                                    "lifetime": 0.05, "space": "World" },
                "AttractedParticles": { "emissionDelayCurve": [[0, 1], [1, 1]] } } ] })");
        made.SetParent(&Gui(), false);
        return *made.GetComponent<UIRewardBox>();
    }
    static void Tap(UIRewardBox& box) {
        // Calls the handler directly with blank event data, so no hit test is involved and the
        // box's answer depends on its state alone.
        Engine::PointerEventData data;
        box.OnPointerClick(data);
    }
    std::vector<std::string> Counts(const std::string& cells) {
        std::vector<std::string> shown;
        // Inactive children are skipped because the cell template lives in the same list and would
        // otherwise be read as an extra entry. The texts come back in child order, which lets a
        // test compare them with the order of the items.
        for (const auto& child : Gui().Find(cells)->Children())
            if (child->ActiveSelf()) shown.push_back(child->Find("Count")->GetComponent<Engine::Text>()->GetText());
        return shown;
    }

    Engine::Node* gui = nullptr;
};

TEST_F(RewardsTest, RewardsGoToTheConnectorsOfTheirSortedFlags) {
    std::vector<std::string> flags{"c", "a", "b"};
    // With no connector made yet, nobody takes the request and the answer is false.
    EXPECT_FALSE(RewardController::RewardRequest({}, nullptr, flags));
    auto* window = Gui().AddChild("Routed")->AddComponent<RoutedRewardWindow>();
    // Three spellings of the same flags. The request is matched in sorted order, so "a", "b", "c"
    // is found, the reversed list without a key is not, and the reversed list with the key "a;b;c"
    // is found through that key.
    Connector({"a", "b", "c"}, "", *window, "sorted");
    Connector({"c", "b", "a"}, "", *window, "written");
    Connector({"c", "b", "a"}, "a;b;c", *window, "keyed");
    const std::vector<Item> reward{Item(Coins, 5), Item(Gems, 1)};
    EXPECT_TRUE(RewardController::RewardRequest(reward, nullptr, flags));
    // The caller's vector itself is sorted, so code that needs the written order must keep a copy.
    EXPECT_EQ(flags, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(window->shown, (std::vector<std::string>{"sorted:2", "keyed:2"}));
    std::vector<std::string> other{"d"};
    // No connector has the flag "d", yet the answer is true while nothing more is shown: a true
    // result does not mean that a window displayed the reward.
    EXPECT_TRUE(RewardController::RewardRequest(reward, nullptr, other));
    EXPECT_EQ(window->shown.size(), 2u);
}

TEST_F(RewardsTest, TheBoxOpensOnATapAndItsCellsCountUpToTheReward) {
    UIRewardBox& box = Box();
    StartGui();
    // A count that emits no particle lands at once, so the box does not wait for it for ever.
    ASSERT_TRUE(box.Open({Item(Coins, 10), Item(Gems, 1), Item(Stone, 500), Item(Energy, 0)}));
    Frames(3);
    EXPECT_EQ(box.State(), UIRewardBox::WindowState::Idle);
    // The first tap takes the box from Idle to Opening; it reaches Open by itself once the counts
    // have landed, and only a tap made then closes it.
    Tap(box);
    Frames(2);
    EXPECT_EQ(box.State(), UIRewardBox::WindowState::Opening);
    // Taps while the items fly are ignored.
    Tap(box);
    std::vector<std::string> coinCell;
    // The limit of 40 frames turns a box that never finishes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 40 && box.State() == UIRewardBox::WindowState::Opening; ++i) {
        Frame();
        coinCell.push_back(Counts("Box/Cells").front());
    }
    ASSERT_EQ(box.State(), UIRewardBox::WindowState::Open);
    EXPECT_EQ(Counts("Box/Cells"), (std::vector<std::string>{"x10", "x1", "x500", "x0"}));
    // The coin cell climbs step by step and never back.
    std::vector<double> climb;
    // Drops the "x" that the mask "x{0}" puts in front, so "x10" becomes 10.
    for (const std::string& shown : coinCell) climb.push_back(std::stod(shown.substr(1)));
    EXPECT_TRUE(std::is_sorted(climb.begin(), climb.end()));
    // A value strictly between 1 and 10 must have been seen; a cell that jumped straight to "x10"
    // would still be sorted but would fail here.
    EXPECT_TRUE(std::any_of(climb.begin(), climb.end(), [](double v) { return v > 1 && v < 10; }));
    EXPECT_TRUE(box.IsOpened());
    Tap(box);
    Frames(4);
    EXPECT_FALSE(box.IsOpened());

    // An empty reward still takes both taps.
    ASSERT_TRUE(box.Open(std::vector<Item>{}));
    Frames(2);
    Tap(box);
    for (int i = 0; i < 30 && box.State() != UIRewardBox::WindowState::Open; ++i) Frame();
    EXPECT_EQ(box.State(), UIRewardBox::WindowState::Open);
    Tap(box);
    Frames(4);
    EXPECT_FALSE(box.IsOpened());
}

TEST_F(RewardsTest, AWatchedVideoDoublesTheItemTheCellShowsOnce) {
    // Allowing the skip lets a click grant the item at once, with no video to wait for.
    AdsDravik::AllowSkipVideos.Add(Engine::Key("test"), [](bool& allowed, std::string) { allowed = true; });
    // "@" points at the cell's own node, so the item cell and the double button share one
    // ModeSwitcher. "single" has index 0 and "doubled" index 1.
    Engine::Node& made = Make(R"({ "name": "Cell", "RectTransform": {},
        "ModeSwitcher": { "ModeObjects": [ { "ModeName": "single" }, { "ModeName": "doubled" } ] },
        "ItemPrefabCustom": { "Text": "@Count", "modeSwitcher": "@", "mask": "×{0}" },
        "DoubleButton": { "owner": "@", "button": "@Double", "mode": "doubled" },
        "children": [ { "name": "Count", "RectTransform": {}, "Text": {} },
                      { "name": "Double", "RectTransform": {}, "Button": {} } ] })");
    auto* cell = made.GetComponent<ItemPrefabCustom>();
    auto* button = made.Find("Double")->GetComponent<Engine::Button>();
    std::vector<double> granted;
    int shown = 0;
    items->ItemUpdatedEventEnd.Add(Engine::Key("test"),
                                   [&granted, &shown](int32_t, double count, Engine::Node*, DisplayType type, bool) {
                                       granted.push_back(count);
                                       // Counts just the updates that are not Hidden. It must stay
                                       // 0, because the cell already shows the item and a second
                                       // display would repeat it.
                                       if (type != DisplayType::Hidden) ++shown;
                                   });
    cell->Init(Item(Coins, 2.5), "single");
    button->Click();
    // The second click must grant nothing, so one entry is expected for two clicks.
    button->Click();
    // The event carries what the wallet stored: 2.5 rounds to 2.
    EXPECT_EQ(granted, std::vector<double>{2});
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(made.GetComponent<ModeSwitcher>()->Mode(), 1);
    // Filling the cell again offers the doubling again.
    cell->Init(Item(Coins, 3000000000.0), "single");
    button->Click();
    EXPECT_EQ(granted, (std::vector<double>{2, 3000000000.0}));
}

}  // namespace
}  // namespace Dravik
