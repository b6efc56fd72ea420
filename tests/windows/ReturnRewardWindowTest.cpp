/*
 * Checks when the welcome-back window opens by itself and what its two buttons pay. Away backdates
 * a player's last save and raises the load event; the window has to react to that alone, so Make
 * comes first. One test has ads running and collects both kinds of reward, the other has none and
 * follows the waiting time and a visit to another town.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "player/Player.h"
#include "windows/rewards/UIReturnRewardWindow.h"

namespace Dravik {
namespace {

/// The welcome-back window with a reward of 50 coins and a double button on the test ads' unlimited tag.
class ReturnRewardWindowTest : public HudTesting::HudFixture {
protected:
    UIReturnRewardWindow& Make() {
        Engine::Node* node = Build(R"({ "name": "Back", "active": false, "RectTransform": {},
            "UIReturnRewardWindow": { "takeReward": "@Take", "doubleReward": "@Twice", "rewardCountText": "@Count",
                                      "rewardItem": { "id": 0, "count": 50 }, "adTag": "gallery" },
            "children": [ { "name": "Take", "RectTransform": {}, "Button": {} },
                          { "name": "Twice", "RectTransform": {}, "Button": {} },
                          { "name": "Count", "RectTransform": {}, "Text": {} } ] })");
        window = node->GetComponent<UIReturnRewardWindow>();
        return *window;
    }
    void Away(Player& player, int days) {
        // The extra minute puts the absence just past the full day: 10 days become 864,060
        // seconds, while 9 days stay nearly a day short of the limit.
        player.LastSave = Clocks::DateTimeNow().AddSeconds(-int64_t(days) * 86400 - 60);
        Player::OnLoadFinished.Raise(&player, true);
        RunFor(1);
    }
    void Tap(const char* name) { window->GetNode().Find(name)->GetComponent<Engine::Button>()->onClick.Invoke(); }

    UIReturnRewardWindow* window = nullptr;
};

TEST_F(ReturnRewardWindowTest, OpensAfterTenDaysAwayAndPaysOnceOrTwiceForAVideo) {
    StartAds();
    UIReturnRewardWindow& shown = Make();
    Away(*owner, 9);
    EXPECT_FALSE(shown.IsOpened()) << "nine days are not enough";

    Away(*owner, 10);
    ASSERT_TRUE(shown.IsOpened());
    EXPECT_EQ(shown.GetNode().Find("Count")->GetComponent<Engine::Text>()->GetText(), "+50");
    const double coins = Held(Coins);
    Tap("Take");
    EXPECT_EQ(Held(Coins), coins + 50);
    RunFor(1);
    EXPECT_FALSE(shown.IsOpened());

    Away(*owner, 12);
    ASSERT_TRUE(shown.IsOpened());
    Tap("Twice");
    Watch(3.5);
    // Counted from the balance before the first reward: 50 from the plain button and 2 * 50 from
    // the video make 150.
    EXPECT_EQ(Held(Coins), coins + 150) << "a watched video pays twice the reward";
    EXPECT_FALSE(shown.IsOpened());
}

TEST_F(ReturnRewardWindowTest, WithoutAVideoItWaitsTheCooldownAndAVisitNeverOpensIt) {
    UIReturnRewardWindow& shown = Make();  // no ad manager: no video is ever ready

    // A friend's town loaded for a visit carries the friend's own last save.
    Engine::Node* friendNode = scene->CreateRoot("Friend");
    Player* visited = friendNode->AddComponent<Player>();
    ASSERT_FALSE(visited->IsCurrent());
    Away(*visited, 30);
    // Longer than the wait that opens the window for the owner below, so staying closed is not a
    // matter of time. The zero start time shows that no wait was begun either.
    RunFor(300);
    EXPECT_FALSE(shown.IsOpened()) << "a visit must not pay the owner a welcome back";
    EXPECT_EQ(shown.StartTime(), 0);

    Away(*owner, 10);
    // With the second spent in Away, the window is still closed after 201 seconds and open after
    // 261, so the cooldown ends between the two.
    RunFor(200);
    EXPECT_FALSE(shown.IsOpened()) << "the window waits for a video first";
    RunFor(60);
    EXPECT_TRUE(shown.IsOpened());
}

}  // namespace
}  // namespace Dravik
