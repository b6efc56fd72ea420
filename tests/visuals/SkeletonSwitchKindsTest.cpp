/*
 * Checks the skeleton switches that play an animation and then, after its length, a follow-up.
 * SetUp writes six small clips and adds a Delay component; View builds a skeleton that knows all
 * six, Switch builds a switch item, and Playing reads what track 0 shows. A frame is 0.125 s, so 8
 * frames make one second, and the tests stop just before or after the moment a clip ends. Waiting
 * follow-ups are kept in static state, which is reset around each test.
 */
#include <gtest/gtest.h>

#include "../engine/FrameStepper.h"
#include "core/queue/Delay.h"
#include "engine/anim/Clip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "visuals/switchers/SkeletonSwitchKinds.h"

namespace Dravik {
namespace {

class SkeletonSwitchKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Delay::ResetStatics();
        DelayedSkeletonAnimations::ResetStatics();
        // The first element is spelled as std::pair to fix the type of the list; the others are
        // plain braces that convert to it. Lengths are strings because they are pasted into the
        // JSON as they stand.
        for (const auto& [name, length] :
             {std::pair{"opens", "1"}, {"stay", "0.5"}, {"wave", "1"}, {"bow", "2"}, {"idle", "1"}, {"sit", "1"}})
            frames.Write(std::string("anim/") + name + ".json",
                         std::string(R"({"class": "Clip", "name": ")") + name + R"(", "length": )" + length + "}");
        frames.NewNode("Queue").AddComponent<Delay>();
    }
    // The fixture's FrameStepper is a member, so it is still alive here and is destroyed only
    // after the statics are reset.
    void TearDown() override {
        DelayedSkeletonAnimations::ResetStatics();
        Delay::ResetStatics();
    }

    Engine::SkeletonAnimation* View(const std::string& name) {
        auto* view = frames.NewNode(name).AddComponent<Engine::SkeletonAnimation>();
        for (const char* clip : {"opens", "stay", "wave", "bow", "idle", "sit"})
            view->animations.push_back(Engine::Assets::Main().Load<Engine::Clip>(std::string("anim/") + clip));
        return view;
    }
    // A switch to `animation` on `view`, followed by `next` (looping) when given.
    static std::shared_ptr<SwitchSkeletonAnimation> Switch(Engine::SkeletonAnimation* view,
                                                           const std::string& animation, bool loop,
                                                           const std::string& next = "") {
        auto item = std::make_shared<SwitchSkeletonAnimation>();
        item->data->target = Engine::Ref<Engine::SkeletonAnimation>(view);
        item->data->animation = animation;
        item->data->loopThisAnimation = loop;
        // The follow-up shares the target of the switch and loops; with an empty `next` the data
        // carries no follow-up at all.
        if (!next.empty()) {
            item->data->next = std::make_shared<SwitchSkeletonAnimationData>();
            item->data->next->target = item->data->target;
            item->data->next->animation = next;
            item->data->next->loopThisAnimation = true;
        }
        return item;
    }
    // An empty track 0 reads as "", so a comparison with a clip name fails cleanly instead of
    // reading through null.
    static std::string Playing(const Engine::SkeletonAnimation* view) {
        const Engine::TrackEntry* entry = view->Current(0);
        return entry ? entry->animation : "";
    }

    Engine::FrameStepper frames{0.125};
};

TEST_F(SkeletonSwitchKindsTest, ASequencePlaysOnceThroughAndItsLastLoops) {
    auto* view = View("Door");
    SelectSkeletonAnimation select;
    select.skeletalView = Engine::Ref<Engine::SkeletonAnimation>(view);
    select.animationName = {"opens", "stay"};
    select.loop = true;
    select.Apply(false);
    // 4 frames are 0.5 s, inside the 1 s of "opens". The 12 after them reach 2 s, well past the
    // change to "stay" at 1 s.
    frames.Frames(4);
    EXPECT_EQ(Playing(view), "opens");
    frames.Frames(12);
    EXPECT_EQ(Playing(view), "stay");
    EXPECT_TRUE(view->Current(0)->loop);
}

TEST_F(SkeletonSwitchKindsTest, AFollowUpStartsAfterTheLengthUnlessTheNextSwitchOfThatViewCancelsIt) {
    auto* view = View("Cat");
    Switch(view, "wave", false, "idle")->Apply(false);
    Switch(view, SwitchSkeletonAnimationData::kNone, false)->Apply(true);  // none: not even a cancel
    // 9 frames are 1.125 s, just past the 1 s of "wave". Had the kNone switch cancelled the wait,
    // "idle" would not be playing.
    frames.Frames(9);
    EXPECT_EQ(Playing(view), "idle");

    Switch(view, "wave", false, "idle")->Apply(false);
    frames.Frames(2);
    Switch(view, "sit", true)->Apply(false);
    // With the 2 frames before, 1.75 s have gone by since "wave" began, so its follow-up would
    // have shown by now.
    frames.Frames(12);
    EXPECT_EQ(Playing(view), "sit") << "a looping switch cancels the waiting follow-up";

    // A later switch with a follow-up of its own replaces the waiting one; the first never comes back.
    Switch(view, "wave", false, "idle")->Apply(false);
    Switch(view, "bow", false, "stay")->Apply(false);
    // 1.5 s is past the first wait, due at 1 s, and short of the 2 s of "bow". The 5 frames after
    // it bring the time to 2.125 s, when the second follow-up is due.
    frames.Frames(12);
    EXPECT_EQ(Playing(view), "bow");
    frames.Frames(5);
    EXPECT_EQ(Playing(view), "stay");
}

// Waits belong to the view itself and not to its node's name: if the name were the key, the switch
// on the right twin would cancel the left one's follow-up.
TEST_F(SkeletonSwitchKindsTest, ViewsOfTheSameNameKeepTheirOwnFollowUps) {
    auto* left = View("Twin");
    auto* right = View("Twin");
    Switch(left, "wave", false, "idle")->Apply(false);
    Switch(right, "sit", true)->Apply(false);
    frames.Frames(9);
    EXPECT_EQ(Playing(left), "idle");
    EXPECT_EQ(Playing(right), "sit");
}

TEST_F(SkeletonSwitchKindsTest, AViewGoneWhileItsFollowUpWaitsGetsNothing) {
    auto* view = View("Ghost");
    {
        auto item = Switch(view, "wave", false, "idle");
        item->Apply(false);
    }  // the switch item is gone too: the wait does not need it
    view->GetNode().Destroy();
    auto* other = View("Other");
    Switch(other, "bow", false, "idle")->Apply(false);
    // 10 frames are 1.25 s: the ghost's 1 s wait is over while the other view's 2 s wait still
    // runs. Its end must neither touch the destroyed view nor drop the other's entry.
    frames.Frames(10);  // the ghost's wait ends here, quietly
    EXPECT_TRUE(DelayedSkeletonAnimations::Contains(*other));
    frames.Frames(7);
    EXPECT_EQ(Playing(other), "idle");
    EXPECT_FALSE(DelayedSkeletonAnimations::Contains(*other));
}

}  // namespace
}  // namespace Dravik
