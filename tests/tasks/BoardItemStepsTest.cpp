/*
 * Runs short tutorial lessons against a loaded player and checks the steps that wait for an item
 * gain, play an animator state or show a zoom gesture. Every lesson ends in a pause step named
 * Hold, so the name of the current stage tells whether the step under test has finished. The tests
 * begin a lesson, change items, board or time, and then read the stage, the collected errors or
 * the pool of spawned pointers.
 */
#include <gtest/gtest.h>

#include "BoardStepsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/pools/SpawnPool.h"
#include "items/definitions/ItemDatabase.h"

namespace TasksTesting {
namespace {

using namespace Dravik;

// The item and animation steps on the inn's board and in the game's merge window.
class BoardItemStepsTest : public BoardStepsFixture {
protected:
    // No frame is run here, so true means that the steps before Hold finished within Begin itself.
    bool RunsThrough(TutorialBase& root) {
        root.Begin();
        return root.IsPlaying() && root.Stage() && root.Stage()->GetNode().Name() == "Hold";
    }
    // The steps are pasted in front of a comma and the Hold step, so they must be at least one
    // JSON object, without a trailing comma.
    TutorialBase* Lesson(std::string_view steps) {
        return Sequence("[" + std::string(steps) + R"(, { "name": "Hold", "TutorialActionPause": {} }])");
    }
};

TEST_F(BoardItemStepsTest, AnyCollectedWaitsForAGainOtherThanExperience) {
    const int32_t exp = ItemDatabase::Instance()->expId();
    struct Case {
        int32_t id;
        double change;
        bool completes;
    } cases[] = {{exp, 10, false}, {Wood, 0, false}, {Wood, -1, false}, {Wood, 2, true}, {Gems, 1, true}};
    for (const Case& c : cases) {
        // The stock is raised before the lesson begins, so this gain does not count for the step
        // and the -1 case has wood to lose.
        items->AddItem(Wood, 5);
        TutorialBase* root = Lesson(R"({ "name": "Any", "TutorialConditionAnyCollected": {} })");
        EXPECT_FALSE(RunsThrough(*root));
        // RemoveItem takes the amount as a positive number: a change of -1 removes 1.
        if (c.change < 0) {
            items->RemoveItem(c.id, -c.change);
        } else {
            items->AddItem(c.id, c.change, nullptr, ProcessMethod::Truncate, DisplayType::Hidden);
        }
        EXPECT_EQ(root->Stage()->GetNode().Name() == "Hold", c.completes) << c.id << " " << c.change;
        root->Stop();
    }
    // Elements count as items: one placed on the board is a gain, one taken off a loss.
    TutorialBase* off = Lesson(R"({ "name": "Any", "TutorialConditionAnyCollected": {} })");
    EXPECT_FALSE(RunsThrough(*off));
    // The loss comes first: it shows that a removal does not complete the step, and it empties the
    // cell for the wheat added next.
    Board().Remove(Int2{4, 6});
    EXPECT_EQ(off->Stage()->GetNode().Name(), "Any");
    Board().Add(Element("wheat")->GetElementCopy(), Int2{4, 6});
    EXPECT_EQ(off->Stage()->GetNode().Name(), "Hold");
}

TEST_F(BoardItemStepsTest, PlayAnimPlaysAStateOrWarnsThatItHasNone) {
    OpenInn();
    std::vector<Engine::Animator*> animators;
    window->GetNode().GetComponentsInChildren(animators, true);
    Engine::Animator* glow = nullptr;
    for (Engine::Animator* each : animators)
        if (each->GetNode().Name() == "MergeGlow") glow = each;
    ASSERT_NE(glow, nullptr);
    glow->GetNode().SetActive(true);
    for (const char* state : {"Pop", "Spin"}) {
        errors.clear();
        TutorialBase* root = Lesson(std::string(R"({ "name": "Anim", "TutorialActionPlayAnim": { "AnimationName": ")") +
                                    state + R"(" } })");
        // No selecting step runs in this lesson, so the target is put in by hand before Begin.
        root->UITargets().emplace_back(&glow->GetNode());
        EXPECT_TRUE(RunsThrough(*root)) << state;
        if (std::string_view(state) == "Pop") {
            EXPECT_TRUE(errors.empty());
            EXPECT_TRUE(glow->CurrentState().IsName("Pop"));
        } else {
            ASSERT_EQ(errors.size(), 1u);
            // The message is compared letter for letter, so its text can change only together with
            // this line.
            EXPECT_EQ(errors[0], "Object MergeGlow does not have animaion with name Spin");
        }
        root->Stop();
    }
}

TEST_F(BoardItemStepsTest, TheZoomGestureShowsOnTheFirstTargetForItsDuration) {
    OpenInn();
    TutorialBase* root = Lesson(R"({ "name": "A", "TutorialActionSelectMergeElement": { "elementPosition": [2, 6] } },
                                   { "name": "Zoom", "TutorialActionShowAnimation": { "duration": 2 } })");
    Engine::SpawnPool& pool = Engine::SpawnPool::Named("gui");
    // The pool is looked up by name and may already hold spawned objects, so the test compares
    // against this count instead of a fixed number.
    const size_t before = pool.SpawnedCount();
    EXPECT_TRUE(RunsThrough(*root));
    ASSERT_EQ(pool.SpawnedCount(), before + 1);
    // Shown pointers live where the registry put them; the zoom gesture is the one spawned copy of its kind.
    std::vector<FloatingElement*> pointers;
    for (const auto& node : scene->Roots()) node->GetComponentsInChildren(pointers, false);
    FloatingElement* zoom = nullptr;
    for (FloatingElement* each : pointers)
        if (pool.IsSpawned(each->GetNode()) && each->GetNode().Name().starts_with("FloatingHandZoom")) zoom = each;
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->Target(), ViewAt({2, 6}));
    // Half a second more than the duration of 2. Hold was reached long before, since the step does
    // not keep the lesson waiting while the gesture shows.
    RunFor(2.5);
    EXPECT_EQ(pool.SpawnedCount(), before);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace TasksTesting
