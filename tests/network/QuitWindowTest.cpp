/*
 * Runs the quit window inside a small interface built from JSON, with a fake device that counts
 * moves to the background. Each test fills the router with banners, sends back key presses through
 * the engine's input, taps buttons by node name and then reads the window's state. The router and
 * the picture cache keep static state, so both are reset around every test. Banners have to be in
 * place before the back key is pressed, since that press decides between the window and the
 * background.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "../platform/FakeDevice.h"
#include "../platform/TempFolder.h"
#include "../windows/HudFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "network/promo/BannerRouter.h"
#include "network/promo/QuitWindow.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {
namespace {

/// The quit window and another window under one interface root, a router with or without a banner, and a device
/// that counts how often the game went to the background.
class QuitWindowTest : public HudTesting::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        BannerRouter::ResetStatics();
        LoadedBase::UseDataFolder(folder.Path());
        Engine::Device::SetCurrent(device);
        router = scene->CreateRoot("Router")->AddComponent<BannerRouter>();
        Engine::Node* root = Build(R"({ "name": "Windows", "RectTransform": {}, "children": [
            { "name": "Quit", "active": false, "RectTransform": {},
              "QuitWindow": { "closeButton": "@Close", "QuitButton": "@Leave", "nextButton": "@Next", "ViewModes": "@" },
              "ModeSwitcher": { "ModeObjects": [ { "ModeName": "Banner" }, { "ModeName": "No banner" } ] },
              "children": [ { "name": "Close", "RectTransform": {}, "Button": {} },
                            { "name": "Leave", "RectTransform": {}, "Button": {} },
                            { "name": "Next", "RectTransform": {}, "Button": {} } ] },
            { "name": "Other", "active": false, "RectTransform": {}, "WindowBase": {} } ] })");
        quit = root->Find("Quit")->GetComponent<QuitWindow>();
        other = root->Find("Other")->GetComponent<WindowBase>();
    }
    void TearDown() override {
        Engine::Device::SetCurrent(nullptr);
        HudFixture::TearDown();
        BannerRouter::ResetStatics();
        LoadedBase::UseDataFolder({});
    }
    void AddBanner(const char* name) {
        // Ids follow the list size, so the first game gets 1 and the second 2.
        auto game = std::make_shared<GamePromo>(static_cast<int32_t>(router->Games().size() + 1));
        game->Name = name;
        game->Percent = 50;
        auto picture = std::make_shared<LoadedPromo>();
        picture->Name = std::string(name) + "_banner";
        // A cached picture counts from 3001 bytes on.
        std::filesystem::create_directories(LoadedBase::BasePath());
        // The picture has to exist on disk under its own path before the game joins the router; no
        // download takes place here.
        std::ofstream(picture->FullPath(), std::ios::binary) << std::string(3001, 'x');
        game->_files.push_back(picture);
        router->Games().push_back(game);
        BannerRouter::Initialized(true);
    }
    // One key press: the event is applied after BeginFrame, one frame runs with it, and the second
    // BeginFrame comes before the wait so that later frames start without it.
    void Back() {
        Engine::InputEvent back;
        back.type = Engine::InputEventType::Back;
        Engine::Input::Main().BeginFrame();
        Engine::Input::Main().Apply(back);
        Frame();
        Engine::Input::Main().BeginFrame();
        RunFor(1);
    }
    // Invokes the click handler directly, so neither layout nor hit testing plays a part.
    void Tap(const char* name) { quit->GetNode().Find(name)->GetComponent<Engine::Button>()->onClick.Invoke(); }

    Engine::Testing::TempFolder folder;
    std::shared_ptr<Engine::Testing::FakeDevice> device = std::make_shared<Engine::Testing::FakeDevice>();
    BannerRouter* router = nullptr;
    QuitWindow* quit = nullptr;
    WindowBase* other = nullptr;
};

TEST_F(QuitWindowTest, TheBackKeyOnTheHomeScreenOpensItWithABannerAndGoesToTheBackgroundWithoutOne) {
    Back();
    EXPECT_FALSE(quit->IsOpened()) << "no banner: nothing to ask";
    EXPECT_EQ(device->backgrounded, 1);

    AddBanner("Orchard");
    ASSERT_TRUE(other->Open(false));
    RunFor(1);
    Back();
    EXPECT_FALSE(other->IsOpened());
    EXPECT_FALSE(quit->IsOpened()) << "a back key that closed a window does nothing more";
    EXPECT_EQ(device->backgrounded, 1);

    Back();
    ASSERT_TRUE(quit->IsOpened());
    ASSERT_NE(quit->CurrentGame(), nullptr);
    EXPECT_EQ(quit->CurrentGame()->Name, "Orchard");
    // Mode 0 is the first entry of ModeObjects in the fixture's JSON, "Banner".
    EXPECT_EQ(quit->GetNode().GetComponent<ModeSwitcher>()->Mode(), 0);
    Tap("Close");
    RunFor(1);
    EXPECT_FALSE(quit->IsOpened());
    EXPECT_EQ(device->backgrounded, 1);

    Back();
    ASSERT_TRUE(quit->IsOpened());
    Tap("Leave");
    // The count goes from 1 to 2: only the first back key and this button sent the game away, not
    // the closing of either window.
    EXPECT_EQ(device->backgrounded, 2);
}

TEST_F(QuitWindowTest, NextDrawsAnotherBannerAndClosingTheObjectReleasesIt) {
    AddBanner("Orchard");
    AddBanner("Lighthouse");
    Back();
    ASSERT_TRUE(quit->IsOpened());
    std::set<std::string> seen;
    // If each draw were an even choice between the two, 40 taps would miss one of them about once
    // in 5 * 10^11 runs.
    for (int i = 0; i < 40; ++i) {
        Tap("Next");
        ASSERT_NE(quit->CurrentGame(), nullptr);
        seen.insert(quit->CurrentGame()->Name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Lighthouse", "Orchard"}));
    // Switches the node off without the close button, so the release has to hang on the node's
    // deactivation.
    quit->GetNode().SetActive(false);
    EXPECT_EQ(quit->CurrentPromo(), nullptr);
}

}  // namespace
}  // namespace Dravik
