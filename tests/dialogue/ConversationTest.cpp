/*
 * Plays conversations built from JSON text and checks what the view is shown, which variables are
 * stored and when a run ends. Make turns a script or a node graph into a run, Begin attaches it to
 * a recording view, and the test then steps it through the next, skip and answer actions that the
 * run gives to the view. The view's log is the main evidence: say, last, ask and hide entries in
 * the order they arrived. Variables live in the fixture's store, and runs share a queue, so an
 * unfinished run can hold back a later one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DialogueFixture.h"
#include "dialogue/conversations/ConversationChronicler.h"
#include "dialogue/conversations/ConversationExtensions.h"
#include "dialogue/conversations/ConversationNodes.h"
#include "dialogue/conversations/ConversationQueue.h"
#include "dialogue/conversations/TutorialActionConversation.h"
#include "entities/EntityData.h"
#include "quests/stages/TutorialBase.h"

namespace DialogueTesting {
namespace {

using Dravik::Conversation;

// Begin, one question (tag "tea") with a free and a priced answer, each setting "tea" and going on to a phrase
// node that reads it back, then the end.
const char* kQuestion = R"({ "useChronicler": true, "nodes": [
  { "class": "BeginConversationNode", "name": "begin", "links": { "exit": ["hello"] } },
  { "class": "ConversationNode", "name": "hello", "lines": ["-: hello_1", "-: hello_2"], "links": { "exit": ["ask"] } },
  { "class": "QuestionNode", "name": "ask", "tag": "tea", "phrase": { "text": "ask_tea" },
    "answers": [ { "text": "tea_mint" }, { "text": "tea_honey", "isDefault": true } ],
    "links": { "answer 0": ["mint"], "answer 1": ["honey"] } },
  { "class": "SetValueNode", "name": "mint", "key": "tea", "value": 1, "links": { "exit": ["bye"] } },
  { "class": "SetValueNode", "name": "honey", "key": "tea", "value": 2, "links": { "exit": ["bye"] } },
  { "class": "ConversationNode", "name": "bye", "lines": ["-: bye_1", "-: bye_2"], "links": { "exit": ["end"] } },
  { "class": "EndConversationNode", "name": "end" } ] })";

// The final phrase is announced as last and not say, so the view can tell that the next step
// closes it. That step hides the view, completes the run and raises OnEnd once.
TEST_F(DialogueFixture, AScriptPlaysLineByLineAndEndsOnce) {
    auto run = Make(R"({ "script": ["-: one", "- (wave): two", "-: three"] })");
    RecordingView view;
    int ends = 0;
    run->OnEnd.Add(Engine::Key("test"), [&] { ++ends; });
    run->Begin(&view);
    view.next();
    view.next();
    EXPECT_EQ(view.log, (std::vector<std::string>{"say:one", "say:two", "last:three"}));
    view.next();
    EXPECT_EQ(view.log.back(), "hide");
    EXPECT_TRUE(run->IsComplete());
    EXPECT_EQ(ends, 1);
    // The actions are gone with the hide: the view cannot step an ended run.
    EXPECT_FALSE(view.next);
}

TEST_F(DialogueFixture, ASkipPassesPhrasesButStopsAtAQuestion) {
    auto run = Make(kQuestion);
    RecordingView view;
    run->Begin(&view);
    // The skip jumps over hello_2 but not over the question, which needs a choice; the skip action
    // is then taken away from the view.
    view.skip();
    EXPECT_EQ(view.log, (std::vector<std::string>{"say:hello_1", "ask:ask_tea"}));
    EXPECT_FALSE(view.skip);

    auto fixed = Make(R"({ "isSkippable": false, "script": ["-: one", "-: two"] })");
    // The first run still stands at its question, and another run in the same kind of view would
    // have to wait behind it. A different kind lets this one play at once.
    OtherView other;
    fixed->Begin(&other);
    EXPECT_FALSE(other.skip);
    fixed->Skip();  // acts as a plain step
    EXPECT_EQ(other.log, (std::vector<std::string>{"say:one", "last:two"}));
}

TEST_F(DialogueFixture, AnAnswerChoosesItsPortAndItsVariableWaitsForTheEnd) {
    struct Case {
        int32_t index;
        int32_t stored;
    };
    // In range takes the port; out of range takes the default answer.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{7, 2}, Case{-1, 2}}) {
        // Deserializing null empties the store, so a value from the previous case cannot pass for
        // this one.
        store->Deserialize(nullptr);
        auto run = Make(kQuestion);
        RecordingView view;
        run->Begin(&view);
        view.next();
        view.next();
        // The two steps before this passed hello_1 and hello_2. Answer 1 is marked as the default,
        // so 7 and -1 both take its port and store 2.
        view.answer(c.index);
        EXPECT_EQ(view.log.back(), "say:bye_1") << c.index;
        // The SetValueNode has already run by now, but its value stays with the run and reaches
        // the store only when the run ends, after bye_1 and bye_2.
        EXPECT_TRUE(store->Values().empty()) << "buffered until the end";
        view.next();
        view.next();
        EXPECT_EQ(store->GetValue("tea"), c.stored) << c.index;
    }
    // A run in the empty view never writes its buffer.
    store->Deserialize(nullptr);
    auto hidden = Make(kQuestion);
    hidden->Begin(nullptr);
    // Complete walks the run to its end by itself, through the question and a SetValueNode, and
    // the store still stays empty.
    hidden->Complete();
    EXPECT_TRUE(hidden->HasEnded());
    EXPECT_TRUE(store->Values().empty());
}

TEST_F(DialogueFixture, BranchesCompareWhatArrivesAtTheirInput) {
    struct Case {
        const char* type;
        int32_t stored;
        bool passes;
    };
    // The values sit on and next to the limit of 3, which is where Greater and GreaterOrEqual or
    // Less and LessOrEqual differ.
    const Case cases[] = {{"Greater", 4, true},        {"Greater", 3, false}, {"LessOrEqual", 3, true},
                          {"LessOrEqual", 4, false},   {"Equals", 3, true},   {"NotEqual", 3, false},
                          {"GreaterOrEqual", 3, true}, {"Less", 3, false}};
    for (const Case& c : cases) {
        store->Deserialize(nullptr);
        store->SetValue("visits", c.stored);
        // The GetValueNode is not on the path from begin to end; it is linked only to the input of
        // the branch, which takes the stored value from it.
        auto run = Make(std::string(R"({ "nodes": [
          { "class": "BeginConversationNode", "links": { "exit": ["check"] } },
          { "class": "GetValueNode", "name": "visits", "key": "visits", "links": { "value": ["check.input"] } },
          { "class": "BranchNode", "name": "check", "conditions": [ { "type": ")") +
                        c.type + R"(", "value": 3 } ],
            "links": { "pass": ["yes"], "fail": ["no"] } },
          { "class": "ConversationNode", "name": "yes", "lines": ["-: yes"], "links": { "exit": ["end"] } },
          { "class": "ConversationNode", "name": "no", "lines": ["-: no"], "links": { "exit": ["end"] } },
          { "class": "EndConversationNode", "name": "end" } ] })");
        RecordingView view;
        run->Begin(&view);
        ASSERT_FALSE(view.log.empty());
        EXPECT_EQ(view.log.front(), c.passes ? "last:yes" : "last:no") << c.type << " " << c.stored;
        // Ends this run before the next case begins one in the same kind of view, so that no
        // unfinished run stays ahead of it in the queue.
        run->Complete();
    }
    // Unconnected input compares 0; no conditions always pass.
    auto open = Make(R"({ "nodes": [
      { "class": "BeginConversationNode", "links": { "exit": ["check"] } },
      { "class": "BranchNode", "name": "check", "links": { "pass": ["yes"], "fail": ["end"] } },
      { "class": "ConversationNode", "name": "yes", "lines": ["-: yes"], "links": { "exit": ["end"] } },
      { "class": "EndConversationNode", "name": "end" } ] })");
    RecordingView view;
    open->Begin(&view);
    // The pass port leads to the phrase and the fail port straight to the end, so seeing the
    // phrase proves that the branch passed.
    EXPECT_EQ(view.log, (std::vector<std::string>{"last:yes"}));
}

TEST_F(DialogueFixture, PhraseArgumentsReadConnectedValues) {
    store->SetValue("coins", 12);
    auto run = Make(R"({ "nodes": [
      { "class": "BeginConversationNode", "links": { "exit": ["say"] } },
      { "class": "GetValueNode", "name": "coins", "key": "coins", "links": { "value": ["say.phraseArgs 1"] } },
      { "class": "ConversationNode", "name": "say", "phraseArgs": ["", ""], "phrases": [ { "text": "count" } ],
        "links": { "exit": ["end"] } },
      { "class": "EndConversationNode", "name": "end" } ] })");
    RecordingView view;
    run->Begin(&view);
    // Nodes keep their order from the JSON, so index 2 is the say node. The link goes to argument
    // 1: it receives 12 as text, while the unconnected argument 0 stays empty.
    auto* say = dynamic_cast<Dravik::ConversationNode*>(run->nodes[2].get());
    ASSERT_NE(say, nullptr);
    EXPECT_EQ(say->phrases[0].args, (std::vector<std::string>{"", "12"}));
}

TEST_F(DialogueFixture, UpdateDataMarksTheSpeakersOfAPhrase) {
    Dravik::EntityData left, right;
    std::vector<Dravik::ConversationSpeaker> speakers(2);
    speakers[0].position = "Left";
    speakers[0].character.Entity = &left;
    speakers[1].position = "Right";
    speakers[1].character.Entity = &right;
    speakers[1].character.Animation = "Idle";
    Dravik::ConversationPhrase phrase;
    phrase.activeSpeakers = {&right};
    phrase.customAnimations = {{&right, "Laugh"}};
    // Marks as active just the speakers named by the phrase, and lets a custom animation replace
    // the speaker's own. Right is active with Laugh in place of Idle.
    Dravik::ConversationExtensions::UpdateData(&speakers, &phrase);
    EXPECT_FALSE(speakers[0].IsActive());
    EXPECT_TRUE(speakers[1].IsActive());
    EXPECT_EQ(speakers[1].Animation(), "Laugh");
    Dravik::ConversationPhrase plain;
    plain.activeSpeakers = {&left};
    // A phrase without custom animations must undo the earlier one, or Laugh would stay on a
    // speaker who has fallen silent.
    Dravik::ConversationExtensions::UpdateData(&speakers, &plain);
    EXPECT_EQ(speakers[1].Animation(), "Idle") << "without saved custom animations the default comes back";
    EXPECT_TRUE(speakers[0] == Dravik::ConversationSpeaker(speakers[0]));
    Dravik::ConversationSpeaker nobody;
    EXPECT_FALSE(nobody == Dravik::ConversationSpeaker(nobody)) << "a speaker without a character equals only itself";
}

// Runs queue by the kind of view they use. The second run has begun in name only: nothing of it
// appears in the log until the first has ended.
TEST_F(DialogueFixture, ASecondRunInTheSameKindOfViewWaitsItsTurn) {
    auto first = Make(R"({ "script": ["-: first"] })");
    auto second = Make(R"({ "script": ["-: second"] })");
    auto apart = Make(R"({ "script": ["-: apart"] })");
    RecordingView view;
    OtherView other;
    std::vector<std::string> order;
    first->OnEnd.Add(Engine::Key("test"), [&] { order.push_back("first ended"); });
    second->OnBegin.Add(Engine::Key("test"), [&] { order.push_back("second began"); });
    first->Begin(&view);
    second->Begin(&view);
    apart->Begin(&other);
    EXPECT_EQ(view.log, (std::vector<std::string>{"last:first"}));
    EXPECT_EQ(other.log, (std::vector<std::string>{"last:apart"})) << "another kind of view plays at once";
    view.next();
    // The waiting run starts before the ended run raises its own OnEnd. A handler of OnEnd can
    // therefore already find the next conversation in the view.
    EXPECT_EQ(order, (std::vector<std::string>{"second began", "first ended"}));
    EXPECT_EQ(view.log.back(), "last:second");
}

// A run has to end when no path can go on, even if the end node was not reached; otherwise the
// view would stay open. An open exit or an unconnected begin ends it quietly, while a question
// without answers is logged as an error.
TEST_F(DialogueFixture, ARunWhoseEveryPathStopsShortStillEnds) {
    struct Case {
        const char* name;
        const char* graph;
        bool logsError;
    };
    const Case cases[] = {
        {"open exit", R"({ "nodes": [ { "class": "BeginConversationNode", "links": { "exit": ["say"] } },
            { "class": "ConversationNode", "name": "say", "lines": ["-: one"] },
            { "class": "EndConversationNode", "name": "end" } ] })",
         false},
        {"begin leads nowhere", R"({ "nodes": [ { "class": "BeginConversationNode" },
            { "class": "EndConversationNode" } ] })",
         false},
        {"answer without port", R"({ "nodes": [ { "class": "BeginConversationNode", "links": { "exit": ["ask"] } },
            { "class": "QuestionNode", "name": "ask", "phrase": { "text": "q" } },
            { "class": "EndConversationNode" } ] })",
         true},
    };
    for (const Case& c : cases) {
        errors.clear();
        auto run = Make(c.graph);
        RecordingView view;
        int ends = 0;
        run->OnEnd.Add(Engine::Key("test"), [&] { ++ends; });
        run->Begin(&view);
        // Uses whichever action the view was given, and stops after three steps so that a run that
        // does not end fails the test without hanging it.
        for (int i = 0; i < 3 && !run->HasEnded(); ++i) {
            if (view.next)
                view.next();
            else if (view.answer)
                view.answer(0);
        }
        EXPECT_TRUE(run->HasEnded()) << c.name;
        EXPECT_EQ(ends, 1) << c.name;
        EXPECT_EQ(view.log.back(), "hide") << c.name;
        EXPECT_EQ(!errors.empty(), c.logsError) << c.name;
    }
    // A run still waiting in the queue is not ended by this.
    auto playing = Make(R"({ "script": ["-: one"] })");
    auto waiting = Make(R"({ "nodes": [ { "class": "BeginConversationNode" } ] })");
    RecordingView view;
    playing->Begin(&view);
    waiting->Begin(&view);
    // This run has nothing to play either, but it has not had its turn yet, so having no active
    // node must not count as its end.
    EXPECT_FALSE(waiting->HasEnded());
}

// The first graph circles between setting a value and raising an event without waiting for the
// player. The second waits at its question, but Complete answers it by default and comes back to
// it each time. Both must be cut off with a single error and a single end.
TEST_F(DialogueFixture, LoopsThatNeverWaitAreCutOffAndEndedOnce) {
    const char* setLoop = R"({ "nodes": [ { "class": "BeginConversationNode", "links": { "exit": ["a"] } },
        { "class": "SetValueNode", "name": "a", "key": "n", "method": "Add", "value": 1, "links": { "exit": ["b"] } },
        { "class": "EventNode", "name": "b", "eventName": "tick", "links": { "exit": ["a"] } },
        { "class": "EndConversationNode" } ] })";
    // Default answers that lead back to the question: Complete would walk for ever.
    const char* questionLoop = R"({ "nodes": [ { "class": "BeginConversationNode", "links": { "exit": ["ask"] } },
        { "class": "QuestionNode", "name": "ask", "tag": "q", "phrase": { "text": "q" }, "answers": [ { "text": "a" } ],
          "links": { "answer 0": ["again"] } },
        { "class": "EventNode", "name": "again", "links": { "exit": ["ask"] } },
        { "class": "EndConversationNode" } ] })";
    for (const char* graph : {setLoop, questionLoop}) {
        errors.clear();
        auto run = Make(graph);
        RecordingView view;
        int ends = 0;
        run->OnEnd.Add(Engine::Key("test"), [&] { ++ends; });
        run->Begin(&view);
        // For the first graph Begin alone already enters the loop; calling Complete as well must
        // not raise the end or the error a second time.
        run->Complete();
        EXPECT_TRUE(run->HasEnded());
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(DialogueFixture, ParallelPathsEndTheRunOnce) {
    auto run = Make(R"({ "nodes": [ { "class": "BeginConversationNode", "links": { "exit": ["a", "b"] } },
        { "class": "ConversationNode", "name": "a", "lines": ["-: a"], "links": { "exit": ["end"] } },
        { "class": "ConversationNode", "name": "b", "lines": ["-: b"], "links": { "exit": ["end"] } },
        { "class": "EndConversationNode", "name": "end" } ] })");
    RecordingView view;
    int ends = 0;
    run->OnEnd.Add(Engine::Key("test"), [&] { ++ends; });
    run->Begin(&view);
    // Begin links to two nodes, so both phrases are active together. One Next moves both paths on,
    // and although each is linked to the end node, the run ends once.
    EXPECT_EQ(run->ActiveNodes.size(), 2u);
    run->Next();
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogueFixture, ARunSurvivesItsOwnerLettingGoWhileItEnds) {
    std::shared_ptr<Conversation> owner = Make(R"({ "script": ["-: one"] })");
    std::weak_ptr<Conversation> watched = owner;
    RecordingView view;
    bool globalEnd = false;
    // The test holds the only shared pointer it can reach and drops it from inside the end event,
    // while the run is still busy ending. The run has to keep itself alive until that work is
    // done.
    owner->OnEnd.Add(Engine::Key("test"), [&] { owner.reset(); });
    Conversation::OnGlobalEnd.Add(Engine::Key("test"), [&](Conversation* run) { globalEnd = run->HasEnded(); });
    owner->Begin(&view);
    view.next();
    // The global event is static and its handler refers to a local variable, so it is removed
    // before the test returns.
    Conversation::OnGlobalEnd.RemoveAll(Engine::Key("test"));
    EXPECT_TRUE(globalEnd);
    EXPECT_TRUE(watched.expired()) << "nothing keeps the run once it is over";
}

// The saved state is not a position but what is needed to walk there again: the answer by question
// tag and index, and the recorded actions. Three steps and an answer were made, yet act holds one
// entry, and the replay still lands on bye_2.
TEST_F(DialogueFixture, ASavedRunReplaysIntoAFreshCopy) {
    auto run = Make(kQuestion);
    RecordingView view;
    run->Begin(&view);
    view.next();
    view.next();
    view.answer(1);
    view.next();
    const Engine::JsonObject saved = *run->Serialize();
    EXPECT_EQ(
        saved.ToJson(),
        Engine::JsonObject(
            {{"isc", false},
             {"chr", Engine::JsonObject({{"ans", Engine::JsonArray({Engine::JsonObject({{"t", "tea"}, {"ai", 1}})})},
                                         {"act", Engine::JsonArray({Engine::JsonObject({{"skp", false}})})}})}})
            .ToJson());

    auto copy = Make(kQuestion);
    RecordingView shown;
    copy->Continue(&saved, &shown);
    EXPECT_EQ(shown.log, (std::vector<std::string>{"say:bye_2"})) << "the replay shows only where it stopped";
    shown.next();
    // The value set during the replay was buffered in the copy like in a normal run, so it reaches
    // the store when the copy ends.
    EXPECT_EQ(store->GetValue("tea"), 2);

    // A complete saved run walks to its end during the restore.
    store->Deserialize(nullptr);
    Engine::JsonObject done = saved;
    // Only the completed flag differs from the state saved above, so the flag alone decides that
    // Continue goes on to the end instead of stopping at bye_2.
    done.Set("isc", true);
    auto finished = Make(kQuestion);
    int ends = 0;
    finished->OnEnd.Add(Engine::Key("test"), [&] { ++ends; });
    finished->Continue(&done, nullptr);
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogueFixture, TheStoreSavesInOrderAndReadsBadValuesAsZero) {
    // Reading an unknown key also creates it with 0, which is why first appears in the saved text
    // below.
    EXPECT_EQ(store->GetValue("first"), 0);
    store->AddValue("second", 5);
    // A key of spaces is refused: the call returns 0 and nothing is saved for it.
    EXPECT_EQ(store->SetValue("  ", 9), 0);
    EXPECT_EQ(store->Serialize()->ToJson(), R"({"first":0,"second":5})");
    auto bad = Engine::JsonObject::FromJson(R"({"a": "x", "b": 3})");
    store->Deserialize(&*bad);
    // The text x is not a number and reads as 0, while the good value beside it is kept.
    EXPECT_EQ(store->GetValue("a"), 0);
    EXPECT_EQ(store->GetValue("b"), 3);
    store->SetValue("max", 2147483647);
    // Adding past the largest 32-bit value wraps round to the smallest. That value is written as a
    // subtraction because 2147483648 does not fit in an int before the minus sign is applied.
    EXPECT_EQ(store->AddValue("max", 1), -2147483647 - 1);

    // The player's save keeps them for the next run.
    store->SetValue("visits", 3);
    Restart();
    EXPECT_EQ(store->GetValue("visits"), 3);
    // Values that came in through Deserialize survive the restart as well, not only those set one
    // by one.
    EXPECT_EQ(store->GetValue("b"), 3);
}

// CheckConversation finds these faults without playing the graph. The cases are an answer with no
// link, two nodes that lead only to each other, and two questions sharing a tag in a conversation
// that uses the chronicler, where saved answers are kept by tag.
TEST_F(DialogueFixture, TheCheckReportsPathsThatMissTheEnd) {
    struct Case {
        const char* name;
        const char* graph;
        const char* fault;
    };
    const Case cases[] = {
        {"open answer", R"({ "nodes": [ { "class": "BeginConversationNode", "links": { "exit": ["ask"] } },
            { "class": "QuestionNode", "name": "ask", "tag": "a", "phrase": { "text": "q" },
              "answers": [ { "text": "x" }, { "text": "y" } ], "links": { "answer 0": ["end"] } },
            { "class": "EndConversationNode", "name": "end" } ] })",
         "the path through \"ask\" (\"answer 1\") never reaches the end"},
        {"loop", R"({ "nodes": [ { "class": "BeginConversationNode", "links": { "exit": ["a"] } },
            { "class": "EventNode", "name": "a", "links": { "exit": ["b"] } },
            { "class": "EventNode", "name": "b", "links": { "exit": ["a"] } },
            { "class": "EndConversationNode" } ] })",
         "no path from \"a\" reaches the end"},
        {"shared tag",
         R"({ "useChronicler": true, "nodes": [ { "class": "BeginConversationNode", "links": { "exit": ["p"] } },
            { "class": "QuestionNode", "name": "p", "tag": "t", "phrase": { "text": "q" }, "answers": [ { "text": "x" } ],
              "links": { "answer 0": ["q"] } },
            { "class": "QuestionNode", "name": "q", "tag": "t", "phrase": { "text": "q" }, "answers": [ { "text": "x" } ],
              "links": { "answer 0": ["end"] } },
            { "class": "EndConversationNode", "name": "end" } ] })",
         "question \"q\" needs a tag of its own"},
    };
    for (const Case& c : cases) {
        const auto faults = Dravik::CheckConversation(*Make(c.graph), {"Left", "Right"});
        // Looks for the expected fault among those returned, so a graph may report others as well.
        const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
            return fault.find(c.fault) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.name << ": " << (faults.empty() ? "no faults" : faults[0]);
    }
    EXPECT_TRUE(Dravik::CheckConversation(*Make(kQuestion), {"Left"}).empty());
    // Unlike the faults above, an unknown speaker or a link to a node that does not exist stops
    // the conversation from being built at all.
    EXPECT_THROW(Make(R"({ "script": ["nobody: hello"] })"), std::runtime_error);
    EXPECT_THROW(Make(R"({ "nodes": [ { "class": "BeginConversationNode", "links": { "exit": ["missing"] } } ] })"),
                 std::runtime_error);
}

}  // namespace
}  // namespace DialogueTesting

namespace DialogueTesting {
namespace {

// The step finds no window to play in. It has to report this and let the sequence finish, since a
// conversation that nobody can step would block the sequence for good.
TEST_F(DialogueFixture, AConversationStepWithNoWindowPassesItsConversationOver) {
    entries.push_back(std::make_unique<Dravik::ConversationData>());
    // The entry is owned by the fixture's list, and the step below gets a plain pointer to it, so
    // the entry has to outlive the step.
    entries.back()->graph = Read(R"({ "script": ["-: one", "-: two"] })");
    Engine::Node* node = scene->CreateRoot("Sequence");
    // The node sleeps while the step and its conversation are put in place, so the sequence first
    // becomes active with its child complete.
    node->SetActive(false);
    auto* step = node->AddChild("Talk")->AddComponent<Dravik::TutorialActionConversation>();
    step->conversation = entries.back().get();
    auto* sequence = node->AddComponent<Dravik::TutorialBase>();
    node->SetActive(true);
    // Drops anything logged while the scene was built, so the count below covers only the playing
    // of the sequence.
    errors.clear();
    sequence->Begin();
    Frames(2);
    EXPECT_FALSE(sequence->IsPlaying()) << "the sequence is not held by a conversation nobody can see";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("passed over"), std::string::npos);
}

}  // namespace
}  // namespace DialogueTesting
