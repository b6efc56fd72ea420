/*
 * Covers tutorials as the registry sees them: the veto on saving while one plays, the play counts
 * kept in the save, the automatic start after a load and the follow-up that runs at the end. Most
 * tests build their sequences from steps and probes, then begin, stop or reload and read the
 * registry's counts, the joined vetoes and the lock holder. Stopping and loading are set against
 * each other, since both end a tutorial but only a stop announces it and runs the follow-up. The
 * last test plays a sequence from the game's own content.
 */
#include <gtest/gtest.h>

#include "StagesFixture.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "quests/stages/TutorialSteps.h"

namespace StagesTesting {
namespace {

using Dravik::Tutorial;
using Dravik::TutorialActionInterlock;
using Dravik::Tutorials;

class TutorialTest : public StagesFixture {
protected:
    /// "Intro": locks saving, takes the named lock "board", asks for "Outro" to run at its end, then waits.
    Tutorial* MakeIntro() {
        // Made first because a step of Intro points to it. Its probe waits, so it is still playing
        // when a test looks.
        outro = MakeRoot<Tutorial>("Outro", {"o"});
        outro->SavegameKey = "outro";
        outro->GetNode().Find("o")->GetComponent<Probe>()->waits = true;

        Engine::Node* node = sequences->AddChild("Intro");
        node->SetActive(false);
        node->AddChild("lock save")->AddComponent<Dravik::TutorialActionSaveAllow>();
        node->AddChild("lock board")->AddComponent<TutorialActionInterlock>()->lockTag = Dravik::StringHashed("board");
        // Reaching this step only notes the follow-up; Outro runs when Intro ends.
        node->AddChild("then")->AddComponent<Dravik::TutorialActionExecuteOnEnd>()->Actions = outro;
        node->AddChild("wait")->AddComponent<Probe>()->waits = true;
        auto* intro = node->AddComponent<Tutorial>();
        intro->SavegameKey = "intro";
        node->SetActive(true);
        return intro;
    }
    int Count(const char* key) {
        // The key is the SavegameKey, not the node's name. One that has no entry counts as 0.
        const auto& counts = Tutorials::Current()->playCount;
        const auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }

    Tutorial* outro = nullptr;
};

TEST_F(TutorialTest, ARunningTutorialVetoesSavingAndItsStopReleasesWhatItHeld) {
    Tutorial* intro = MakeIntro();
    intro->Begin();
    // Two vetoes answer, the registry's and the save lock's, and SaveVeto joins them without a
    // separator; hence "Intro" runs straight into "SaveAllowBlockers".
    EXPECT_EQ(SaveVeto(), "TutorialsBlocked: IntroSaveAllowBlockers: Intro");
    EXPECT_EQ(TutorialActionInterlock::Holder(Dravik::StringHashed("board").Hash()),
              intro->GetNode().Find("lock board")->GetComponent<TutorialActionInterlock>());
    // The play is counted while it still runs, not at its end.
    EXPECT_EQ(Count("intro"), 1);

    int ended = 0;
    Tutorials::OnEnd.Add(Engine::Key("test"), [&](Tutorial*, int) { ++ended; });
    intro->Stop();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(TutorialActionInterlock::Holder(Dravik::StringHashed("board").Hash()), nullptr);
    // The one Stop call has both ended Intro and begun Outro.
    EXPECT_TRUE(Dravik::TutorialBase::Active.size() == 1 && Dravik::TutorialBase::Active[0].Get() == outro);
    // Only the tutorial run at the end holds saving now.
    EXPECT_EQ(SaveVeto(), "TutorialsBlocked: Outro");
    outro->Stop();
    EXPECT_EQ(SaveVeto(), "");
    // The event is static and the lambda refers to a local variable, so it must be removed before
    // the test returns.
    Tutorials::OnEnd.RemoveAll(Engine::Key("test"));
}

TEST_F(TutorialTest, ALoadStopsTutorialsQuietlyAndReleasesTheirLocks) {
    Tutorial* intro = MakeIntro();
    intro->Begin();
    int ended = 0;
    Tutorials::OnEnd.Add(Engine::Key("test"), [&](Tutorial*, int) { ++ended; });

    // Intro is cut off in the middle, while it holds the save lock and "board" and has Outro noted
    // as its follow-up.
    owner->Load();
    LoadToEnd(*owner);
    EXPECT_FALSE(intro->IsPlaying());
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(outro->IsPlaying());
    EXPECT_EQ(SaveVeto(), "");
    EXPECT_EQ(TutorialActionInterlock::Holder(Dravik::StringHashed("board").Hash()), nullptr);
    EXPECT_TRUE(Dravik::TutorialBase::Active.empty());
    Tutorials::OnEnd.RemoveAll(Engine::Key("test"));
}

// A finished play is kept in the save; a play cut short while weak is not, so it runs again.
TEST_F(TutorialTest, PlayCountsGoThroughTheSaveAndDecideTheAutoStart) {
    // Its probe does not wait, so this tutorial runs to its end as soon as it starts.
    Tutorial* once = MakeRoot<Tutorial>("Once", {"a"});
    once->SavegameKey = "once";
    once->AutoStart = Tutorial::AutoStartType::Once;
    Engine::Node* node = sequences->AddChild("Weak");
    node->SetActive(false);
    // Comes before the waiting step, so the play is already weak when the second load cuts it
    // short.
    node->AddChild("weak")->AddComponent<Dravik::TutorialActionSetWeak>();
    node->AddChild("b")->AddComponent<Probe>()->waits = true;
    Tutorial* weak = node->AddComponent<Tutorial>();
    weak->SavegameKey = "weak";
    weak->AutoStart = Tutorial::AutoStartType::Once;
    node->SetActive(true);
    Tutorial* unnamed = MakeRoot<Tutorial>("Unnamed", {"c"});

    // It has no SavegameKey, so even a play that ran to its end leaves nothing in the section.
    unnamed->Begin();
    // Nothing played yet: the section is there, empty.
    const auto none = Tutorials::Current()->Serialize();
    ASSERT_TRUE(none);
    EXPECT_EQ(none->ToJson(), "{}");
    // The load is what starts tutorials by themselves; the test never begins Once or Weak.
    owner->Load();
    LoadToEnd(*owner);
    EXPECT_EQ(Count("once"), 1);
    EXPECT_TRUE(weak->IsPlaying());
    // A weak play is under way, but it neither counts nor holds up saving.
    EXPECT_EQ(Count("weak"), 0);
    EXPECT_EQ(SaveVeto(), "");
    const auto saved = Tutorials::Current()->Serialize();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ToJson(), R"({"once":1})");

    owner->Load();
    LoadToEnd(*owner);
    // Had Once started again on top of its kept count, this would read 2. Weak has no count, so it
    // starts anew.
    EXPECT_EQ(Count("once"), 1);
    EXPECT_EQ(Count("weak"), 0);
    EXPECT_TRUE(weak->IsPlaying());
}

TEST_F(TutorialTest, BadCountsReadAsZero) {
    // One plain count, one text and one number far beyond a 32-bit int, whose largest value is
    // about 2.1e9.
    auto data = Dravik::JsonObject::FromJson(R"({"a": 2, "b": "x", "c": 1e12})");
    ASSERT_TRUE(data);
    Tutorials::Current()->Deserialize(&*data);
    EXPECT_EQ(Count("a"), 2);
    EXPECT_EQ(Count("b"), 0);
    // Past any play: none, so that the next play's count does not overflow.
    EXPECT_EQ(Count("c"), 0);
}

}  // namespace
}  // namespace StagesTesting

namespace StagesTesting {
namespace {

TEST_F(TutorialTest, TheDemoSequenceRunsFromContent) {
    Engine::Node* node =
        Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("tutorials/stage_demo"), sequences);
    ASSERT_NE(node, nullptr);
    auto* demo = node->GetComponent<Tutorial>();
    ASSERT_NE(demo, nullptr);
    ASSERT_EQ(demo->Stages.size(), 6u);
    demo->Begin();
    EXPECT_EQ(demo->Stage()->GetNode().Name(), "Pause");
    EXPECT_NE(SaveVeto(), "");
    // The checks fall 1.2, 2.2 and 3.4 seconds after the start. By the first the pause is over and
    // the parallel step runs, at the second its longer branch still waits, and by the third the
    // sequence has ended and given back its lock and its veto.
    RunFor(1.2);
    EXPECT_EQ(demo->Stage()->GetNode().Name(), "Both");
    EXPECT_NE(TutorialActionInterlock::Holder(Dravik::StringHashed("demo").Hash()), nullptr);
    RunFor(1.0);
    EXPECT_TRUE(demo->IsPlaying());  // the short branch is done, the long one still waits
    RunFor(1.2);
    EXPECT_FALSE(demo->IsPlaying());
    EXPECT_EQ(SaveVeto(), "");
    EXPECT_EQ(TutorialActionInterlock::Holder(Dravik::StringHashed("demo").Hash()), nullptr);
    EXPECT_EQ(Count("stage_demo"), 1);
}

}  // namespace
}  // namespace StagesTesting
