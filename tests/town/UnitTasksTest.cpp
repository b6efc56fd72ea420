// The visual-script steps that direct a unit, run by a graph on the unit's object frame by frame.
#include <memory>

#include "CameraFixture.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/physics/Colliders.h"
#include "engine/script/ScriptGraph.h"
#include "town/units/Unit.h"
#include "town/units/UnitAppearance2D.h"
#include "town/units/UnitTasks.h"

namespace TownTesting {
namespace {

using Dravik::Unit;
using Engine::ScriptGraph;
using Engine::ScriptValue;
using Engine::Vec3;

// Puts one script step into a graph on a unit's own node, plays it and reports how it ended. The
// usual order is MakeUnit, then any placing of the unit, then FramesToEnd, then a look at the
// result. The result belongs to the fixture, so it tells of the graph that finished last among
// those MakeUnit built.
class UnitTasksTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        Build();
        twoSeconds.length = 2;
        twoSeconds.wrap = Engine::WrapMode::Loop;
        controller.states.push_back({"Idle"});
        controller.states.push_back({"Hello"});  // no clip: a state with no length, over as soon as it starts
        controller.states.push_back({"Bow", Engine::Ref<Engine::Clip>(&twoSeconds)});
    }
    /// A unit, with a controller when asked, and a graph of one step on its object that has not started.
    Unit& MakeUnit(std::shared_ptr<Engine::ScriptTask> step, bool withController = false, bool enabled = true) {
        Engine::Node* node = scene->CreateRoot("Unit");
        // Inactive until the graph has its settings and its step, so that nothing wakes half set
        // up.
        node->SetActive(false);
        if (withController) node->AddComponent<Engine::Animator>()->controller = Engine::Ref(&controller);
        Unit* unit = node->AddComponent<Unit>();
        unit->SetEnabled(enabled);
        ScriptGraph* graph = node->AddComponent<ScriptGraph>();
        // With this off the graph waits for Play, which leaves a test time to move the unit or
        // start a walk first.
        graph->PlayOnStart = false;
        graph->Tasks = {std::move(step)};
        graph->OnFinished.Add(graph, [this](bool ok) { result = ok; });
        node->SetActive(true);
        return *unit;
    }
    // Needs a unit from MakeUnit, since the graph component is dereferenced without a check.
    static ScriptGraph& Graph(Unit& unit) { return *unit.GetNode().GetComponent<ScriptGraph>(); }
    /// Plays the unit's graph and counts the frames until it ends, up to the limit.
    int FramesToEnd(Unit& unit, int limit = 600) {
        // Clears the outcome of an earlier run, so that a true left from the last case cannot pass
        // for this one.
        result.reset();
        Graph(unit).Play();
        int count = 0;
        // A step that finishes inside Play gives 0 frames. One that never ends gives the limit,
        // which breaks the caller's bounds instead of hanging the test.
        while (Graph(unit).IsRunning() && count < limit) {
            Frames(1);
            ++count;
        }
        return count;
    }
    static std::shared_ptr<Dravik::TriggerState> Trigger(const char* state, float wait) {
        auto step = std::make_shared<Dravik::TriggerState>();
        step->AnimationName = std::string(state);
        step->WaitNormalized = wait;
        return step;
    }

    Engine::Clip twoSeconds;
    Engine::AnimatorController controller;
    std::optional<bool> result;
};

TEST_F(UnitTasksTest, TriggerStatePlaysTheStateAndWaitsForItsPoint_OrHalfASecondWhenThatNeverComes) {
    struct Case {
        const char* label;
        const char* state;
        float wait;
        bool withController;
        int minFrames, maxFrames;  // at 60 frames a second
    };
    // Half of the two-second Bow is one second, about 60 frames. In the last three rows the
    // awaited point never comes, so the step gives up after half a second, about 30 frames, and
    // still counts as a success.
    const Case cases[] = {
        {"no wait", "Bow", 0, true, 0, 0},
        {"half of a two-second state", "Bow", 0.5f, true, 55, 62},
        {"a state over at once", "Hello", 0.5f, true, 28, 33},
        {"a state that never starts", "Missing", 0.5f, true, 28, 33},
        {"no controller", "Bow", 0.5f, false, 28, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Unit& unit = MakeUnit(Trigger(c.state, c.wait), c.withController);
        const int frames = FramesToEnd(unit);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        // An empty optional is not equal to true, so this also fails when the graph never reported
        // an end.
        EXPECT_EQ(result, true);
        // A missing state can never become the current one, and without a controller there is no
        // animator to ask.
        if (c.withController && std::string(c.state) != "Missing") {
            EXPECT_EQ(unit.Appearance->Animator->CurrentState().name, c.state);
        }
    }
}

TEST_F(UnitTasksTest, TheWalkingStepsEndAsTheirWalksDo_AndFailWithoutAUnitThatCanWalk) {
    auto move = std::make_shared<Dravik::UnitMove>();
    move->Position = Vec3(1, 0, 0);
    Unit& walker = MakeUnit(move);
    // The bound is well below the 60 frames of the full metre, because a walk may end up to
    // MoveStopThreshold short of its point.
    EXPECT_GT(FramesToEnd(walker), 30);  // a metre at a metre a second
    EXPECT_EQ(result, true);
    EXPECT_NEAR(walker.GetNode().WorldPosition().x, 1, Unit::MoveStopThreshold);

    // Reuses the step that the first unit has finished with. On a disabled unit it fails within
    // Play itself, so not one frame passes.
    Unit& disabled = MakeUnit(move, false, false);
    EXPECT_EQ(FramesToEnd(disabled), 0);
    EXPECT_EQ(result, false);

    auto around = std::make_shared<Dravik::UnitMoveAround>();
    Unit& wanderer = MakeUnit(around);
    EXPECT_EQ(FramesToEnd(wanderer), 0);
    EXPECT_EQ(result, true);
    EXPECT_TRUE(wanderer.IsMoveRoutineActive());  // it wanders on its own

    Unit& stopped = MakeUnit(std::make_shared<Dravik::UnitStop>());
    // Started by hand before the graph plays, so that the stop step has a walk to end.
    stopped.Move(Vec3(5, 0, 0));
    EXPECT_EQ(FramesToEnd(stopped), 0);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(stopped.IsMoveRoutineActive());

    Unit& turner = MakeUnit(std::make_shared<Dravik::UnitTurn>());  // nothing to turn to
    EXPECT_EQ(FramesToEnd(turner), 0);
    EXPECT_EQ(result, false);
}

TEST_F(UnitTasksTest, ApproachWalksToTheSpotBesideTheTarget_OrOnlyTurnsWhenAlreadyNearIt) {
    Engine::Node* target = scene->CreateRoot("Well");
    target->SetWorldPosition(Vec3(5, 0, 0));
    // The well stands at x 5 and the distance is 2. The fixed way in gives x 5 - 2 = 3 even for a
    // unit coming from z 4, while the front lies along the target's z axis, at (5, 0, 2). The last
    // unit starts 0.5 from (3, 0, 0), which is near enough, so its expected spot is where it
    // already stands.
    const struct {
        const char* label;
        Dravik::Approach::Types type;
        Vec3 from, spot;
        bool walks;
    } cases[] = {
        {"a fixed way in", Dravik::Approach::Types::Fixed, Vec3(0, 0, 4), Vec3(3, 0, 0), true},
        {"the target's front", Dravik::Approach::Types::BasedOnTarget, Vec3(0, 0, 0), Vec3(5, 0, 2), true},
        {"already there", Dravik::Approach::Types::Fixed, Vec3(3.4f, 0, 0.3f), Vec3(3.4f, 0, 0.3f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto step = std::make_shared<Dravik::Approach>();
        step->Target = Engine::Ref<Engine::Node>(target);
        step->Distance = 2;
        step->ApproachType = c.type;
        Unit& unit = MakeUnit(step);
        // MakeUnit leaves the unit at the origin, so it is placed here, before the graph plays and
        // the step looks at where the unit is.
        unit.GetNode().SetWorldPosition(c.from);
        const int frames = FramesToEnd(unit);
        EXPECT_EQ(result, true);
        // A unit that only turns finishes inside Play, so zero frames means that it did not walk.
        EXPECT_EQ(frames > 0, c.walks);
        EXPECT_LT(glm::distance(unit.GetNode().WorldPosition(), c.spot), Unit::MoveStopThreshold + 0.01f);
    }
}

TEST_F(UnitTasksTest, ApproachMakesTheTargetsColliderATriggerWhileTheUnitWalks_AndOnlyThatOneBackAfterwards) {
    struct Case {
        const char* label;
        bool wasTrigger;
        bool interrupted;
    };
    const Case cases[] = {
        {"a solid collider, walked up to", false, false},
        {"a solid collider, walk interrupted", false, true},
        {"a trigger already", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::Node* target = scene->CreateRoot("Bakery");
        target->SetWorldPosition(Vec3(4, 0, 0));
        auto* collider = target->AddComponent<Engine::BoxCollider>();
        collider->isTrigger = c.wasTrigger;
        auto step = std::make_shared<Dravik::Approach>();
        step->Target = Engine::Ref<Engine::Node>(target);
        step->ApproachType = Dravik::Approach::Types::Fixed;
        Unit& unit = MakeUnit(step);
        Graph(unit).Play();
        // Ten frames are a sixth of a second, far too short for the walk, so the step is caught
        // halfway. The trigger check below means something only while the graph still runs, hence
        // the assertion.
        Frames(10);
        ASSERT_TRUE(Graph(unit).IsRunning());
        EXPECT_TRUE(collider->isTrigger);
        if (c.interrupted) {
            // Stopping the graph in the middle of the walk has to give the collider back just as
            // arriving does.
            Graph(unit).Stop();
        } else {
            while (Graph(unit).IsRunning()) Frames(1);
            EXPECT_EQ(result, true);
        }
        // Compared with the value it began with, not with false: a collider that was a trigger
        // before the walk must still be one after it.
        EXPECT_EQ(collider->isTrigger, c.wasTrigger);
    }
}

/// Something shown on a node of the town that is not a component of it, as an entity is.
class Shown : public Engine::Object, public Dravik::IObjectGetter {
public:
    // Keeps a plain pointer and does not own the node, which has to outlive this object.
    explicit Shown(Engine::Node* node) : node(node) {}
    Engine::Node* GetObject() const override { return node; }
    Engine::Node* node;
};

TEST_F(UnitTasksTest, BoundInputsNameTheUnitAndTheTarget_AndTitlesShowWhatTheyAreBoundTo) {
    // A director graph on its own object sends another object's unit to what a graph value shows.
    Engine::Node* well = scene->CreateRoot("Well");
    well->SetWorldPosition(Vec3(0, 0, 3));
    Shown shown(well);
    auto turn = std::make_shared<Dravik::UnitTurn>();
    turn->Target.Variable = "place";
    turn->AgentUnit.Variable = "walker";
    auto wave = std::make_shared<Dravik::TriggerState>();
    wave->AnimationName.Variable = "greeting";
    wave->AgentUnit.Variable = "walker";
    // The walker's own graph is never played here. It gets a stop step only because MakeUnit wants
    // one.
    Unit& walker = MakeUnit(std::make_shared<Dravik::UnitStop>(), true);
    Engine::Node* director = scene->CreateRoot("Director");
    auto* graph = director->AddComponent<ScriptGraph>();
    graph->PlayOnStart = false;
    graph->Tasks = {turn, wave};
    // The value holds the shown object, which is no node itself; the node to turn to is reached
    // through GetObject.
    graph->SetValue("place", ScriptValue(static_cast<Engine::Object*>(&shown)));
    graph->SetValue("walker", ScriptValue(static_cast<Engine::Object*>(&walker.GetNode())));
    graph->SetVariable("greeting", "Bow");
    graph->Play();
    for (int i = 0; i < 120 && graph->IsRunning(); ++i) Frames(1);
    EXPECT_FALSE(graph->IsRunning());
    // The director has no unit and the state name comes from a variable, so Bow on the walker
    // shows that both bindings were resolved and that the second step ran after the turn.
    EXPECT_EQ(walker.Appearance->Animator->CurrentState().name, "Bow");

    auto around = std::make_shared<Dravik::UnitMoveAround>();
    around->Centre = Vec3(1, 0, 2);
    around->Size = Engine::Vec2(3, 4);
    auto bound = std::make_shared<Dravik::UnitMoveAround>();
    bound->Size.Variable = "area";
    // A plain input is shown by its value and a bound one by a dollar sign and its variable's
    // name. The second row also shows the centre left at its default of zero.
    const struct {
        std::shared_ptr<Engine::ScriptTask> step;
        const char* title;
    } titles[] = {
        {around, "Move Around (1, 0, 2) [3x4]"},
        {bound, "Move Around (0, 0, 0) [$area]"},
        {wave, "TriggerState $greeting"},
        {Trigger("Hello", 0), "TriggerState Hello"},
        {turn, "Unit TurnTo $place"},
    };
    for (const auto& t : titles) EXPECT_EQ(t.step->Info(), t.title);
}

}  // namespace
}  // namespace TownTesting
