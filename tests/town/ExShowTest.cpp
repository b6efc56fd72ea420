/*
 * Plays camera shows on a small town scene and checks what they change and what they give back:
 * the zoom, the interface pointer and the owner's permissions. The fixture builds the scene and
 * notes the zoom before any show starts, and the tests use that value as the mark for a restored
 * view. A show is started through static calls and then needs frames to run, so the tests step the
 * clock before they look at the zoom. The state of a show is static too, which is why it is reset
 * on both sides of a test.
 */
#include "CameraFixture.h"
#include "gui/pointers/FloatingGUI.h"
#include "town/ExShow.h"

namespace TownTesting {
namespace {

using Dravik::ExShow;
using Dravik::FloatingGUI;
using Dravik::GameCamera;

// The leading comma makes this the continuation of a list of objects, so it is not valid JSON by
// itself. Bakery has a collider and Well has none, which gives the tests both ways of choosing a
// zoom.
constexpr const char* kObjects = R"(,
    {"name": "Screen", "RectTransform": {"sizeDelta": [1080, 1920]}, "Canvas": {}, "children": [
      {"name": "Pointers", "RectTransform": {}, "FloatingGUI": {}},
      {"name": "Pool", "SpawnPool": {"name": "gui", "preload": [{"object": "@/Screen/Pool/FloatingArrow"}]},
       "children": [{"name": "FloatingArrow", "active": false, "RectTransform": {}, "TutorialArrow": {},
                     "children": [{"name": "Picture", "RectTransform": {}}]}]}]},
    {"name": "Bakery", "position": [4, 0, 4], "BoxCollider": {"size": [4, 1, 4]}},
    {"name": "Well", "position": [-4, 0, 2]},
    {"name": "Quest"}, {"name": "Tutorial"})";

class ExShowTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        ExShow::ResetStatics();
        camera = &Build("", kObjects);
        // Taken before any show, since a show changes the zoom and this is the value it has to
        // return to.
        before = camera->zoom();
        quest = scene->Find("Quest");
        tutorial = scene->Find("Tutorial");
    }
    void TearDown() override {
        ExShow::ResetStatics();
        CameraFixture::TearDown();
    }
    // The press lasts one frame, so it counts as a tap. The 60 frames afterwards give the camera
    // time to travel back before the caller checks the zoom.
    void TapAt(Engine::Vec2 at) {
        Down(at);
        Frame();
        Up(at);
        Frames(60);
    }

    GameCamera* camera = nullptr;
    float before = 0;
    Engine::Node* quest = nullptr;
    Engine::Node* tutorial = nullptr;
};

TEST_F(ExShowTest, AShowFliesToTheObjectAndATapPutsEverythingBack) {
    Engine::Node* bakery = scene->Find("Bakery");
    ExShow::ShowObject(camera, bakery, quest, true, {}, true);
    Frames(120);
    EXPECT_EQ(ExShow::Target(), bakery);
    EXPECT_NEAR(camera->zoom(), 0.28f, 1e-3);  // a 4 by 4 collider
    EXPECT_EQ(FloatingGUI::GetTarget(Engine::Key(quest)), bakery);
    EXPECT_TRUE(GameCamera::GotPermissions(quest));

    TapAt({270, 700});
    EXPECT_EQ(ExShow::Target(), nullptr);
    EXPECT_NEAR(camera->zoom(), before, 1e-3);
    EXPECT_FALSE(FloatingGUI::DoesExists(Engine::Key(quest)));
    EXPECT_FALSE(GameCamera::GotPermissions(quest));
}

TEST_F(ExShowTest, AnObjectWithoutColliderIsSeenClose) {
    ExShow::ShowObject(camera, scene->Find("Well"), quest, false, {}, true);
    Frames(120);
    EXPECT_NEAR(camera->zoom(), camera->GetZoomValue(Dravik::ZoomLevel::Close), 1e-3);
}

TEST_F(ExShowTest, ANewShowEndsTheRunningOneUnderItsOwnOwner) {
    ExShow::ShowObject(camera, scene->Find("Bakery"), quest, true, {}, true);
    Frames(30);
    ExShow::ShowObject(camera, scene->Find("Well"), tutorial, true, {}, true);
    // No frame has run since the second call, so the handover from quest to tutorial has to be
    // complete when ShowObject returns.
    EXPECT_FALSE(FloatingGUI::DoesExists(Engine::Key(quest)));
    EXPECT_FALSE(GameCamera::GotPermissions(quest));
    EXPECT_EQ(FloatingGUI::GetTarget(Engine::Key(tutorial)), scene->Find("Well"));
    EXPECT_TRUE(GameCamera::GotPermissions(tutorial));
    Frames(120);

    TapAt({270, 700});
    EXPECT_NEAR(camera->zoom(), before, 1e-3);  // back to where the player was before the first show
    EXPECT_FALSE(FloatingGUI::DoesExists(Engine::Key(tutorial)));
    EXPECT_FALSE(GameCamera::GotPermissions(tutorial));

    ExShow::ShowObject(camera, nullptr, quest, true, {}, true);  // no object: nothing happens
    EXPECT_EQ(ExShow::Target(), nullptr);
    EXPECT_FALSE(FloatingGUI::DoesExists(Engine::Key(quest)));
}

}  // namespace
}  // namespace TownTesting
