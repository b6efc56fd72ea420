/*
 * Builds video buttons from JSON nodes and checks what they offer, which mode they show and what
 * the player holds once a video has been watched. The common path is StartAds, a Make function,
 * Click, then Watch, where 3.5 seconds counts as a full view and 1 second as one closed early.
 * SmartVideoButtonTest puts the button below a node with TestPriceProvider, so a raised list
 * changes the offer and a finished video is reported back to the provider. ButtonsBoxTest instead
 * steps the game clock past a box that shows two buttons in turn.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "base/Describe.h"
#include "engine/ui/controls/Button.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/video/IPriceProvider.h"
#include "windows/video/SmartVideoButton.h"

namespace Dravik {

/// Publishes a missing list on demand and counts the videos that paid for part of it.
class TestPriceProvider : public Engine::Component, public IPriceProvider {
    DESCRIBED(TestPriceProvider, Engine::Component)

public:
    Engine::Event<IPriceProvider*, const std::optional<std::vector<Item>>&>& OnPriceUpdate() override {
        return priceUpdate;
    }
    void OnRewarded() override { ++rewarded; }
    // The tests read the button straight after this call, with no RunFor between, so they rely on
    // subscribers having finished by the time Raise returns.
    void Publish(std::optional<std::vector<Item>> missing) { priceUpdate.Raise(this, missing); }

    Engine::Event<IPriceProvider*, const std::optional<std::vector<Item>>&> priceUpdate;
    int rewarded = 0;
};

// The description stays empty because no field is filled from JSON; the type only has to be known
// by name for MakeSmart's "TestPriceProvider" entry.
DESCRIBE(TestPriceProvider)
void TestPriceProvider::Describe(Engine::Type<TestPriceProvider>&) {}

namespace {

// "@" refers to the node itself, so the button and the mode switcher are found on the same node as
// the component. The order of the modes matters: "none" is third, which is why a test expects mode
// 2 when there is no video. Item 1 is Gems and item 4 is Wood.
constexpr const char* kButton = R"({ "name": "Video", "RectTransform": {}, "Button": {},
    "ModeSwitcher": { "ModeObjects": [ { "ModeName": "ready" }, { "ModeName": "loading" }, { "ModeName": "none" } ] },
    "UIVideoButton": { "button": "@", "modeSwitcher": "@", "actionId": "gallery",
                       "rewards": [ { "id": 1, "count": 5 }, { "id": 4, "count": 60 } ] } })";

class VideoButtonTest : public HudTesting::HudFixture {
protected:
    // The returned pointer belongs to the built node and ends with it.
    UIVideoButton* Make(const std::string& json = kButton) {
        Engine::Node* node = Build(json);
        return node->GetComponent<UIVideoButton>();
    }
    // Invokes the click event directly, so pointer input and hit testing play no part in these
    // tests.
    static void Click(UIVideoButton* button) { button->GetNode().GetComponent<Engine::Button>()->onClick.Invoke(); }
};

TEST_F(VideoButtonTest, TheModeFollowsTheTagsQuotaAndAWatchedVideoGrantsPastTheBarnsCapacity) {
    StartAds();
    UIVideoButton* button = Make();
    EXPECT_EQ(button->Mode(), UIVideoButton::Modes::Ready);
    int watched = 0;
    button->Init([&watched] { ++watched; }, "", false, nullptr);
    EXPECT_EQ(button->ActionId(), "gallery") << "an empty tag keeps the button's own";

    // Gems are compared as a difference, so the starting amount does not matter. Wood is compared
    // with 60 outright, which relies on the player starting with none.
    const double gems = Held(Gems);
    Click(button);
    Watch(3.5);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Held(Gems), gems + 5);
    EXPECT_EQ(Held(Wood), 60) << "granted without the barn's check";

    // Closed early: nothing, and the owner is not called.
    RunFor(1);
    Click(button);
    Watch(1);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Held(Gems), gems + 5);

    // A tag whose shows are used up, or no tag at all, has no video.
    button->Init(nullptr, "energy", false, nullptr);
    // Without this check a tag that starts at zero would skip the loop, and the test would pass
    // without having used up a single show.
    ASSERT_GT(AdsDravik::GetLeftCount("energy"), 0);
    // The loop ends because a full view lowers the count by using up a show; a view cut short here
    // would not be a substitute for 3.5 seconds.
    while (AdsDravik::GetLeftCount("energy") > 0) {
        RunFor(1);
        AdsDravik::ShowRewardVideo(nullptr, "energy");
        Watch(3.5);
    }
    // These videos were started on AdsDravik and not through the button, so the button is told to
    // work out its mode again.
    button->Refresh();
    EXPECT_EQ(button->Mode(), UIVideoButton::Modes::HasNotVideo);
    EXPECT_EQ(button->GetNode().GetComponent<ModeSwitcher>()->Mode(), 2);
}

TEST_F(VideoButtonTest, ASharedListIsReadWhenTheVideoStartsAndASingleNullRewardKeepsIt) {
    StartAds();
    UIVideoButton* button = Make();
    // The button keeps the list itself and not a copy of its contents: the count goes from 1 to 7
    // after Init, and the click further down pays 7.
    auto shared = std::make_shared<std::vector<Item>>(std::vector<Item>{Item(Gems, 1)});
    button->Init(shared, nullptr, "", false, nullptr);
    shared->front() = Item(Gems, 7);
    // An empty optional leaves the earlier list in place, so there is still one reward, and it is
    // still the shared one.
    button->Init(std::nullopt, nullptr, "", false, nullptr);
    ASSERT_EQ(button->Rewards().size(), 1u);
    const double gems = Held(Gems);
    Click(button);
    Watch(3.5);
    EXPECT_EQ(Held(Gems), gems + 7);

    // If the button stored this single reward by overwriting the list it holds, the caller's count
    // would change from 7 to 3.
    button->Init(Item(Coins, 3), nullptr, "", false, nullptr);
    EXPECT_EQ(shared->front().Count(), 7) << "a single reward does not write into the caller's list";
}

TEST_F(VideoButtonTest, TheFilterSelectsOrExcludesWhatIsGranted) {
    // An empty filter lets both rewards through. With [4] only Wood is granted, and the same list
    // used as a black list leaves only Gems.
    struct Case {
        const char* filter;
        std::vector<int32_t> granted;
    } cases[] = {
        {R"("filterList": [])", {Gems, Wood}},
        {R"("filterList": [4])", {Wood}},
        {R"("filterList": [4], "useAsBlackList": true)", {Gems}},
    };
    for (const Case& c : cases) {
        std::string json = kButton;
        // Replacing zero characters inserts the filter just before "actionId", giving for example
        // "filterList": [4], "actionId": "gallery". The key has to be present in kButton, as
        // replace throws when find returns npos.
        json.replace(json.find(R"("actionId")"), 0, std::string(c.filter) + ", ");
        UIVideoButton* button = Make(json);
        std::vector<int32_t> ids;
        for (const Item& item : button->FilteredRewards()) ids.push_back(item.id());
        EXPECT_EQ(ids, c.granted) << c.filter;
        // Removes the node at once, so the next case does not run beside the previous button.
        button->GetNode().DestroyNow();
    }
}

class SmartVideoButtonTest : public VideoButtonTest {
protected:
    // `specials` is pasted in as raw JSON and must be a complete array. "@.." leads from the
    // button to its parent, where the provider sits. The call also fills `provider` and `counter`,
    // so neither can be used before it.
    SmartVideoButton* MakeSmart(const std::string& specials) {
        Engine::Node* node = Build(R"({ "name": "Window", "RectTransform": {}, "TestPriceProvider": {}, "children": [
            { "name": "Counter", "active": false, "RectTransform": {} },
            { "name": "Video", "RectTransform": {}, "Button": {},
              "ModeSwitcher": { "ModeObjects": [ { "ModeName": "ready" }, { "ModeName": "loading" }, { "ModeName": "none" } ] },
              "SmartVideoButton": { "button": "@", "modeSwitcher": "@", "actionId": "gallery", "providerObject": "@..",
                                    "specialSettings": )" +
                                   specials + R"( } } ] })");
        provider = node->GetComponent<TestPriceProvider>();
        counter = node->Find("Counter");
        return node->Find("Video")->GetComponent<SmartVideoButton>();
    }
    TestPriceProvider* provider = nullptr;
    Engine::Node* counter = nullptr;
};

TEST_F(SmartVideoButtonTest, OffersTheFirstMissingItemUnlessAHighPrioritySpecialFollows) {
    StartAds();
    // The level feeds the "L * 2" formula below: at level 4 the Stone special is worth 8.
    owner->level(4);
    SmartVideoButton* button = MakeSmart(R"([
        { "reward": { "id": 5, "count": "L * 2" }, "highPriority": true, "counter": "@../Counter" },
        { "reward": { "id": 3, "count": "2" } } ])");
    EXPECT_EQ(button->Mode(), UIVideoButton::Modes::HasNotVideo) << "nothing published yet";

    // Wood has no special and is offered as a single piece, whatever amount is missing. Stone
    // comes second in the next list but has high priority, so it wins with 8. Candy has a special
    // of its own and is offered at 2 even with Stone behind it. The cases share one button and run
    // in order, so the counter enters each case as the one before left it.
    struct Case {
        std::vector<Item> missing;
        Item offered;
        bool counterShown;
    } cases[] = {
        {{Item(Wood, 3)}, Item(Wood, 1), false},
        {{Item(Wood, 3), Item(Stone, 1)}, Item(Stone, 8), true},
        {{Item(Candy, 4), Item(Stone, 1)}, Item(Candy, 2), true},
    };
    for (const Case& c : cases) {
        provider->Publish(c.missing);
        ASSERT_EQ(button->Rewards().size(), 1u);
        EXPECT_EQ(button->Rewards().front().id(), c.offered.id());
        EXPECT_EQ(button->Rewards().front().Count(), c.offered.Count());
        EXPECT_EQ(counter->ActiveSelf(), c.counterShown);
        EXPECT_EQ(button->Mode(), UIVideoButton::Modes::Ready);
    }

    // The last case left Candy 2 on offer, so that is what this video pays.
    Click(button);
    Watch(3.5);
    EXPECT_EQ(provider->rewarded, 1);
    EXPECT_EQ(Held(Candy), 2);

    // An empty list, unlike the empty optional given to Init earlier, does clear the offer.
    provider->Publish(std::vector<Item>{});
    EXPECT_TRUE(button->Rewards().empty());
    EXPECT_EQ(button->Mode(), UIVideoButton::Modes::HasNotVideo);
    EXPECT_FALSE(counter->ActiveSelf());
}

}  // namespace
}  // namespace Dravik

#include "windows/video/ButtonsBox.h"
#include "windows/video/VideoRotatingButton.h"

namespace Dravik {
namespace {

class ButtonsBoxTest : public VideoButtonTest {
protected:
    // Both buttons are always offered by the same tag, so with ads running they are ready together
    // and only the box decides whose turn it is.
    ButtonsBox* MakeBox() {
        auto button = [](const char* name) {
            return std::string(R"({ "name": ")") + name + R"(", "RectTransform": {}, "Button": {},
                "ModeSwitcher": { "ModeObjects": [ { "ModeName": "ready" }, { "ModeName": "loading" }, { "ModeName": "none" } ] },
                "VideoRotatingButton": { "button": "@", "modeSwitcher": "@", "actionId": "gallery" } })";
        };
        Engine::Node* node =
            Build(R"({ "name": "Box", "RectTransform": {}, "children": [ )" + button("A") + ", " + button("B") + R"( ],
            "ButtonsBox": { "buttons": ["@A", "@B"], "timer": 5, "delayHidden": 2 } })");
        return node->GetComponent<ButtonsBox>();
    }
    // Shown() is null during the pause between two turns as well as when nothing is ready; both
    // read as "none".
    static std::string ShownName(const ButtonsBox* box) { return box->Shown() ? box->Shown()->Name() : "none"; }
};

TEST_F(ButtonsBoxTest, ReadyButtonsTakeTurnsAndATapHidesTheShownOneAtOnce) {
    // Shown for 5 s, a second to hide, 2 s of pause; the queue counts whole seconds of the game clock.
    StartAds();
    ButtonsBox* box = MakeBox();
    EXPECT_EQ(ShownName(box), "A");
    // Counting from the start, A is up until 5, gone by 6, and B follows at about 8. The checks at
    // 4, 7 and 10 therefore see A, none and B. B's turn ends the same way and A is back at about
    // 16, before the check at 18.
    RunFor(4);
    EXPECT_EQ(ShownName(box), "A");
    RunFor(3);
    EXPECT_EQ(ShownName(box), "none");
    RunFor(3);
    EXPECT_EQ(ShownName(box), "B");
    RunFor(8);
    EXPECT_EQ(ShownName(box), "A");

    // The tap comes at 18, while A would otherwise stay until about 21. The check at 19.5 finds
    // nothing shown only because the tap cut the turn short, and B is up by 22.
    box->Shown()->GetComponent<VideoRotatingButton>()->OnTapInvoke();
    RunFor(1.5);
    EXPECT_EQ(ShownName(box), "none");
    RunFor(2.5);
    EXPECT_EQ(ShownName(box), "B");
}

TEST_F(ButtonsBoxTest, WithNothingReadyTheBoxTriesAgainLater) {
    // The box makes its first attempt here, before ads exist. Starting them afterwards does not
    // wake it: nothing is shown 200 seconds later, and the next attempt has taken place by 302.
    ButtonsBox* box = MakeBox();
    EXPECT_EQ(ShownName(box), "none") << "no ads yet";
    StartAds();
    RunFor(200);
    EXPECT_EQ(ShownName(box), "none");
    RunFor(102);
    EXPECT_EQ(ShownName(box), "A");
}

}  // namespace
}  // namespace Dravik
