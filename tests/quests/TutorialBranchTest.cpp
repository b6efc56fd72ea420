/*
 * Checks how branches nested in a root start, complete and end their steps, for parallel branches
 * that need one child or all of them and for a linear branch changed while it runs. The tests
 * begin the root, complete waiting probes by hand and compare the log. Camera restrictions serve
 * as a second witness: a probe's block is held under its branch's key, so it shows whether that
 * branch has really ended.
 */
#include <gtest/gtest.h>

#include "StagesFixture.h"
#include "quests/stages/TutorialParallel.h"
#include "town/GameCamera.h"

namespace StagesTesting {
namespace {

using Dravik::GameCamera;
using Dravik::TutorialBase;
using Dravik::TutorialParallel;
using Dravik::TutorialPrefab;
using Strings = std::vector<std::string>;

class TutorialBranchTest : public StagesFixture {
protected:
    /// A root holding one parallel branch whose children are linear branches of one probe each; every probe
    /// blocks the camera under its own branch.
    TutorialBase* MakeParallel(const std::vector<std::string>& children, bool anyIsFine) {
        // Built inactive so that the steps and their flags are in place when the sequence wakes;
        // the root is returned without having begun.
        Engine::Node* node = sequences->AddChild("Root");
        node->SetActive(false);
        Engine::Node* parallelNode = node->AddChild("Parallel");
        for (const auto& name : children) {
            Engine::Node* child = parallelNode->AddChild(name);
            // Child "A" gets the probe "A1", which logs "A1+" and is found from the parallel node
            // as "A/A1".
            auto* probe = child->AddChild(name + "1")->AddComponent<Probe>();
            probe->blocks = 1;
            // Gives the branch a key of its own; under a shared key the tests could not tell which
            // child still holds a block.
            child->AddComponent<TutorialPrefab>()->privateTargetStorage = true;
        }
        parallel = parallelNode->AddComponent<TutorialParallel>();
        parallel->AnyIsFine = anyIsFine;
        // Keeps the root running once the parallel branch is over, so a test can look at the
        // result before the root itself stops.
        node->AddChild("after")->AddComponent<Probe>()->waits = true;
        auto* root = node->AddComponent<TutorialBase>();
        node->SetActive(true);
        return root;
    }
    TutorialPrefab* Child(const std::string& name) {
        return parallel->GetNode().Find(name)->GetComponent<TutorialPrefab>();
    }
    Probe* ChildProbe(const std::string& name) {
        return parallel->GetNode().Find(name + "/" + name + "1")->GetComponent<Probe>();
    }

    TutorialParallel* parallel = nullptr;
};

// A child that completed stays started until the parallel branch ends; then it is ended like the others, so what
// it holds under its key is let go. A child that never started is not ended.
TEST_F(TutorialBranchTest, AParallelBranchEndsExactlyTheChildrenThatStarted) {
    // One child is enough here, and A completes during its own start. The branch is over before B
    // and C get their turn, so the log has no entry for them.
    TutorialBase* root = MakeParallel({"A", "B", "C"}, true);
    root->Begin();
    EXPECT_EQ(log, (Strings{"A1+", "A1-", "after+"}));
    EXPECT_FALSE(Child("A")->IsPlaying());
    EXPECT_FALSE(Child("B")->IsPlaying());
    for (const char* name : {"A", "B", "C"}) EXPECT_FALSE(GameCamera::GotRestictions(Child(name))) << name;
    root->Stop();
}

TEST_F(TutorialBranchTest, AParallelBranchWaitsForAllAndEndsEveryStartedChildOnStop) {
    TutorialBase* root = MakeParallel({"A", "B"}, false);
    // Without a waiting child the branch would be over before Begin returned. The flag must be set
    // by then, as the probe reads it when it starts.
    ChildProbe("B")->waits = true;
    root->Begin();
    EXPECT_EQ(log, (Strings{"A1+", "A1-", "B1+"}));
    EXPECT_TRUE(Child("A")->IsComplete());
    EXPECT_TRUE(Child("A")->IsPlaying());
    EXPECT_TRUE(GameCamera::GotRestictions(Child("A")));
    EXPECT_TRUE(GameCamera::GotRestictions(Child("B")));

    root->Stop();
    // The stop adds an entry for B1 alone, since A1 had already ended when it completed.
    EXPECT_EQ(log, (Strings{"A1+", "A1-", "B1+", "B1-"}));
    EXPECT_FALSE(Child("A")->IsPlaying());
    EXPECT_FALSE(Child("B")->IsPlaying());
    EXPECT_FALSE(GameCamera::GotRestictions(Child("A")));
    EXPECT_FALSE(GameCamera::GotRestictions(Child("B")));
}

TEST_F(TutorialBranchTest, ALinearBranchSkipsStepsCompletedAheadAndRestoresItsList) {
    Engine::Node* node = sequences->AddChild("Root");
    node->SetActive(false);
    Engine::Node* branchNode = node->AddChild("Branch");
    for (const char* name : {"a", "b", "c"}) branchNode->AddChild(name)->AddComponent<Probe>();
    auto* branch = branchNode->AddComponent<TutorialPrefab>();
    node->AddChild("after")->AddComponent<Probe>()->waits = true;
    auto* root = node->AddComponent<TutorialBase>();
    node->SetActive(true);
    // Holds the branch at its first step, which leaves time to complete b ahead of its turn.
    branchNode->Find("a")->GetComponent<Probe>()->waits = true;

    root->Begin();
    // A stage added to a running branch is temporary: the list is back to three stages when the
    // branch has ended, and the component is gone a frame later. The Ref lets the test see that,
    // which a bare pointer could not.
    Engine::Ref<Probe> added(branch->AddStage<Probe>());
    branchNode->Find("b")->GetComponent<Probe>()->Complete();
    branchNode->Find("a")->GetComponent<Probe>()->Complete();
    // b was completed ahead and leaves no entry. The added probe logs as "Branch" because it sits
    // on the branch's own node.
    EXPECT_EQ(log, (Strings{"a+", "a-", "c+", "c-", "Branch+", "Branch-", "after+"}));
    EXPECT_EQ(branch->Stages.size(), 3u);
    Frame();
    EXPECT_FALSE(added);
    root->Stop();
}

}  // namespace
}  // namespace StagesTesting
