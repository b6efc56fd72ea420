/*
 * Exercises the steps that point at interface elements: single arrows, frames and hands, and the
 * timed walk that frames a list of targets one after another. A selecting step fills the root's
 * target list, a pointer step reads it, and the resulting pointer is looked up in FloatingGUI
 * under a key made from the root. Because the walk runs on after its step has completed, several
 * tests stop, destroy or alter the sequence while it is under way. Time advances through Frames
 * and RunFor on the stepped clock.
 */
#include "tasks/tutorial_steps/TutorialPointerSteps.h"

#include <gtest/gtest.h>

#include "../gui/PointerScreen.h"
#include "TutorialStepsFixture.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "gui/pointers/FloatingGUI.h"
#include "tasks/tutorial_steps/TutorialTargetSteps.h"

namespace Dravik {
namespace {

class TutorialPointerStepsTest : public TutorialTesting::TutorialStepsFixture {
protected:
    void SetUp() override {
        TutorialStepsFixture::SetUp();
        screen =
            Testing::MakePointerScreen(R"({ "name": "Row", "RectTransform": { "sizeDelta": [800, 200] }, "children": [
              { "name": "A", "RectTransform": { "sizeDelta": [100, 50] } },
              { "name": "B", "RectTransform": { "sizeDelta": [100, 50] } },
              { "name": "C", "RectTransform": { "sizeDelta": [100, 50] } } ] })");
    }

    static std::function<void(Engine::Node&)> Select(std::vector<std::string> paths) {
        // The paths are captured by value, since the builder runs later, inside Sequence, when the
        // caller's list may be gone.
        return [paths](Engine::Node& node) { node.AddComponent<TutorialActionSetUITarget>()->objectPath = paths; };
    }
    static std::function<void(Engine::Node&)> Arrow(TutorialActionArrow::Mode mode) {
        return [mode](Engine::Node& node) { node.AddComponent<TutorialActionArrow>()->ArrowMode = mode; };
    }
    static std::function<void(Engine::Node&)> List(float seconds) {
        return
            [seconds](Engine::Node& node) { node.AddComponent<TutorialActionAnimatedListArrow>()->seconds = seconds; };
    }
    // The cast to Engine::Object fixes which base address forms the key, so the lookup does not
    // depend on the static type of the pointer passed in.
    static Engine::Key KeyOf(TutorialBase* root) { return Engine::Key(static_cast<const Engine::Object*>(root)); }
    Engine::Node* Cell(const char* name) { return screen->Find(std::string("Row/") + name); }
    // Gives "none" both when the root has no pointer and when its pointer has lost its target, so
    // callers can compare names without null checks.
    static std::string Framed(TutorialBase* root) {
        FloatingElement* pointer = FloatingGUI::Get(KeyOf(root));
        return pointer && pointer->Target() ? pointer->Target()->Name() : std::string("none");
    }

    Engine::Node* screen = nullptr;
};

TEST_F(TutorialPointerStepsTest, ArrowModesTable) {
    using M = TutorialActionArrow::Mode;
    // An empty kind means that no pointer may exist at the end; target and points are then not
    // checked.
    struct Case {
        const char* name;
        std::vector<std::string> paths;
        M mode;
        const char* kind;  // the class of the pointer shown, or empty
        const char* target;
        size_t points;
    };
    // The point counts separate hands that share a class and a first target: from A to B the plain
    // hand has 3 points, while the swap hand, which goes round B, has 7. With a missing first
    // entry the hand sits on B and has 2.
    const std::vector<Case> cases = {
        {"an arrow skips an empty first entry",
         {"Screen/Missing", "Screen/Row/B"},
         M::FirstUI,
         "TutorialArrow",
         "B",
         1},
        {"a frame on the first present target", {"Screen/Row/C", "Screen/Row/A"}, M::FrameUI, "FloatingFrame", "C", 1},
        {"a hand from the first to the second", {"Screen/Row/A", "Screen/Row/B"}, M::HandUI, "TutorialHand", "A", 3},
        {"the swap hand circles the second", {"Screen/Row/A", "Screen/Row/B"}, M::SwapClear, "TutorialHand", "A", 7},
        {"a hand needs exactly two targets", {"Screen/Row/A", "Screen/Row/B", "Screen/Row/C"}, M::HandUI, "", "", 0},
        {"a hand shows nothing on an empty first entry",
         {"Screen/Missing", "Screen/Row/B"},
         M::HandUI,
         "TutorialHand",
         "B",
         2},
        {"hide only hides", {"Screen/Row/A"}, M::Hide, "", "", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A plain arrow runs before the mode under test. The rows that expect no pointer, Hide and
        // the hand with three targets, therefore prove that an arrow already shown is removed, not
        // merely that none is created.
        TutorialBase* sequence = Sequence({Select(test.paths), Arrow(M::FirstUI), Arrow(test.mode)});
        sequence->Begin();
        // Selecting is step 0 and the two arrows are steps 1 and 2, so position 3 is the closing
        // Hold step: all of them completed within Begin.
        EXPECT_EQ(Current(*sequence), 3);
        FloatingElement* pointer = FloatingGUI::Get(KeyOf(sequence));
        EXPECT_EQ(pointer ? pointer->GetType().Name() : std::string(), test.kind);
        if (pointer) {
            EXPECT_EQ(pointer->Target()->Name(), test.target);
            EXPECT_EQ(pointer->PointCount(), test.points);
        }
        sequence->Stop();
        EXPECT_FALSE(FloatingGUI::DoesExists(KeyOf(sequence))) << "the root's stop takes its pointer away";
        // The next row must start without this root and its steps, so the node is destroyed at
        // once and not at the end of a frame.
        sequence->GetNode().DestroyNow();
    }
}

TEST_F(TutorialPointerStepsTest, TheListWalkFramesEachTargetInTurnAndStaysOnTheLast) {
    TutorialBase* sequence = Sequence({Select({"Screen/Row/A", "Screen/Row/B", "Screen/Row/C"}), List(2)});
    sequence->Begin();
    EXPECT_EQ(Current(*sequence), 2) << "the step completes while the walk goes on";
    std::vector<std::string> seen;
    RunFor(0.5);  // samples halfway through each second, away from the changes
    // With 2 seconds per target the samples at 0.5 and 1.5 fall on A, those at 2.5 and 3.5 on B,
    // and the four from 4.5 on stay on C, although the walk itself has ended.
    for (int second = 0; second < 8; ++second) {
        seen.push_back(Framed(sequence));
        RunFor(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "A", "B", "B", "C", "C", "C", "C"}));
    EXPECT_FALSE(TutorialActionAnimatedListArrow::IsAnimating());
    EXPECT_EQ(FloatingGUI::Get(KeyOf(sequence))->GetType().Name(), "FloatingFrame");
}

TEST_F(TutorialPointerStepsTest, TheWalkIgnoresLaterListChangesAndSkipsDestroyedTargets) {
    TutorialBase* sequence = Sequence({Select({"Screen/Row/A", "Screen/Row/B", "Screen/Row/C"}), List(1)});
    sequence->Begin();
    // Emptying the root's list after Begin shows that the walk works from its own copy of the
    // targets.
    sequence->UITargets().clear();
    Cell("B")->DestroyNow();
    Frames(1);
    EXPECT_EQ(Framed(sequence), "A");
    // After one second the walk would move to B; that node is gone, so it goes directly to C
    // without spending a second on nothing.
    RunFor(1);
    EXPECT_EQ(Framed(sequence), "C");
}

TEST_F(TutorialPointerStepsTest, AWalkThatOutlivesItsRootHidesItsFrame) {
    TutorialBase* stopped = Sequence({Select({"Screen/Row/A", "Screen/Row/B"}), List(1)});
    stopped->Begin();
    stopped->Stop();
    RunFor(0.5);
    EXPECT_EQ(Framed(stopped), "none");
    // Now 1.1 seconds in: the first second belonged to A, whose frame went away with Stop, and the
    // change to B puts up a new one.
    RunFor(0.6);
    EXPECT_EQ(Framed(stopped), "B") << "it goes on after its root stopped";
    // At 2.6 seconds B's second is over too. With a running root the last frame would stay, as in
    // the test of the full walk.
    RunFor(1.5);
    EXPECT_EQ(Framed(stopped), "none") << "and takes its last frame away at the end";

    TutorialBase* destroyed = Sequence({Select({"Screen/Row/A", "Screen/Row/B"}), List(5)});
    destroyed->Begin();
    // The key is taken while the root exists, because the pointer must not be used once the node
    // is destroyed.
    const Engine::Key owner = KeyOf(destroyed);
    EXPECT_TRUE(FloatingGUI::DoesExists(owner));
    destroyed->GetNode().DestroyNow();
    Frames(2);
    EXPECT_FALSE(FloatingGUI::DoesExists(owner));
    EXPECT_FALSE(TutorialActionAnimatedListArrow::IsAnimating());
}

// Two rules in one sequence: a list arrow in Hide mode cancels the walk begun by the step before
// it, and a visibility set for the root applies to pointers made later, not just to one already on
// screen.
TEST_F(TutorialPointerStepsTest, AHideStepStopsTheWalkAndVisibilityIsKeptForTheRoot) {
    TutorialBase* sequence =
        Sequence({Select({"Screen/Row/A", "Screen/Row/B"}), List(1),
                  [](Engine::Node& n) {
                      n.AddComponent<TutorialActionAnimatedListArrow>()->ArrowMode =
                          TutorialActionAnimatedListArrow::Mode::Hide;
                  },
                  [](Engine::Node& n) { n.AddComponent<QuestActionsArrowsEnable>()->IsVisible = false; },
                  Arrow(TutorialActionArrow::Mode::FirstUI)});
    sequence->Begin();
    EXPECT_FALSE(TutorialActionAnimatedListArrow::IsAnimating());
    FloatingElement* arrow = FloatingGUI::Get(KeyOf(sequence));
    ASSERT_TRUE(arrow);
    EXPECT_FALSE(arrow->GetNode().ActiveSelf()) << "the later arrow stays hidden";
    // The visibility is stored under the root's key apart from the arrow, so it is cleared here by
    // hand.
    FloatingGUI::ClearVisible(KeyOf(sequence));
}

}  // namespace
}  // namespace Dravik
