/*
 * Walks a social quest through its three stages of login, forum page and friends, and checks that
 * each pays its reward once. The box and its controller sit on one node, while the progress lives
 * in static state of FaceBookQuestController and in the player's profile. The fixture puts a fake
 * network behind the controller's provider, and the tests change its fields to play the outside
 * world. The second test asks for the status with a finished quest already stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "engine/ui/Text.h"
#include "player/PlayerData.h"
#include "windows/quests/SocialQuests.h"

namespace Dravik {
namespace {

class FakeNetwork final : public ISocialQuestAdapter {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    // Only counts the call and leaves loggedIn alone, so a test decides by itself when the login
    // has succeeded.
    void Login() override { ++logins; }
    int32_t FriendsCount() const override { return friends; }
    bool loggedIn = false;
    int logins = 0;
    int32_t friends = 0;
};

/// A social quest box paying 7 coins, on a network stand-in, over the shipped player.
class SocialQuestBoxTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        FaceBookQuestController::ResetStatics();
        // The provider is static but captures this fixture, so it must not outlive the test;
        // TearDown empties it before anything else.
        FaceBookQuestController::socialProvider = [this]() -> ISocialQuestAdapter* { return &network; };
    }
    void TearDown() override {
        FaceBookQuestController::socialProvider = {};
        HudFixture::TearDown();
        // Comes after the base teardown, so that progress touched while the scene goes away is
        // dropped as well.
        FaceBookQuestController::ResetStatics();
    }
    UIQuestBox& Make() {
        // The box, the mode switcher and the view controller share the root node, hence the "@"
        // references. Each stage pays 7 of item 0, which the tests observe as coins.
        Engine::Node* node = Build(R"({ "name": "Box", "RectTransform": {},
            "UIQuestBox": { "questButton": "@Button", "title": "@Title", "description": "@Description",
                            "reward": "@Reward", "mode": "@" },
            "ModeSwitcher": { "ModeObjects": [ { "ModeName": "NotReady" }, { "ModeName": "Ready" },
                                               { "ModeName": "Finish" }, { "ModeName": "Collect" } ] },
            "FaceBookViewController": { "questBox": "@", "reward": { "id": 0, "count": 7 } },
            "children": [ { "name": "Button", "RectTransform": {}, "Button": {} },
                          { "name": "Title", "RectTransform": {}, "Text": {} },
                          { "name": "Description", "RectTransform": {}, "Text": {} },
                          { "name": "Reward", "RectTransform": {}, "ItemPrefab": { "Image": "@Icon", "Text": "@Count" },
                            "children": [ { "name": "Icon", "RectTransform": {}, "Image": {} },
                                          { "name": "Count", "RectTransform": {}, "Text": {} } ] } ] })");
        return *node->GetComponent<UIQuestBox>();
    }
    std::string Title(UIQuestBox& box) { return box.GetNode().Find("Title")->GetComponent<Engine::Text>()->GetText(); }

    FakeNetwork network;
};

TEST_F(SocialQuestBoxTest, TheThreeStagesPayOnceEachAndEndFinished) {
    UIQuestBox& box = Make();
    EXPECT_EQ(box.Mode(), UIQuestBox::Modes::Ready);
    EXPECT_NE(Title(box).find("0/3"), std::string::npos) << Title(box);
    const double coins = Held(Coins);
    box.TapButton();
    EXPECT_EQ(network.logins, 1) << "logged out: the press starts the login";
    EXPECT_EQ(FaceBookQuestController::QuestStage(), 0);
    network.loggedIn = true;
    // Nothing tells the box that loggedIn has changed. Switching the node off and on makes it read
    // the network again, and it then offers the reward.
    box.GetNode().SetActive(false);
    box.GetNode().SetActive(true);
    EXPECT_EQ(box.Mode(), UIQuestBox::Modes::Collect);
    box.TapButton();
    EXPECT_EQ(FaceBookQuestController::QuestStage(), 1);
    EXPECT_EQ(Held(Coins), coins + 7);

    box.TapButton();  // opens the forum page
    // In the second stage the first press does the task and pays nothing; the next press collects.
    EXPECT_EQ(box.Mode(), UIQuestBox::Modes::Collect);
    box.TapButton();
    EXPECT_EQ(FaceBookQuestController::QuestStage(), 2);

    // Nine and ten lie on either side of the required number of friends, so a limit that is off by
    // one would show.
    network.friends = 9;
    box.TapButton();
    EXPECT_EQ(FaceBookQuestController::QuestStage(), 2) << "nine friends are not enough";
    network.friends = 10;
    box.TapButton();
    EXPECT_EQ(box.Mode(), UIQuestBox::Modes::Finish);
    // Three stages at 7 coins each make 21, counted from the balance at the start.
    EXPECT_EQ(Held(Coins), coins + 21);
}

TEST_F(SocialQuestBoxTest, TheFirstRedrawReadsTheStoredStages) {
    // A finished quest in the profile: the box's very first redraw must already know it.
    network.loggedIn = true;
    PlayerData::Set(FaceBookQuestController::SaveKey, Engine::JsonValue(Engine::JsonObject{{"questStage", 3}}));
    EXPECT_EQ(FaceBookQuestController::Status(), UIQuestBox::Modes::Finish);
    // Forgets what the Status call loaded. PendingReward, and after another reset FBButtonPressed,
    // thus each become the first call to meet the stored stage and must read it for themselves.
    FaceBookQuestController::ResetStatics();
    PlayerData::Set(FaceBookQuestController::SaveKey, Engine::JsonValue(Engine::JsonObject{{"questStage", 3}}));
    EXPECT_FALSE(FaceBookQuestController::PendingReward());
    const double coins = Held(Coins);
    FaceBookQuestController::ResetStatics();
    PlayerData::Set(FaceBookQuestController::SaveKey, Engine::JsonValue(Engine::JsonObject{{"questStage", 3}}));
    FaceBookQuestController::FBButtonPressed(Item(Coins, 7));
    EXPECT_EQ(Held(Coins), coins) << "a finished quest pays nothing more";

    FaceBookQuestController::ResetStatics();
    // An empty std::function throws when called, so the controller has to test the provider before
    // using it.
    FaceBookQuestController::socialProvider = {};
    EXPECT_EQ(FaceBookQuestController::Status(), UIQuestBox::Modes::NotReady) << "no social network";
}

}  // namespace
}  // namespace Dravik
