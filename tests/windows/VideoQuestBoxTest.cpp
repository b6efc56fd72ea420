/*
 * Drives a quest box that pays for watched videos and checks its mode, its title counter and the
 * hint with the rules. The first test uses up the three shows of the "energy" tag one by one and
 * follows the box from Ready to Finish. The second builds a variant with a question button and
 * catches the hint request through GUIController::CallHint instead of opening a hint. Ads have to
 * be started before a box can be Ready.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "core_ext/localization/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/requests/GUIController.h"
#include "gui/requests/HintData.h"
#include "windows/quests/VideoOfferQuest.h"

namespace Dravik {
namespace {

/// A video quest box on the test ads' "energy" tag (three shows a day) paying 5 coins a level.
class VideoQuestBoxTest : public HudTesting::HudFixture {
protected:
    // Keeps the box in the fixture as well as returning it, because Title() reads it from there.
    UIQuestBox& Make() {
        Engine::Node* node = Build(R"({ "name": "Box", "RectTransform": {},
            "UIQuestBox": { "questButton": "@Button", "title": "@Title", "description": "@Description",
                            "reward": "@Reward", "mode": "@" },
            "ModeSwitcher": { "ModeObjects": [ { "ModeName": "NotReady" }, { "ModeName": "Ready" },
                                               { "ModeName": "Finish" }, { "ModeName": "Collect" } ] },
            "VideoOfferViewController": { "questBox": "@", "reward": { "id": 0, "count": "5*L" }, "ActionID": "energy",
                                          "titleText": "test_title", "descriptionText": "test_description" },
            "children": [ { "name": "Button", "RectTransform": {}, "Button": {} },
                          { "name": "Title", "RectTransform": {}, "Text": {} },
                          { "name": "Description", "RectTransform": {}, "Text": {} },
                          { "name": "Reward", "RectTransform": {}, "ItemPrefab": { "Image": "@Icon", "Text": "@Count" },
                            "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} },
                                          { "name": "Count", "RectTransform": {}, "Text": {} } ] } ] })");
        box = node->GetComponent<UIQuestBox>();
        return *box;
    }
    // Valid only after Make. The hint test builds its own node and leaves `box` null, so it reads
    // labels through a local helper.
    std::string Title() { return box->GetNode().Find("Title")->GetComponent<Engine::Text>()->GetText(); }

    UIQuestBox* box = nullptr;
};

TEST_F(VideoQuestBoxTest, StatesFollowTheVideosAndTheShowsLeft) {
    EXPECT_EQ(VideoOfferQuestController::Status("energy"), UIQuestBox::Modes::NotReady) << "no ad manager";

    StartAds();
    UIQuestBox& shown = Make();
    EXPECT_EQ(shown.Mode(), UIQuestBox::Modes::Ready);
    // Only the counter is searched for, so the wording around it may change freely.
    EXPECT_NE(Title().find("0/3"), std::string::npos) << Title();

    const double coins = Held(Coins);
    shown.TapButton();
    Watch(3.5);
    // The reward is the formula "5*L", so the test asks for an increase and does not depend on the
    // player's level.
    EXPECT_GT(Held(Coins), coins) << "a watched video pays the box's reward";
    EXPECT_NE(Title().find("1/3"), std::string::npos) << Title();

    // Once the day's shows are used up no video is ready any more; the box is finished, not waiting.
    for (int i = 0; i < 2; ++i) {
        // With the video already watched above, these two passes bring the total to three, the
        // whole quota.
        RunFor(2);
        shown.TapButton();
        Watch(3.5);
    }
    RunFor(2);
    // These two checks pin down the situation before the mode is read. No video is ready, just as
    // before StartAds, so Finish rather than NotReady must come from the count having reached
    // zero.
    ASSERT_EQ(AdsDravik::GetLeftCount("energy"), 0);
    ASSERT_FALSE(AdsDravik::RewardVideoReady("energy"));
    EXPECT_EQ(VideoOfferQuestController::Status("energy"), UIQuestBox::Modes::Finish);
    EXPECT_EQ(shown.Mode(), UIQuestBox::Modes::Finish);
    // Taken after the third payment, so a payment caused by the tap on the finished box would show
    // as a difference.
    const double paid = Held(Coins);
    shown.TapButton();
    RunFor(5);
    EXPECT_EQ(Held(Coins), paid) << "a finished box shows no video";
}

TEST_F(VideoQuestBoxTest, WithAHintTheTitleCountsAndTheRulesOpenAtTheQuestionButton) {
    StartAds();
    // Unlike the JSON in Make, this one names no title text, and its description label starts as
    // "kept". The controller does have a description text, so the label keeping its words proves
    // that the text went elsewhere.
    Engine::Node* node = Build(R"({ "name": "Box", "RectTransform": {},
        "UIQuestBox": { "questButton": "@Button", "title": "@Title", "description": "@Description", "reward": "@Reward",
                        "mode": "@" },
        "ModeSwitcher": { "ModeObjects": [ { "ModeName": "NotReady" }, { "ModeName": "Ready" },
                                           { "ModeName": "Finish" }, { "ModeName": "Collect" } ] },
        "VideoOfferViewWithHint": { "questBox": "@", "reward": { "id": 0, "count": "5*L" }, "ActionID": "energy",
                                    "descriptionText": "video_quest_description", "faqButton": "@Faq", "hintTarget": "@Faq" },
        "children": [ { "name": "Button", "RectTransform": {}, "Button": {} },
                      { "name": "Faq", "RectTransform": {}, "Button": {} },
                      { "name": "Title", "RectTransform": {}, "Text": {} },
                      { "name": "Description", "RectTransform": {}, "Text": { "text": "kept" } },
                      { "name": "Reward", "RectTransform": {}, "ItemPrefab": { "Image": "@Icon", "Text": "@Count" },
                        "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} },
                                      { "name": "Count", "RectTransform": {}, "Text": {} } ] } ] })");
    auto text = [&](const char* name) { return node->Find(name)->GetComponent<Engine::Text>()->GetText(); };
    EXPECT_EQ(text("Title"), Language::Get("video_quest_title", "0/3"));
    EXPECT_EQ(text("Description"), "kept") << "the rules are in the hint only";
    Engine::Node* anchor = nullptr;
    std::string shown;
    // The handler writes to locals by reference, so it is removed under the same key right after
    // the click, before they go out of scope.
    GUIController::CallHint.Add(Engine::Key("test"), [&](Engine::Node* target, const HintData& data) {
        anchor = target;
        shown = data.description.Tag();
    });
    node->Find("Faq")->GetComponent<Engine::Button>()->onClick.Invoke();
    GUIController::CallHint.RemoveAll(Engine::Key("test"));
    // The hint has to point at the button named by "hintTarget", which here is also the one that
    // was clicked.
    EXPECT_EQ(anchor, node->Find("Faq"));
    // The 3 is the tag's daily quota, filled into the localized rules.
    EXPECT_EQ(shown, Language::Get("video_quest_description", 3));
}

}  // namespace
}  // namespace Dravik
