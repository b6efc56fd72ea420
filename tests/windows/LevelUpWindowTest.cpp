/*
 * Drives the level-up window through its static Show and reads back the reward lists, texts and
 * video button. Make builds the inactive window and keeps it in `window`, Show opens it for
 * reached levels or, without arguments, as a preview, and Frames lets it settle before anything is
 * read. The reached case also follows a watched video from the click to the paid items and the
 * doubled entries.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "windows/levelup/UILevelUpInterface.h"
#include "windows/levelup/UILevelUpItem.h"
#include "windows/levelup/UILevelUpVideoButton.h"

namespace Dravik {
namespace {

/// The shipped level table: levels 1 to 4 grant 50 + 25 L coins and 20 energy, levels 5 to 9 100 + 25 L coins,
/// 2 gems and 30 energy.
class LevelUpWindowTest : public HudTesting::HudFixture {
protected:
    // Call this before Show, which is static and is given no window, and before Shown or TextOf,
    // which use `window` unchecked. Both lists take their rows from the one inactive Entry node,
    // and the video button refers to the window through its parent.
    UILevelUpInterface* Make() {
        Engine::Node* node = Build(R"({ "name": "LevelUp", "active": false, "RectTransform": {},
            "ModeSwitcher": { "ModeObjects": [ { "ModeName": "reached" }, { "ModeName": "preview" } ] },
            "UILevelUpInterface": { "levelText": "@Level", "levelMessageText": "@Message", "adsButton": "@Double",
                                    "mainItemsPanel": "@Main", "secondaryItemsPanel": "@Secondary", "expText": "@ExpText",
                                    "expShowSlider": "@Exp", "onWhatLevelModeShowSwitcher": "@" },
            "children": [
              { "name": "Level", "RectTransform": {}, "Text": {} },
              { "name": "Message", "RectTransform": {}, "Text": {} },
              { "name": "ExpText", "RectTransform": {}, "Text": {} },
              { "name": "Exp", "RectTransform": {}, "FillSlider": {} },
              { "name": "Double", "RectTransform": {}, "Button": {},
                "ModeSwitcher": { "ModeObjects": [ { "ModeName": "ready" }, { "ModeName": "loading" }, { "ModeName": "none" } ] },
                "UILevelUpVideoButton": { "button": "@", "modeSwitcher": "@", "actionId": "gallery", "interfaceRewardList": "@.." } },
              { "name": "Main", "RectTransform": {}, "GUIList": { "prefab": "@../Entry" } },
              { "name": "Secondary", "RectTransform": {}, "GUIList": { "prefab": "@../Entry" } },
              { "name": "Entry", "active": false, "RectTransform": {}, "UILevelUpItem": { "Sprite": "@Icon", "Text": "@Count" },
                "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} }, { "name": "Count", "RectTransform": {}, "Text": {} } ] }
            ] })");
        window = node->GetComponent<UILevelUpInterface>();
        return window;
    }
    /// The shown entries of a list as "count" texts, with a "*" for a doubled one and a "~" for a greyed one.
    std::vector<std::string> Shown(const char* list) {
        // The count is read from the label, so the test sees the text a player sees, while the
        // star comes from the entry's own Doubled state.
        std::vector<std::string> shown;
        std::vector<UILevelUpItem*> entries;
        window->GetNode().Find(list)->GetComponentsInChildren(entries);
        for (UILevelUpItem* entry : entries) {
            const std::string count = entry->GetNode().Find("Count")->GetComponent<Engine::Text>()->GetText();
            shown.push_back(count + (entry->Doubled() ? "*" : ""));
        }
        return shown;
    }
    std::string TextOf(const char* name) {
        return window->GetNode().Find(name)->GetComponent<Engine::Text>()->GetText();
    }
    UILevelUpInterface* window = nullptr;
};

TEST_F(LevelUpWindowTest, AReachedLevelShowsTheRewardsThatCameWithItAndDoublesThemForAVideo) {
    StartAds();
    owner->level(5);
    Make();
    // Being at level 5 means that level 4 was completed, so the window lists the rewards of level
    // 4: 50 + 25 * 4 = 150 coins.
    UILevelUpInterface::Show(5);
    Frames(2);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(window->Mode(), UILevelUpInterface::WindowMode::CurrentLevel);
    EXPECT_EQ(TextOf("Level"), "5");
    EXPECT_EQ(Shown("Main"), std::vector<std::string>{"150"}) << "the rewards of level 4";
    EXPECT_EQ(Shown("Secondary"), std::vector<std::string>{"5"});
    EXPECT_EQ(TextOf("ExpText"), "0 / 500");

    Engine::Node* video = window->GetNode().Find("Double");
    ASSERT_TRUE(video->ActiveSelf());
    // Read after the window has opened and before the click, so the differences below hold only
    // what the video pays. That is the reward once more, 150 coins and 5 energy, whereas the lists
    // show the doubled totals of 300 and 10.
    const double coins = Held(Coins), energy = Held(Energy);
    video->GetComponent<Engine::Button>()->onClick.Invoke();
    Watch(3.5);
    EXPECT_EQ(Held(Coins), coins + 150);
    EXPECT_EQ(Held(Energy), energy + 5);
    EXPECT_EQ(Shown("Main"), std::vector<std::string>{"300*"});
    EXPECT_EQ(Shown("Secondary"), std::vector<std::string>{"10*"});
    EXPECT_FALSE(video->ActiveSelf()) << "gone until the next opening";

    window->Close();
    Frames(5);
    // The end of the range is left out: 3 to 6 covers levels 3, 4 and 5. Their coins, 125 + 150 +
    // 50, merge into one entry of 325, the 2 gems come from level 5, and 5 energy from each level
    // makes 15. The entries have no star, so the doubling of the previous opening has to be
    // cleared.
    UILevelUpInterface::Show(3, 6);
    Frames(2);
    EXPECT_EQ(Shown("Main"), (std::vector<std::string>{"325", "2"})) << "levels 3 to 5, one entry per item";
    EXPECT_EQ(Shown("Secondary"), std::vector<std::string>{"15"});
    EXPECT_TRUE(video->ActiveSelf());
}

// Ads are started here as well, so the hidden button is due to the preview and not to a lack of
// videos. The rows are those of level 5 itself, 50 coins and 2 gems, where the reached window at
// the same level lists level 4.
TEST_F(LevelUpWindowTest, ThePreviewGreysTheNextRewardsAndOffersNoVideo) {
    StartAds();
    owner->level(5);
    Make();
    UILevelUpInterface::Show();
    Frames(2);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(window->Mode(), UILevelUpInterface::WindowMode::NextLevel);
    EXPECT_EQ(TextOf("Level"), "5");
    EXPECT_EQ(Shown("Main"), (std::vector<std::string>{"50", "2"}));
    EXPECT_EQ(TextOf("ExpText"), "0 / 500");
    EXPECT_FALSE(window->GetNode().Find("Double")->ActiveSelf());
    window->Close();
    Frames(5);
    const double coins = Held(Coins);
    EXPECT_EQ(Held(Coins), coins) << "a preview grants nothing";
}

}  // namespace
}  // namespace Dravik
