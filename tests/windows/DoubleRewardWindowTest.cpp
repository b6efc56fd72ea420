/*
 * Checks the windows that show a reward and offer to multiply it for a watched video. The base
 * reward counts as granted before a window opens, so two things are followed separately: what the
 * player holds, and what the window plays out through ItemUpdatedEventEnd, collected in played. A
 * watched video adds just the part above the base reward, while taking or closing only plays the
 * counts. Ads have to be started before a test can watch a video.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "windows/items/ItemPrefab.h"
#include "windows/rewards/UIDoubleReward.h"
#include "windows/rewards/UIDoubleWeekReward.h"

namespace Dravik {
namespace {

/// A doubled-reward window on the test ads' unlimited "gallery" tag, its views counted by their captions.
class DoubleRewardWindowTest : public HudTesting::HudFixture {
protected:
    // Builds a new window from JSON, with the coefficient and the text tag spliced in, and leaves
    // it inactive until Show. Each call also adds a listener under the key "test", so a test that
    // calls it again has to remove the earlier one or every item would be recorded twice.
    UIDoubleReward& Make(double coefficient = 2, const std::string& tag = "double_reward_double") {
        Engine::Node* node = Build(R"({ "name": "Double", "active": false, "RectTransform": {},
            "UIDoubleReward": { "settings": ["NoCloseallOnOpen"], "takeReward": "@Take", "increaseReward": "@Increase", "increaseText": "@Increase/Caption",
                                "rewards": "@Rewards", "increaseCoefficient": )" +
                                   std::to_string(coefficient) + R"(, "doubleLocalTag": ")" + tag + R"(" },
            "children": [
              { "name": "Take", "RectTransform": {}, "Button": {} },
              { "name": "Increase", "RectTransform": {}, "Button": {},
                "ModeSwitcher": { "ModeObjects": [ { "ModeName": "ready" }, { "ModeName": "loading" }, { "ModeName": "none" } ] },
                "UIVideoButton": { "button": "@", "modeSwitcher": "@", "displayType": "Hidden" },
                "children": [ { "name": "Caption", "RectTransform": {}, "Text": {} } ] },
              { "name": "Rewards", "RectTransform": {}, "GUIList": { "prefab": "@../Entry" } },
              { "name": "Entry", "active": false, "RectTransform": {}, "ItemPrefab": { "Image": "@Icon", "Text": "@Count" },
                "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} }, { "name": "Count", "RectTransform": {}, "Text": {} } ] }
            ] })");
        window = node->GetComponent<UIDoubleReward>();
        items->ItemUpdatedEventEnd.Add(Engine::Key("test"),
                                       [this](int32_t id, double count, Engine::Node*, DisplayType type, bool) {
                                           // Hidden updates are skipped, so played lists what is
                                           // shown to the player, in order, as "id:count". It says
                                           // nothing about what was added to the items.
                                           if (type != DisplayType::Hidden)
                                               played.push_back(std::to_string(id) + ":" + std::to_string(int(count)));
                                       });
        return *window;
    }
    // Invokes the click handler directly, without pointer input. Make has to run first, since
    // window is null until then.
    void Tap(const char* name) { window->GetNode().Find(name)->GetComponent<Engine::Button>()->onClick.Invoke(); }
    std::string Caption() {
        return window->GetNode().Find("Increase/Caption")->GetComponent<Engine::Text>()->GetText();
    }

    // The window of the latest Make call; Tap and Caption work on this one.
    UIDoubleReward* window = nullptr;
    std::vector<std::string> played;
};

TEST_F(DoubleRewardWindowTest, TakingPlaysTheGrantedRewardAndAWatchedVideoAddsTheRestOfTheMultiple) {
    StartAds();
    UIDoubleReward& shown = Make();
    // Taken before Show, so the later comparisons cover just what the window itself adds.
    const double coins = Held(Coins), gems = Held(Gems);
    shown.Show({Item(Coins, 30), Item(Gems, 2)}, "gallery", "Default");
    Frames(2);
    ASSERT_TRUE(shown.IsOpened());

    // Closed early the video pays nothing and the window waits.
    Tap("Increase");
    // One second is too short for the test video to count as watched; the 3.5 seconds used further
    // down are enough.
    Watch(1);
    EXPECT_TRUE(shown.IsOpened());
    EXPECT_EQ(Held(Coins), coins);
    EXPECT_TRUE(played.empty());

    RunFor(2);  // the next video loads
    Tap("Increase");
    Watch(3.5);
    // With the coefficient 2 the window adds 30 * (2 - 1) = 30 coins and 2 gems, but plays the
    // full multiple: 60 coins and 4 gems.
    EXPECT_EQ(Held(Coins), coins + 30);
    EXPECT_EQ(Held(Gems), gems + 2);
    EXPECT_EQ(played, (std::vector<std::string>{"0:60", "1:4"}));
    EXPECT_FALSE(shown.IsOpened());

    played.clear();
    // The same window is shown again after closing, this time with a single item instead of a
    // list.
    shown.Show(Item(Coins, 30), "gallery", "Default");
    Frames(2);
    Tap("Take");
    EXPECT_EQ(played, std::vector<std::string>{"0:30"});
    EXPECT_EQ(Held(Coins), coins + 30) << "taking adds nothing: the reward was granted before";
    EXPECT_FALSE(shown.IsOpened());

    played.clear();
    shown.Show(Item(Gems, 3), "gallery", "Default");
    Frames(2);
    // Neither button is pressed here, so closing alone has to play the 3 gems.
    shown.Close();
    Frames(10);
    EXPECT_EQ(played, std::vector<std::string>{"1:3"}) << "closed, it still shows what was granted";
}

TEST_F(DoubleRewardWindowTest, TheIncreaseCaptionNamesTheMultiple) {
    Language::Reset();  // an earlier test may have left texts of an asset store that is gone
    Language::Init();
    Language::SwitchLanguage(LanguageCode::EN);
    // The first case takes its expected caption from this text, so the comparison means something
    // only if the text exists.
    ASSERT_TRUE(Language::Has("double_reward_double"));
    struct Case {
        double coefficient;
        const char* tag;
        std::string caption;
    };
    // The tag's text is used for a multiple of 2 when it exists. A missing text gives "x2", and a
    // coefficient of 3 gives "x3" even though the tag has a text.
    for (const Case& c : {Case{2, "double_reward_double", Language::Get("double_reward_double")},
                          Case{2, "no_such_text", "x2"}, Case{3, "double_reward_double", "x3"}}) {
        UIDoubleReward& shown = Make(c.coefficient, c.tag);
        shown.Show(Item(Coins, 10), "gallery", "Default");
        Frames(2);
        EXPECT_EQ(Caption(), c.caption) << c.coefficient << " " << c.tag;
        // Make adds its listener again in the next pass, so this one is taken off first.
        items->ItemUpdatedEventEnd.RemoveAll(Engine::Key("test"));
    }
    // Drops the loaded texts so that they do not carry over into later tests.
    Language::Reset();
}

// No content hands a weekly reward out yet: the window is shown here as its content would call it.
TEST_F(DoubleRewardWindowTest, AWeeklyRewardShowsEachEntryInOrderAndDoublesACellOnceForAVideo) {
    StartAds();
    // The window comes from the prefab, with its cell switched to the "gallery" tag that the test
    // ads serve.
    Engine::Node* node = Build(R"({ "prefab": "rewards/double_reward",
        "UIDoubleWeekReward": { "settings": ["NoCloseallOnOpen"], "uiMode": "single", "rewardsList": "@Body/Rewards",
                                "collectButton": "@Body/Collect" },
        "with": { "Body/Rewards/Cell": { "DoubleButton": { "adsTag": "gallery" } } } })");
    auto* week = node->GetComponent<UIDoubleWeekReward>();
    // This window is not built by Make, so it needs its own listener for played.
    items->ItemUpdatedEventEnd.Add(Engine::Key("test"),
                                   [this](int32_t id, double count, Engine::Node*, DisplayType type, bool) {
                                       if (type != DisplayType::Hidden)
                                           played.push_back(std::to_string(id) + ":" + std::to_string(int(count)));
                                   });
    const double coins = Held(Coins), gems = Held(Gems);
    // A formula without arguments is read as it stands.
    week->OnTakeReward({ItemDynamic(Coins, "25"), ItemDynamic(Gems, 3), ItemDynamic(Coins, "2 * 5")});
    Frames(2);
    ASSERT_TRUE(week->IsOpened());
    std::vector<std::string> shown;
    std::vector<Engine::Node*> cells;
    // Inactive children are passed over, which keeps cells and shown in step: cells[0] is the 25
    // coins.
    for (const auto& child : node->Find("Body/Rewards")->Children())
        if (child->ActiveSelf()) {
            cells.push_back(child.get());
            shown.push_back(child->Find("Well/Count")->GetComponent<Engine::Text>()->GetText());
        }
    EXPECT_EQ(shown, (std::vector<std::string>{"×25", "×3", "×10"}));
    EXPECT_EQ(Held(Coins), coins) << "the window grants only the doubled part";

    Engine::Button* twice = cells[0]->Find("Double")->GetComponent<Engine::Button>();
    twice->onClick.Invoke();
    Watch(3.5);
    EXPECT_EQ(Held(Coins), coins + 25);
    EXPECT_FALSE(cells[0]->Find("Double")->ActiveSelf());
    EXPECT_TRUE(cells[0]->Find("Doubled")->ActiveSelf());
    // The button is hidden by now, but invoking its handler directly gets past that, so the cell
    // itself has to refuse. The 4 seconds that follow are longer than a full video, enough for a
    // second grant to show up.
    twice->onClick.Invoke();
    RunFor(4);
    EXPECT_EQ(Held(Coins), coins + 25) << "one doubling per cell";
    EXPECT_EQ(Held(Gems), gems);

    node->Find("Body/Collect")->GetComponent<Engine::Button>()->onClick.Invoke();
    RunFor(1);
    // The doubled cell still plays 25 and not 50, and the formula "2 * 5" plays as 10.
    EXPECT_EQ(played, (std::vector<std::string>{"0:25", "1:3", "0:10"})) << "the counts first shown fly";
    EXPECT_FALSE(week->IsOpened());
}

}  // namespace
}  // namespace Dravik
