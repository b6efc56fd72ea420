/*
 * Checks that what a sequence holds while it runs, be it a named lock, a save lock or a camera
 * restriction, is given back by a release step or by the stop of its root. The sequences are built
 * with waiting probes around the lock steps, so a test can halt them while they hold something. It
 * then completes a probe or stops a root and looks at the log, the lock's holder or the save veto.
 */
#include <gtest/gtest.h>

#include "StagesFixture.h"
#include "town/GameCamera.h"

namespace StagesTesting {
namespace {

using Dravik::TutorialActionInterlock;
using Dravik::TutorialBase;
using Strings = std::vector<std::string>;

class TutorialLocksTest : public StagesFixture {
protected:
    /// A root that takes the lock "board", runs "<name>.work" (waiting), releases the lock and runs "<name>.after".
    TutorialBase* MakeUser(const std::string& name) {
        // The work probe starts only once the lock step has let the root pass, so "<name>.work+"
        // in the log shows that this root got the lock.
        Engine::Node* node = sequences->AddChild(name);
        node->SetActive(false);
        node->AddChild("lock")->AddComponent<TutorialActionInterlock>()->lockTag = Dravik::StringHashed("board");
        node->AddChild(name + ".work")->AddComponent<Probe>()->waits = true;
        auto* release = node->AddChild("release")->AddComponent<TutorialActionInterlock>();
        release->lockTag = Dravik::StringHashed("board");
        release->isRelease = true;
        node->AddChild(name + ".after")->AddComponent<Probe>();
        auto* root = node->AddComponent<TutorialBase>();
        node->SetActive(true);
        return root;
    }
    void FinishWork(TutorialBase& root) {
        // The root runs on into its release step within this call, so the lock has changed hands
        // by the time it returns.
        root.GetNode().Find(root.GetNode().Name() + ".work")->GetComponent<Probe>()->Complete();
    }
};

TEST_F(TutorialLocksTest, ANamedLockPassesToItsWaitersInArrivalOrder) {
    TutorialBase* a = MakeUser("a");
    TutorialBase* b = MakeUser("b");
    TutorialBase* c = MakeUser("c");
    TutorialBase* d = MakeUser("d");
    // a takes the free lock, while b, c and d queue behind it in the order in which they began.
    for (auto* root : {a, b, c, d}) root->Begin();
    EXPECT_EQ(log, (Strings{"a.work+"}));

    // A waiter whose root stops leaves the queue; the holder keeps the lock.
    b->Stop();
    EXPECT_EQ(log, (Strings{"a.work+"}));
    FinishWork(*a);
    // With b gone, c is next. Its work starts before "a.after+" because the lock is handed on
    // inside a's release step, before a's root moves to its last one.
    EXPECT_EQ(log, (Strings{"a.work+", "a.work-", "c.work+", "a.after+", "a.after-"}));

    // The holder's root stops: the lock goes to the front waiter.
    c->Stop();
    EXPECT_EQ(log.back(), "d.work+");
    FinishWork(*d);
    // Nobody is waiting when d releases, so the lock is left without a holder.
    EXPECT_EQ(TutorialActionInterlock::Holder(Dravik::StringHashed("board").Hash()), nullptr);
    EXPECT_FALSE(d->IsPlaying());
}

TEST_F(TutorialLocksTest, ASaveLockLastsUntilItsRootReleasesItOrStops) {
    Engine::Node* node = sequences->AddChild("Locker");
    node->SetActive(false);
    node->AddChild("lock")->AddComponent<Dravik::TutorialActionSaveAllow>();
    // The root locks twice in a row, yet the single release further down has to be enough.
    node->AddChild("again")->AddComponent<Dravik::TutorialActionSaveAllow>();
    node->AddChild("wait")->AddComponent<Probe>()->waits = true;
    node->AddChild("free")->AddComponent<Dravik::TutorialActionSaveAllow>()->IsAllowed = true;
    // Keeps the root running past its release, so the lifted veto is the work of that step and not
    // of the root's end.
    node->AddChild("hold")->AddComponent<Probe>()->waits = true;
    auto* first = node->AddComponent<TutorialBase>();
    node->SetActive(true);
    Engine::Node* other = sequences->AddChild("Other");
    other->SetActive(false);
    other->AddChild("lock")->AddComponent<Dravik::TutorialActionSaveAllow>();
    other->AddChild("x")->AddComponent<Probe>()->waits = true;
    auto* second = other->AddComponent<TutorialBase>();
    other->SetActive(true);

    first->Begin();
    second->Begin();
    // Locker is named once although it locked twice.
    EXPECT_EQ(SaveVeto(), "SaveAllowBlockers: Locker, Other");
    second->Stop();
    EXPECT_EQ(SaveVeto(), "SaveAllowBlockers: Locker");
    node->Find("wait")->GetComponent<Probe>()->Complete();
    EXPECT_EQ(SaveVeto(), "");
    EXPECT_TRUE(Dravik::Player::CanSave.handlers.size() == 1);  // only the tutorial registry's veto is left
    first->Stop();
}

// Restrictions a step sets under its sequence's key end with the sequence.
TEST_F(TutorialLocksTest, RestrictionsKeyedByASequenceAreLiftedWhenItStops) {
    TutorialBase* root = MakeRoot<TutorialBase>("Root", {"a", "b"});
    ProbeOf(*root, "a")->blocks = 1;
    ProbeOf(*root, "b")->waits = true;
    root->Begin();
    // Step a has already ended and the root is at b; the block is still there because its key is
    // the root, not the step.
    EXPECT_TRUE(Dravik::GameCamera::GotRestictions(root));
    root->Stop();
    EXPECT_FALSE(Dravik::GameCamera::GotRestictions(root));
}

}  // namespace
}  // namespace StagesTesting
