// Visual scripts written as content, run frame by frame: steps in order, waits over frames, calls by name, values,
// and a failing step that ends its graph alone.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../FrameStepper.h"
#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptGraph.h"
#include "engine/script/ScriptInputCodec.h"

using namespace Engine;

namespace {

/// What the graphs act on: counts its calls and records the arguments.
class Scripted : public Component {
    DESCRIBED(Scripted, Component)

public:
    int bumps = 0;
    std::vector<int> added;
    void Bump() { ++bumps; }
    void Add(int value) { added.push_back(value); }
    void Throw() { throw std::runtime_error("broken on purpose"); }
};

DESCRIBE(Scripted)
void Scripted::Describe(Type<Scripted>& type) {
    type.Method("Bump", &Scripted::Bump);
    type.Method("Add", &Scripted::Add);
    type.Method("Throw", &Scripted::Throw);
}

/// A step that runs until the graph lets it go, and counts how it was let go.
class HeldStep : public ScriptTask {
    DESCRIBED(HeldStep, ScriptTask)

public:
    // Neither Execute nor Update ever reports an end, so the step leaves the running state only
    // when the graph breaks it off.
    TaskStatus Execute(ScriptGraph&) override { return TaskStatus::Running; }
    TaskStatus Update(ScriptGraph&) override { return TaskStatus::Running; }
    // Counted in a static, because the steps are built from the scene's content and the test holds
    // no pointer to them.
    void Break(ScriptGraph&) override { ++broken; }
    static inline int broken = 0;
};

DESCRIBE(HeldStep)
void HeldStep::Describe(Type<HeldStep>&) {}

/// A value node: twice its number on "Twice"; another port is refused.
class Doubler : public ScriptValueNode {
    DESCRIBED(Doubler, ScriptValueNode)

public:
    // The port is checked before the read is counted, so a refused port leaves reads unchanged.
    // The text thrown here is what the failing-step test looks for in the log.
    ScriptValue Output(ScriptGraph&, const std::string& port) override {
        if (port != "Twice") throw std::runtime_error("Doubler has no port " + port);
        ++reads;
        return JsonValue(Of * 2);
    }
    int Of = 0;
    static inline int reads = 0;
};

DESCRIBE(Doubler)
void Doubler::Describe(Type<Doubler>& type) { type.Field("Of", &Doubler::Of); }

class ScriptGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the text of each line above Info, so a test can ask both that a fault was logged
        // and that a good run logged nothing.
        warnings = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) logged.emplace_back(text);
        });
        // Quiet does not cut off the sink: the failing-step test still finds its lines in logged.
        Log::SetQuiet(true);
        // The static outlives a test, so it is set back here for the exact counts of breaks.
        HeldStep::broken = 0;
    }
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override {
        Log::SetQuiet(false);
        Log::RemoveSink(warnings);
    }
    /// A scene of one object "Agent" with a Scripted and a graph of the given steps.
    Scripted& Load(const std::string& tasks, const std::string& graphFields = "") {
        // The number goes up with each call, so a test that loads several scenes gives each one
        // its own name and file.
        const std::string name = "script" + std::to_string(++loaded);
        // Both strings are spliced into the JSON as they are. The tasks are a comma-separated list
        // without brackets, and graphFields, when not empty, must end with a comma because "Tasks"
        // follows it directly.
        frames.Write("scenes/" + name + ".json", R"({"objects": [{"name": "Agent", "Scripted": {},
            "ScriptGraph": {)" + graphFields + R"("Tasks": [)" +
                                                     tasks + R"(]}}]})");
        Scene& scene = SceneManager::Load(name);
        return *scene.Find("Agent")->GetComponent<Scripted>();
    }
    // Goes from the counter to its node and from there to the graph beside it. The result is
    // dereferenced unchecked, so it suits only counters whose node has a graph.
    static ScriptGraph& Graph(Scripted& counter) { return *counter.GetNode().GetComponent<ScriptGraph>(); }

    FrameStepper frames;  // frames of 0.125 s
    std::vector<std::string> logged;
    int warnings = 0;
    int loaded = 0;
};

}  // namespace

TEST_F(ScriptGraphTest, StepsRunInOrder_AWaitHoldsTheNextOnesForItsFrames_AndValuesReachCalls) {
    // The call to Add that names its component and the calls that name none must reach the same
    // object. The first Add takes its argument from the graph value n, the second from a literal,
    // which gives 7 and then 2.
    Scripted& counter = Load(R"(
        {"class": "ScriptCall", "Method": "Bump"},
        {"class": "ScriptSetVariable", "Name": "n", "Value": 7},
        {"class": "ScriptWait", "Seconds": 0.5},
        {"class": "ScriptCall", "Component": "Scripted", "Method": "Add", "Variable": "n"},
        {"class": "ScriptCall", "Method": "Add", "Argument": 2})");
    ScriptGraph& graph = Graph(counter);
    bool finished = false;
    // Added before the first frame, since the graph starts by itself in that frame.
    graph.OnFinished.Add(&graph, [&](bool ok) { finished = ok; });
    frames.Frames(1);  // started: the call and the value at once, then the wait
    EXPECT_EQ(counter.bumps, 1);
    EXPECT_EQ(graph.GetVariable("n"), JsonValue(7));
    EXPECT_TRUE(counter.added.empty());
    // The wait of 0.5 s takes four frames of 0.125 s after the one that began it. These three
    // bring it to 0.375 s, so the calls behind it must still be held back; the next frame
    // completes it.
    frames.Frames(3);
    EXPECT_TRUE(counter.added.empty());
    frames.Frames(1);
    // Both calls after the wait run in the frame that ends it, and so does the end of the graph.
    EXPECT_EQ(counter.added, (std::vector<int>{7, 2}));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(graph.IsRunning());
    EXPECT_TRUE(logged.empty());
}

TEST_F(ScriptGraphTest, AFailingStepIsLoggedAndEndsItsGraphAlone) {
    // The label goes to the trace, step is the JSON of the failing step, and named is a text that
    // some logged line must contain.
    struct Case {
        const char* label;
        const char* step;
        const char* named;
    };
    // No step sets n, so the check against 1 fails. Each graph has a Doubler named "three", so the
    // last case does find its node and fails on the port alone.
    const Case cases[] = {
        {"an operation nobody has", R"({"class": "ScriptCall", "Method": "Vanish"})", "Call Vanish"},
        {"a value that differs", R"({"class": "ScriptCheckVariable", "Name": "n", "Value": 1})", "If n == 1"},
        {"an operation that throws", R"({"class": "ScriptCall", "Method": "Throw"})", "Call Throw"},
        {"an input from a node the graph lacks",
         R"({"class": "ScriptCall", "Method": "Add", "Argument": {"Node": "nobody", "Port": "Twice"}})",
         "no value node named \"nobody\""},
        {"an input from a port the node lacks",
         R"({"class": "ScriptCall", "Method": "Add", "Argument": {"Node": "three", "Port": "Thrice"}})",
         "Doubler has no port Thrice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one fixture; without this a line from an earlier case could satisfy a
        // later one.
        logged.clear();
        // The failing step stands between two bumps in a looping graph. A count of 1 therefore
        // shows that the first bump ran, that the second was skipped and that the loop did not
        // begin again.
        Scripted& counter = Load(std::string(R"({"class": "ScriptCall", "Method": "Bump"}, )") + c.step +
                                     R"(, {"class": "ScriptCall", "Method": "Bump"})",
                                 R"("Loop": true, "Nodes": [{"class": "Doubler", "Name": "three", "Of": 3}], )");
        ScriptGraph& graph = Graph(counter);
        // Starts as true, so a listener that is never called fails the check as well.
        bool result = true;
        graph.OnFinished.Add(&graph, [&](bool ok) { result = ok; });
        // More frames than the failure needs, to give a loop that wrongly went on the time to show
        // itself.
        frames.Frames(3);
        EXPECT_EQ(counter.bumps, 1);  // neither the step after it nor the loop ran
        EXPECT_FALSE(result);
        EXPECT_FALSE(graph.IsRunning());
        bool named = false;
        for (const std::string& line : logged) named = named || line.find(c.named) != std::string::npos;
        EXPECT_TRUE(named) << (logged.empty() ? "nothing logged" : logged.back());
    }
}

TEST_F(ScriptGraphTest, ALoopOfStepsThatEndAtOnceRunsOnceAFrame_AndARepeatedSequenceRunsItsCount) {
    // The only step ends at once, so a loop that restarted within the same frame would never give
    // the frame back. Five frames must give exactly five bumps.
    Scripted& looping = Load(R"({"class": "ScriptCall", "Method": "Bump"})", R"("Loop": true, )");
    frames.Frames(5);
    EXPECT_EQ(looping.bumps, 5);

    // Each round bumps and then waits one frame's length. Twelve frames are far more than three
    // rounds need, so a count of 3 shows that the sequence stops by itself, and the single Add
    // that the step after it runs once.
    Scripted& counted = Load(R"({"class": "ScriptSequence", "Repeat": 3, "Tasks": [
        {"class": "ScriptCall", "Method": "Bump"}, {"class": "ScriptWait", "Seconds": 0.125}]},
        {"class": "ScriptCall", "Method": "Add", "Argument": 1})");
    frames.Frames(12);
    EXPECT_EQ(counted.bumps, 3);
    EXPECT_EQ(counted.added, std::vector<int>{1});
}

TEST_F(ScriptGraphTest, StoppingOrDisablingAGraphLetsGoOfItsRunningStep_PlayOrShowingItAgainStartsItAgain) {
    // The held step sits inside a sequence, so letting go of the graph's step has to reach the
    // child that the sequence is running.
    Scripted& counter = Load(R"({"class": "ScriptCall", "Method": "Bump"}, {"class": "ScriptSequence", "Tasks": [
        {"class": "HeldStep"}]})",
                             R"("PlayOnStart": true, )");
    ScriptGraph& graph = Graph(counter);
    frames.Frames(2);
    EXPECT_TRUE(graph.IsRunning());
    graph.Stop();
    EXPECT_EQ(HeldStep::broken, 1);
    EXPECT_FALSE(graph.IsRunning());
    // Play runs the first steps before it returns: the second bump is there without a frame in
    // between.
    graph.Play();
    EXPECT_EQ(counter.bumps, 2);
    // Hiding the node breaks off the running step just as Stop does, which makes this the second
    // break.
    counter.GetNode().SetActive(false);
    EXPECT_EQ(HeldStep::broken, 2);
    graph.Play();  // an inactive graph does not start
    EXPECT_EQ(counter.bumps, 2);
    // Shown again, a graph that plays on its start begins afresh at the next frame; one played by call stays off.
    counter.GetNode().SetActive(true);
    EXPECT_EQ(counter.bumps, 2);
    frames.Frames(1);
    EXPECT_EQ(counter.bumps, 3);
    EXPECT_TRUE(graph.IsRunning());

    // Without PlayOnStart, hiding and showing the node must not start the graph, and neither must
    // the frames after it.
    Scripted& called = Load(R"({"class": "ScriptCall", "Method": "Bump"})", R"("PlayOnStart": false, )");
    called.GetNode().SetActive(false);
    called.GetNode().SetActive(true);
    frames.Frames(2);
    EXPECT_EQ(called.bumps, 0);
}

TEST_F(ScriptGraphTest, AnInputTakesItsLiteral_AGraphValue_OrAValueNodesPortReadWhenTheStepStarts) {
    struct Case {
        const char* label;
        const char* argument;
        int expected;
    };
    // Expected values: the Doubler holds 3, so its port "Twice" gives 6. The name "unset" is set
    // nowhere, so the literal 4 beside it is used.
    const Case cases[] = {
        {"a literal", "2", 2},
        {"a graph value set by an earlier step", R"({"Variable": "n"})", 7},
        {"a value of the agent's own", R"({"Variable": "shared"})", 5},
        {"a value node's port", R"({"Node": "three", "Port": "Twice"})", 6},
        {"an unset value keeps the literal beside it", R"({"Variable": "unset", "Value": 4})", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The static count is set back for each case, since the check below expects an exact
        // number of reads.
        Doubler::reads = 0;
        Scripted& counter = Load(std::string(R"({"class": "ScriptSetVariable", "Name": "n", "Value": 7},
            {"class": "ScriptCall", "Method": "Add", "Argument": )") +
                                     c.argument + "}",
                                 R"("Nodes": [{"class": "Doubler", "Name": "three", "Of": 3}], )");
        // Added before Play, because the input is read when its step starts. These values belong
        // to the agent's node, not to the graph, and the input finds them under the same
        // "Variable" key.
        counter.GetNode().AddComponent<ScriptVariables>()->Values = JsonObject{{"shared", 5}};
        // Both steps end at once, so the argument has arrived when Play returns and no frame is
        // needed.
        Graph(counter).Play();
        EXPECT_EQ(counter.added, std::vector<int>{c.expected});
        // A port is read only by the input connected to it.
        EXPECT_EQ(Doubler::reads, std::string(c.argument).find("three") != std::string::npos ? 1 : 0);
    }
    // The message is evaluated only when the check fails, and then logged has a front line.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(ScriptGraphTest, AnObjectValueTargetsTheNodeItStandsFor_AndOneThatIsGoneFailsTheStep) {
    // The graph does not play on its start, so the frame run further down cannot start it before
    // the test calls Play.
    Scripted& agent = Load(R"({"class": "ScriptCall", "Method": "Bump", "Target": {"Variable": "other"}})",
                           R"("PlayOnStart": false, )");
    ScriptGraph& graph = Graph(agent);
    Node& otherNode = frames.NewNode("Other");
    Scripted* other = otherNode.AddComponent<Scripted>();
    // A target taken from a graph value is shown by its name with a dollar sign.
    EXPECT_EQ(graph.Tasks.front()->Info(), "Call Bump on $other");
    graph.SetValue("other", ScriptValue(static_cast<Object*>(other)));  // a component stands for its node
    graph.Play();
    EXPECT_EQ(other->bumps, 1);
    EXPECT_EQ(agent.bumps, 0);
    // The value is an object, so asking for the plain value of that name gives null although the
    // call has just used it.
    EXPECT_TRUE(graph.GetVariable("other").IsNull());  // no plain value under the name

    bool result = true;
    graph.OnFinished.Add(&graph, [&](bool ok) { result = ok; });
    // The graph value is left as it was set. It now stands for a node that is gone, and the step
    // must fail instead of falling back to the agent that owns the graph.
    otherNode.Destroy();
    frames.Frames(1);
    graph.Play();
    EXPECT_FALSE(result);
    EXPECT_EQ(agent.bumps, 0);  // not the agent in its place
}

TEST(ScriptInputContentTest, ABindingNamesOneSourceAndOnlyTheKeysItKnows) {
    struct Case {
        const char* json;
        const char* error;  // empty: reads
    };
    // A literal beside a source is accepted, as in the second case, while two sources at once are
    // not. The last case is no binding but a plain literal of the wrong type for an int32_t input.
    const Case cases[] = {
        {R"({"Variable": "n"})", ""},
        {R"({"Node": "get", "Port": "First", "Value": 3})", ""},
        {R"({"Node": "get"})", "names no \"Port\""},
        {R"({"Variable": "n", "Node": "get", "Port": "First"})", "a variable and a node"},
        {R"({"Variable": "n", "Default": 3})", "unknown key \"Default\""},
        {R"({"Variable": ""})", "names nothing"},
        {R"("seven")", "expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new input and a new context for each case, so that neither values nor errors carry
        // over.
        ScriptInput<int32_t> input;
        LoadContext context("test");
        Codec<ScriptInput<int32_t>>::Read(input, *JsonValue::Parse(c.json), context);
        // Only the first error is compared, so the expected one has to be reported before any
        // other.
        const std::string errors = context.Errors().empty() ? "" : context.Errors().front();
        // Tests the first character: an empty text means that the JSON must read without errors.
        if (*c.error)
            EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        else
            EXPECT_TRUE(errors.empty()) << errors;
    }
}
