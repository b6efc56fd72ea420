/*
 * Drives a ScrollRect through a headless application on a stepped clock, so that glides, springs
 * and notices unfold in exact frames of a sixtieth of a second. Tests act on the scroller by
 * velocity, by drag events or by asking for a position or row, then run frames and read the list's
 * anchored y. That value is 0 with the top showing and 900 at the bottom, the 1000 units of the
 * list less the 100 of the view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Application.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/cameras/InterfaceCamera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "platform/Clock.h"

using namespace Engine;

namespace {

// A 100x100 viewport centred at (50, 50) with a 100x1000 list hanging from its top edge.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene& scene = World::Main().CreateScene("scroll");
        Node* view = scene.CreateRoot("view");
        view->AddComponent<RectTransform>()->SetAnchoredPosition({50, 50});
        Node* list = view->AddChild("list");
        content = list->AddComponent<RectTransform>();
        // Anchor and pivot both sit at the middle of the top edge, so the anchored y is exactly
        // the distance scrolled down the list.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({100, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
    }
    void TearDown() override { World::Main().Clear(); }

    float Y() const { return content->AnchoredPosition().y; }
    /// A full-width row of the list, `top` below the list's top edge.
    RectTransform* Row(float top, float height) {
        // The child count makes each name different, as rows are added but not removed.
        Node* node = content->GetNode().AddChild("row" + std::to_string(content->GetNode().Children().size()));
        auto* rect = node->AddComponent<RectTransform>();
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, height});
        // The y axis points up, so a distance below the list's top edge is negative.
        rect->SetAnchoredPosition({0, -top});
        return rect;
    }
    void Run(double seconds) {
        // Rounding matters: 1.0 / 60 * 60 or 0.1 * 60 could land just below a whole number, and a
        // plain cast would then lose a frame.
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames) {
            clock.Step();
            app.Frame();
        }
    }
    // Sends a whole gesture through the handlers without running a frame, so Y() right afterwards
    // shows what the drag alone did.
    void Drag(float fromY, float toY) {
        PointerEventData data;
        data.position = {50, fromY};
        scroll->OnInitializePotentialDrag(data);
        scroll->OnBeginDrag(data);
        data.position = {50, toY};
        scroll->OnDrag(data);
        scroll->OnEndDrag(data);
    }

    // The clock must stay declared before the application, which keeps its address: members are
    // built in this order and destroyed in reverse.
    SteppedClock clock{0, 1.0 / 60};
    Application app{ApplicationOptions{.headless = true, .clock = &clock}};
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, AFlungListGlidesSlowerAndSlowerAndStops) {
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1) << "the top of the list shows first";
    scroll->SetVelocity({0, 600});
    Run(0.5);
    const float half = Y();
    const float speedAtHalf = scroll->Velocity().y;
    // After t seconds the speed is 600 * 0.135^t.
    EXPECT_NEAR(speedAtHalf, 600 * std::pow(0.135f, 0.5f), 3);
    Run(4);
    // By now 4.5 seconds have passed and the formula alone would leave about 0.07 units a second,
    // so an exact zero shows that a slow enough glide is ended.
    EXPECT_EQ(scroll->Velocity(), Vec2(0));
    // The whole glide covers about 600 / ln(1 / 0.135) units.
    EXPECT_NEAR(Y(), 600 / std::log(1 / 0.135f), 6);
    EXPECT_GT(half, Y() / 2) << "most of the way is covered early";
    const float stopped = Y();
    Run(1);
    EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, PulledPastTheEdgeItResistsAndSpringsBackWithoutOvershoot) {
    Drag(50, 10);  // 40 down while the top is already showing
    const float stretched = Y();
    // For a pull of 40 on a view of 100 the term is 40 * 0.55 / 100 = 0.22, and (1 - 1 / 1.22) *
    // 100 is about 18, so the list gives 18 units.
    EXPECT_NEAR(stretched, -(1 - 1 / (40 * 0.55f / 100 + 1)) * 100, 0.01f) << "the list follows less than the finger";
    std::vector<float> path;
    // One frame at a time, so that the path between the ends is recorded too. It must rise without
    // a step back and not pass 0.
    for (int i = 0; i < 30; ++i) {
        Run(1.0 / 60);
        path.push_back(Y());
    }
    EXPECT_NEAR(Y(), 0, 0.5f) << "back within half a second";
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_GE(path[i], path[i - 1]);
        EXPECT_LE(path[i], 0);
    }
}

TEST_F(ScrollRectTest, NormalisedPositionAndClampedMovement) {
    std::vector<float> heard;
    scroll->OnValueChanged.Add(Key("test"), [&](Vec2 at) { heard.push_back(at.y); });
    content->SetAnchoredPosition({0, 225});  // moved by code, as a pooled list jumping to an element does
    // The second frame changes nothing and is there to show that the notice is not repeated. The
    // value is 1 - 225 / 900 = 0.75, as 1 stands for the top.
    Run(1.0 / 60);
    Run(1.0 / 60);
    EXPECT_EQ(heard, (std::vector<float>{0.75f})) << "told once, by the end of the frame";
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 900) << "the bottom of the list at the bottom of the view";
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 450);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.5f);
    // A position that is not a number is ignored. Stored, it would spread into every later
    // calculation of the list's place.
    scroll->SetVerticalNormalizedPosition(NAN);
    EXPECT_FLOAT_EQ(Y(), 450);

    scroll->movementType = ScrollMovement::Clamped;
    // Unhindered, this speed would carry the list about 2500 units, far more than the 450 left to
    // the end.
    scroll->SetVelocity({0, 5000});
    Run(2);
    EXPECT_FLOAT_EQ(Y(), 900) << "a clamped list stops at its end";
    // The finger pulls 150 further up at the end of the list. Elastic movement would stretch here;
    // clamped movement must not.
    Drag(50, 200);
    EXPECT_FLOAT_EQ(Y(), 900);
    scroll->SetContent(nullptr);
    Run(0.1);  // a view without content does nothing
}

TEST_F(ScrollRectTest, OnAScaledCanvasTheListStaysUnderTheFinger) {
    Node* root = World::Main().Scenes().back()->CreateRoot("canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    scroll->GetNode().SetParent(root, false);
    InterfaceCamera camera;
    camera.SetScreenSize({540, 960});  // half the reference: a pixel is two canvas units
    // The canvas gets its scale factor from the camera's screen size in this call, so it has to
    // run before the factor is read or a drag is converted.
    Canvas::PrepareAll(camera);
    ASSERT_FLOAT_EQ(root->GetComponent<Canvas>()->ScaleFactor(), 0.5f);
    // Pointer events are in screen pixels while the node's position is in canvas units, hence the
    // scale of 0.5.
    const Vec2 pixel = Vec2(scroll->GetNode().WorldPosition()) * 0.5f;
    PointerEventData data;
    data.position = pixel;
    scroll->OnBeginDrag(data);
    data.position = pixel + Vec2(0, 100);
    scroll->OnDrag(data);
    // The finger moved 100 pixels, and 100 / 0.5 is 200 canvas units.
    EXPECT_FLOAT_EQ(Y(), 200);
}

TEST_F(ScrollRectTest, ScrollToShowGlidesTheLeastWayToAChildAndADragTakesOver) {
    // Rows of 100 from the list's top: row N spans N * 100 to N * 100 + 100 below it.
    auto row = [&](int index) { return Row(100.0f * static_cast<float>(index), 100); };
    RectTransform* first = row(0);
    RectTransform* fifth = row(4);
    RectTransform* last = row(9);
    EXPECT_FALSE(scroll->ScrollToShow(*first)) << "a row in view stays where it is";
    // The result tells whether the list has to move. The fifth row spans 400 to 500, so its bottom
    // meets the view's bottom at 500 - 100 = 400.
    EXPECT_TRUE(scroll->ScrollToShow(*fifth));
    Run(0.1);
    EXPECT_GT(Y(), 0);
    EXPECT_LT(Y(), 400) << "it glides there";
    Run(0.5);
    EXPECT_FLOAT_EQ(Y(), 400) << "the row's bottom at the view's bottom, and no further";
    EXPECT_FALSE(scroll->ScrollToShow(*fifth));
    EXPECT_TRUE(scroll->ScrollToShow(*first));
    Run(1);
    EXPECT_FLOAT_EQ(Y(), 0) << "back up, the row's top at the view's top";

    scroll->movementType = ScrollMovement::Clamped;
    EXPECT_TRUE(scroll->ScrollToShow(*last));
    Run(0.05);
    const float caught = Y();
    // The finger does not move, so the drag adds no distance of its own and only the touch can
    // have stopped the glide.
    Drag(50, 50);
    Run(1);
    EXPECT_FLOAT_EQ(Y(), caught) << "a finger on the list stops the glide";
    // The interrupted glide leaves nothing behind that would block a new request for the same row.
    EXPECT_TRUE(scroll->ScrollToShow(*last));
    Run(1);
    EXPECT_FLOAT_EQ(Y(), 900);
}

TEST_F(ScrollRectTest, ScrollToShowCentresAChildAtOnceAsFarAsTheEndsLet) {
    struct Case {
        const char* what;
        float top, height, y;
    };
    // A centred row puts its middle at the view's middle: 300 + 25 - 50 = 275. The other two give
    // -25 and 930, which are held at 0 and 900. The order counts, since each case starts where the
    // last one ended: the top row first would need no movement and return false.
    for (const Case& c : {Case{"a row in the middle of the list", 300, 50, 275}, Case{"a row at its top", 0, 50, 0},
                          Case{"a row at its bottom", 960, 40, 900}}) {
        SCOPED_TRACE(c.what);
        RectTransform* row = Row(c.top, c.height);
        EXPECT_TRUE(scroll->ScrollToShow(*row, ScrollPlacement::Centre, false));
        EXPECT_FLOAT_EQ(Y(), c.y) << "there at once";
        // Asking again returns false even where an end of the list keeps the row off centre,
        // because the reachable position is already taken.
        EXPECT_FALSE(scroll->ScrollToShow(*row, ScrollPlacement::Centre, false));
        Run(1);
        EXPECT_FLOAT_EQ(Y(), c.y) << "and it stays";
    }

    // A list shorter than the view rests where its pivot holds it, whatever row is asked for.
    content->SetSizeDelta({100, 60});
    content->SetAnchoredPosition({0, 0});
    EXPECT_FALSE(scroll->ScrollToShow(*Row(10, 50), ScrollPlacement::Centre, false));
    EXPECT_FLOAT_EQ(Y(), 0);
}
