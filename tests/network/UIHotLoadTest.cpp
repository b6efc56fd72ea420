// The hot-load offer window as the game ships it: its cards show the newest save of each game, a card's button
// loads that game, and the window's own buttons only close it.
#include <gtest/gtest.h>

#include "../windows/HudFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "network/HotLoadController.h"
#include "network/ProfileDispatcher.h"
#include "network/ui/UIHotLoad.h"

namespace Dravik {
namespace {

class UIHotLoadTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        HotLoadController::ResetStatics();
        ProfileDispatcher::OnGameLoadManual.Add(Engine::Key("UIHotLoadTest"), [this] { ++manualLoads; });
        Engine::Node* root = Build(R"({ "name": "Windows", "RectTransform": {}, "children": [
            { "prefab": "network/hot_load_window" },
            { "name": "Level up", "active": false, "RectTransform": {}, "WindowBase": {} } ] })");
        window = root->Find("HotLoad")->GetComponent<UIHotLoad>();
        other = root->Find("Level up")->GetComponent<WindowBase>();
    }
    void TearDown() override {
        ProfileDispatcher::OnGameLoadManual.RemoveAll(Engine::Key("UIHotLoadTest"));
        HotLoadController::ResetStatics();
        HudFixture::TearDown();
    }
    std::string Label(const char* path) {
        return window->GetNode().Find(path)->GetComponent<Engine::Text>()->GetText();
    }
    Engine::Button* ButtonAt(const char* path) { return window->GetNode().Find(path)->GetComponent<Engine::Button>(); }

    static SaveInfo Save(int32_t id, int32_t profile, const char* date, const char* level) {
        return SaveInfo(id, profile, {{"level", level}}, date);
    }

    UIHotLoad* window = nullptr;
    WindowBase* other = nullptr;
    int manualLoads = 0;
};

TEST_F(UIHotLoadTest, TheClosingOfAListedWindowOffersTheOlderGameWithItsNewestSave) {
    // The offer reaches the registered window when no replacement is set.
    scene->CreateRoot("Hot load")->AddComponent<HotLoadController>()->windows = {"WindowBase"};
    HotLoadController::Init();
    HotLoadController::currentProfile = GameProfileInfo(1, 2, "01.01.27 9:00", {Save(10, 1, "01.01.27 9:00", "2")});
    // Listed out of date order: the card shows the latest, not the last.
    HotLoadController::oldProfile = GameProfileInfo(
        2, 7, "01.12.26 8:00",
        {Save(20, 2, "02.01.27 10:00", "6"), Save(21, 2, "05.01.27 9:30", "7"), Save(22, 2, "03.01.27 11:00", "6")});
    other->OpenForced();
    RunFor(1);
    other->Close(true);
    RunFor(2);
    ASSERT_TRUE(window->IsOpened()) << "the offer was not made";
    EXPECT_NE(Label("Body/Message").find('7'), std::string::npos) << Label("Body/Message");
    EXPECT_EQ(Label("Body/Cards/Old/Date"), "05.01.27 9:30");
    EXPECT_NE(Label("Body/Cards/Old/Summary").find('7'), std::string::npos);
    EXPECT_EQ(Label("Body/Cards/Current/Date"), "01.01.27 9:00");

    // The window's buttons close it and load nothing.
    for (const char* path : {"Body/Keep", "Close"}) {
        SCOPED_TRACE(path);
        if (!window->IsOpened()) window->OpenForced();
        RunFor(1);
        ButtonAt(path)->onClick.Invoke();
        RunFor(1);
        EXPECT_FALSE(window->IsOpened());
        EXPECT_EQ(manualLoads, 0);
    }

    // A card's button loads its game.
    window->OpenForced();
    RunFor(1);
    ButtonAt("Body/Cards/Old/Load")->onClick.Invoke();
    RunFor(1);
    EXPECT_EQ(manualLoads, 1);
    EXPECT_FALSE(window->IsOpened());
}

TEST_F(UIHotLoadTest, ACardWithoutASaveSaysSoAndLoadsNothing) {
    window->Init(GameProfileInfo(1, 2, "01.01.27 9:00", {Save(10, 1, "01.01.27 9:00", "2")}),
                 GameProfileInfo(2, 7, "01.12.26 8:00", {}), [] {});
    RunFor(2);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_EQ(Label("Body/Cards/Old/Date"), "");
    EXPECT_FALSE(ButtonAt("Body/Cards/Old/Load")->Interactable());
    ButtonAt("Body/Cards/Old/Load")->Click();
    RunFor(1);
    EXPECT_EQ(manualLoads, 0);
}

}  // namespace
}  // namespace Dravik
