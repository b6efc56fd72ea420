/*
 * Plays an owner's level, experience and energy into two widget prefabs and reads back what the
 * player would see. The fixture loads the owner, then collects level-up presentations in
 * `presented` and counts the bar's animation ends in `ends`. A test instantiates a prefab through
 * Make, changes the level or the items, and compares labels found by node path. The experience bar
 * has to be told its new amount through Set, while the energy counter picks up item changes and
 * passing time without a call from the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../items/GameEnergy.h"
#include "../items/PlayerItemsFixture.h"
#include "core/clock/Clocks.h"
#include "core_ext/localization/Language.h"
#include "gui/indicators/RenewableItemIndicator.h"
#include "gui/indicators/UIExpSlider.h"
#include "items/levels/PlayerExperience.h"
#include "items/renewable/RenewableItemManager.h"

namespace Dravik {
namespace {

/// The kit's experience bar and energy counter over the shipped level table, with energy as the game has it.
class ProgressViewsTest : public ItemsTesting::PlayerItemsFixture {
protected:
    void BeforePlayer() override { ItemsTesting::AddGameEnergy(*scene, Energy); }
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        ASSERT_NE(PlayerExperience::Instance(), nullptr);
        owner->Load();
        Frames(10);
        Player::OnLevelUpAnimation.Add(Engine::Key("t"),
                                       [this](Dravik::Player*, int32_t level) { presented.push_back(level); });
        UIExpSlider::OnAnimationEnd.Add(Engine::Key("t"), [this] { ++ends; });
    }
    void TearDown() override {
        // The event belongs to the class, not to one bar, so this handler, which captures the
        // fixture, has to go before the fixture does.
        UIExpSlider::OnAnimationEnd.RemoveAll(Engine::Key("t"));
        PlayerItemsFixture::TearDown();
        // The language is global state that the energy counter test switches; the reset keeps its
        // choice from reaching the next test.
        Language::Reset();
    }
    Engine::Node* Make(const char* prefab) {
        Engine::Node* made = Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab(prefab));
        // One frame passes before the node is handed back, so callers read labels that have
        // already seen an update.
        Frame();
        return made;
    }
    // The path is relative to `root` and must lead to a node with a Text, as neither lookup is
    // checked.
    static std::string TextOf(Engine::Node* root, const char* path) {
        return root->Find(path)->GetComponent<Engine::Text>()->GetText();
    }
    static bool Shown(Engine::Node* root, const char* path) { return root->Find(path)->ActiveInHierarchy(); }

    std::vector<int32_t> presented;
    int ends = 0;
};

TEST_F(ProgressViewsTest, TheBarFillsThroughEveryLevelGainedAndPresentsEach) {
    owner->level(4);
    Engine::Node* root = Make("ui/level_ring");
    auto* bar = root->GetComponent<UIExpSlider>();
    bar->Init(0);
    EXPECT_EQ(TextOf(root, "Ring/Star/Level"), "4");
    EXPECT_EQ(TextOf(root, "Caption"), "0/400");
    // The owner jumps two levels at once, but the bar still stands at level 4 and has to catch up
    // through 5 to 6.
    owner->level(6);
    items->AddItem(Exp, 50);
    bar->Set(50, false);
    std::vector<double> maxima;
    // Waits until the bar has reached level 6 and its last animation is over; the limit of 200
    // frames ends the loop even if that never happens.
    for (int frame = 0; frame < 200 && (bar->Level() < 6 || UIExpSlider::IsUpdating()); ++frame) {
        Frame();
        // Notes a maximum when it differs from the last one, so the many frames spent on one level
        // leave a single entry.
        if (maxima.empty() || maxima.back() != bar->MaxValue()) maxima.push_back(bar->MaxValue());
    }
    EXPECT_EQ(maxima, (std::vector<double>{400, 500, 600}));
    // Two levels were gained, hence two presentations; both carry 6, the level the owner already
    // has, not 5 and then 6.
    EXPECT_EQ(presented, (std::vector<int32_t>{6, 6}));
    EXPECT_EQ(bar->Value(), 50);
    EXPECT_EQ(TextOf(root, "Caption"), "50/600");
    EXPECT_EQ(TextOf(root, "Ring/Star/Level"), "6");
    // The run through three maxima counts as one animation, with one end.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(UIExpSlider::IsMaxed());
}

TEST_F(ProgressViewsTest, AFullBarAtTheTopLevelShowsTheMaxIndicator) {
    owner->level(50);
    items->AddItem(Exp, 100000);
    Engine::Node* root = Make("ui/level_ring");
    root->GetComponent<UIExpSlider>()->Init(20000);
    EXPECT_TRUE(UIExpSlider::IsMaxed());
    EXPECT_TRUE(Shown(root, "Max"));
    EXPECT_FALSE(Shown(root, "Caption"));
    // Neither the added experience nor the full bar moves the owner past level 50.
    EXPECT_EQ(owner->level(), 50);
    // Experience taken away shows the count again.
    root->GetComponent<UIExpSlider>()->Set(100, true);
    EXPECT_FALSE(UIExpSlider::IsMaxed());
    EXPECT_TRUE(Shown(root, "Caption"));
}

TEST_F(ProgressViewsTest, TheEnergyCounterShowsTheTimeToTheNextUnitOrMax) {
    Language::Init();
    Language::SwitchLanguage(LanguageCode::EN);
    Engine::Node* root = Make("ui/energy_counter");
    Frame();
    ASSERT_TRUE(root->ActiveSelf());
    EXPECT_EQ(TextOf(root, "Count"), "100");
    EXPECT_EQ(TextOf(root, "Time"), "MAX");
    // "MAX" is a text of the language and follows a switch.
    Language::SwitchLanguage(LanguageCode::RU);
    EXPECT_EQ(TextOf(root, "Time"), "МАКС");
    Language::SwitchLanguage(LanguageCode::EN);
    ASSERT_TRUE(items->RemoveItem(Energy, 10));
    EXPECT_EQ(TextOf(root, "Count"), "90");
    // Ten units short of 100, the counter shows the wait for one unit, two minutes, not the time
    // until all ten are back.
    EXPECT_EQ(TextOf(root, "Time"), "02:00");
    // The text follows the clock's whole seconds.
    RunFor(30);
    EXPECT_THAT(TextOf(root, "Time"), testing::AnyOf("01:30", "01:29"));
    // Now 121 seconds have passed since the removal: one unit came back at 120, and the next
    // countdown is a second in, at 01:59 or just below.
    RunFor(91);
    EXPECT_EQ(TextOf(root, "Count"), "91");
    EXPECT_THAT(TextOf(root, "Time"), testing::AnyOf("01:59", "01:58"));
    // 91 and 9 make 100 again, which ends the countdown.
    items->AddItem(Energy, 9);
    EXPECT_EQ(TextOf(root, "Time"), "MAX");
}

TEST_F(ProgressViewsTest, TheEnergyCounterHidesWhileEnergyDoesNotRegenerate) {
    Engine::Node* root = Make("ui/energy_counter");
    Frame();
    ASSERT_TRUE(root->ActiveSelf());
    RenewableItemManager::Instance()->DeactivateAll(owner);
    // Raised by hand, as no load happens here; the counter's own root is checked after it, not a
    // child.
    Player::OnLoadFinished.Raise(owner, false);
    EXPECT_FALSE(root->ActiveSelf());
}

// With a maximum of 100, holding 60 buys 40 and holding 130 buys 70 up to 200. Holding exactly 100
// buys a full 100, as the next multiple is meant, not the one already reached.
TEST_F(ProgressViewsTest, BuyingFillsUpToTheNextMultipleOfTheMaximum) {
    Engine::Node* root = Make("ui/energy_counter");
    Frame();
    // The player accepts every offer to buy the missing energy for gems.
    Payment::OnConfirmationRequested.Add(
        Engine::Key("t"), [](const std::vector<Item>&, const Payment::Callback& accept, const Payment::Callback&,
                             const Item&, const PaymentTag&) {
            if (accept) accept();
        });
    struct Case {
        double held;
        double bought;
    };
    for (const Case& c : {Case{60, 40}, {130, 70}, {100, 100}}) {
        // Clears what the previous case bought, so that each case starts from exactly `held`.
        items->RemoveItem(Energy, items->ItemCount(Energy));
        items->AddItem(Energy, c.held, nullptr, ProcessMethod::NoCheck);
        items->AddItem(Gems, 10000);
        root->GetComponent<RenewableItemIndicator>()->Buy();
        EXPECT_EQ(items->ItemCount(Energy), c.held + c.bought) << c.held;
    }
    Payment::OnConfirmationRequested.RemoveAll(Engine::Key("t"));
}

}  // namespace
}  // namespace Dravik
