#include <gtest/gtest.h>

#include "StagesFixture.h"
#include "quests/stages/TutorialSteps.h"

namespace StagesTesting {
namespace {

using Dravik::ITutorialStageController;
using Dravik::TutorialBase;
using Strings = std::vector<std::string>;

class TutorialBaseTest : public StagesFixture {};

TEST_F(TutorialBaseTest, ARootRunsItsStepsInOrderAndWaitsOnAWaitingStep) {
    TutorialBase* root = MakeRoot<TutorialBase>("Intro", {"a", "b", "c"});
    ProbeOf(*root, "b")->waits = true;
    int starts = 0;
    int stops = 0;
    root->OnStartEvent().Add(Engine::Key("test"), [&](ITutorialStageController*) { ++starts; });
    root->OnStopEvent().Add(Engine::Key("test"), [&](ITutorialStageController*) { ++stops; });

    root->Begin();
    EXPECT_EQ(log, (Strings{"a+", "a-", "b+"}));
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_EQ(TutorialBase::Active.size(), 1u);

    // A second start is refused with a stop notice and leaves the sequence running.
    root->Begin();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(root->Stage(), ProbeOf(*root, "b"));

    // Completing twice moves on once; a step completed out of turn does not move the root.
    ProbeOf(*root, "c")->waits = true;
    ProbeOf(*root, "a")->Complete();
    EXPECT_EQ(root->Stage(), ProbeOf(*root, "b"));
    ProbeOf(*root, "b")->Complete();
    ProbeOf(*root, "b")->Complete();
    EXPECT_EQ(log, (Strings{"a+", "a-", "b+", "b-", "c+"}));
    ProbeOf(*root, "c")->Complete();
    EXPECT_EQ(log, (Strings{"a+", "a-", "b+", "b-", "c+", "c-"}));
    EXPECT_FALSE(root->IsPlaying());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(TutorialBase::Active.empty());

    // Stopping an idle root raises nothing.
    root->Stop();
    EXPECT_EQ(stops, 2);
}

TEST_F(TutorialBaseTest, AnEmptyRootRefusesToStart) {
    TutorialBase* root = MakeRoot<TutorialBase>("Empty", {});
    int starts = 0;
    int stops = 0;
    root->OnStartEvent().Add(Engine::Key("test"), [&](ITutorialStageController*) { ++starts; });
    root->OnStopEvent().Add(Engine::Key("test"), [&](ITutorialStageController*) { ++stops; });
    root->Begin();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(root->IsPlaying());
}

TEST_F(TutorialBaseTest, AGotoBackRestartsAStepAndClearsWhatFollows) {
    TutorialBase* root = MakeRoot<TutorialBase>("Loop", {"a", "b"});
    ProbeOf(*root, "b")->waits = true;
    root->Begin();
    log.clear();
    ProbeOf(*root, "a")->waits = true;
    root->StateChange(ProbeOf(*root, "a"));
    EXPECT_EQ(log, (Strings{"b-", "a+"}));
    EXPECT_FALSE(ProbeOf(*root, "b")->IsComplete());
    root->Stop();
    EXPECT_EQ(log.back(), "a-");
}

// Gotos that land on gotos nest; a loop of them with nothing to wait on must end, not exhaust the stack.
TEST_F(TutorialBaseTest, LoopsOfGotosStopTheRootWithAnError) {
    struct Case {
        const char* name;
        std::vector<int> targets;  // goto i jumps to goto targets[i]
    };
    for (const Case& c : {Case{"self", {0}}, Case{"pair", {1, 0}}, Case{"three", {1, 2, 0}}}) {
        SCOPED_TRACE(c.name);
        errors.clear();
        Engine::Node* node = sequences->AddChild(c.name);
        node->SetActive(false);
        std::vector<Dravik::TutorialActionGoTo*> gotos;
        for (size_t i = 0; i < c.targets.size(); ++i)
            gotos.push_back(node->AddChild("goto" + std::to_string(i))->AddComponent<Dravik::TutorialActionGoTo>());
        for (size_t i = 0; i < c.targets.size(); ++i) gotos[i]->Target = gotos[static_cast<size_t>(c.targets[i])];
        auto* root = node->AddComponent<TutorialBase>();
        node->SetActive(true);
        int stops = 0;
        root->OnStopEvent().Add(Engine::Key("test"), [&](ITutorialStageController*) { ++stops; });

        root->Begin();
        EXPECT_FALSE(root->IsPlaying());
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(errors.size(), 1u);
        for (auto* step : gotos) EXPECT_FALSE(step->IsPlaying());
        // The bound is per call: the root starts again cleanly.
        root->Begin();
        EXPECT_EQ(stops, 2);
    }
}

}  // namespace
}  // namespace StagesTesting
