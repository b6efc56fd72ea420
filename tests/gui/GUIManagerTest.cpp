/*
 * Tests the parts of GUIManager that need no windows: requests to hide or show named interface
 * parts, and conversion of positions between interface, screen and world space. Requests are
 * stored under the name of the requester and queries see them at once, while changes are reported
 * through an event when a frame runs. The tests therefore mix direct queries with stepped frames
 * and compare the collected reports.
 */
#include <gtest/gtest.h>

#include "GUIFixture.h"
#include "engine/render/cameras/CanvasCamera.h"

using namespace Dravik;
using namespace GUITesting;

namespace {

class UIPartsTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        MakeRoot();
        Start();
        // Added after Start, so reports holds nothing from the root's own start.
        GUIManager::OnUIVisibilityChanged.Add(Engine::Key("test"), [this](const std::string& part, bool visible) {
            reports.push_back(part + (visible ? " shown" : " hidden"));
        });
    }
    std::vector<std::string> reports;
};

TEST_F(UIPartsTest, AShowWinsOverHidesAndChangesAreReportedOncePerFrame) {
    GUIManager::UIHide("A", {"Main"});
    GUIManager::UIShow("B", {"Main"});
    EXPECT_FALSE(GUIManager::IsUIHidden("Main"));
    // Main was hidden and shown by different requesters within one frame; its final state equals
    // the old one, so there is nothing to report.
    Frame();
    EXPECT_TRUE(reports.empty());
    // Removing B's show uncovers A's hide, which was still stored.
    GUIManager::UIReset("B");
    EXPECT_TRUE(GUIManager::IsUIHidden("Main"));
    GUIManager::UIHide("A", {"Main", "Bubbles"});
    Frame();
    EXPECT_EQ(reports, (std::vector<std::string>{"Main hidden", "Bubbles hidden"}));
    reports.clear();
    // A gives up both parts and takes Main back before the frame runs. Reports compare with the
    // state last reported, so only Bubbles has changed.
    GUIManager::UIReset("A");
    GUIManager::UIHide("A", {"Main"});
    Frame();
    EXPECT_EQ(reports, (std::vector<std::string>{"Bubbles shown"})) << "hidden and shown again: no report";
}

TEST_F(UIPartsTest, InvertedRequests) {
    // The list names the exceptions: every part except Bubbles is hidden.
    GUIManager::UIHideAll("A", {"Bubbles"});
    EXPECT_TRUE(GUIManager::IsUIHidden("Main"));
    EXPECT_FALSE(GUIManager::IsUIHidden("Bubbles"));
    // The second request under the name A replaces the first; if the two added up, Main would
    // still be hidden.
    GUIManager::UIHideAll("A", {"Main", "Bubbles"});
    EXPECT_FALSE(GUIManager::IsAnyUIHidden()) << "remaining every part stores no request";
    GUIManager::UIHide("A", {"Main", "Bubbles"});
    // B shows all parts except Bubbles. Main becomes visible because a show beats A's hide, and
    // Bubbles stays under that hide.
    GUIManager::UIShowAll("B", {"Bubbles"});
    EXPECT_FALSE(GUIManager::IsUIHidden("Main"));
    EXPECT_TRUE(GUIManager::IsUIHidden("Bubbles"));
}

TEST(GUIManagerWithoutRoot, RequestsAndQueriesAreHarmless) {
    // A plain test without the fixture: the reset drops any root an earlier test left, so the
    // calls below meet no manager.
    GUIManager::ResetStatics();
    GUIManager::UIHide("A", {"Main"});
    EXPECT_FALSE(GUIManager::IsAnyUIHidden());
    EXPECT_TRUE(GUIManager::UIParts().empty());
    EXPECT_FALSE(GUIManager::IsWindowOpened(WindowA::StaticType()));
    EXPECT_EQ(GUIManager::GetOpened({}), nullptr);
}

}  // namespace

namespace {

TEST_F(UIPartsTest, PositionsConvertThroughTheScreen) {
    Engine::SceneCamera::SetScreenSize({540, 960});
    scene->CreateRoot("Interface camera")->AddComponent<Engine::CanvasCamera>();
    using Space = GUIManager::CoordSpace;
    // On this 540 × 960 screen one interface unit is half a pixel: 540 becomes 270 and 960 becomes
    // 480.
    const Engine::Vec3 screen = GUIManager::PositionConvert({540, 960, 0}, Space::UISpace, Space::ScreenSpace);
    EXPECT_NEAR(screen.x, 270, 1e-3);
    EXPECT_NEAR(screen.y, 480, 1e-3);
    const Engine::Vec3 back = GUIManager::PositionConvert(screen, Space::ScreenSpace, Space::UISpace);
    EXPECT_NEAR(back.x, 540, 1e-3);
    EXPECT_NEAR(back.y, 960, 1e-3);
    EXPECT_EQ(GUIManager::PositionConvert({1, 2, 3}, Space::UISpace, Space::WorldSpace), Engine::Vec3(1, 2, 3))
        << "no world camera: unchanged";
    // No node counts as screen space, and a node outside the interface root as world space.
    EXPECT_EQ(GUIManager::GetSpace(nullptr), Space::ScreenSpace);
    EXPECT_EQ(GUIManager::GetSpace(host), Space::WorldSpace);

    Engine::Node* followed = scene->CreateRoot("Followed");
    followed->SetLocalPosition({540, 960, 0});
    // The position must take the node's place on construction: the first read comes only after the
    // node is hidden and moved, and still expects 540 / 2 = 270.
    GUIManager::MultispacePosition position(followed, Space::UISpace);
    // Hidden, it is not followed: a closed window's cell has no place on screen.
    followed->SetActive(false);
    followed->SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(position.GetPosition(Space::ScreenSpace).x, 270, 1e-3) << "a hidden node leaves its last place";
    followed->SetActive(true);
    followed->SetLocalPosition({1080, 960, 0});
    EXPECT_NEAR(position.GetPosition(Space::ScreenSpace).x, 540, 1e-3) << "a shown node is followed";
    followed->DestroyNow();
    EXPECT_NEAR(position.GetPosition(Space::ScreenSpace).x, 540, 1e-3) << "a destroyed node leaves its last place";
}

}  // namespace
