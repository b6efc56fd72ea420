#pragma once
// Visual scripts: graphs of steps written in content and run on the object that holds them. A step is an action
// task: it starts, may keep running over frames (updated once a frame, as a latent step does) and ends with
// success or failure. Steps read and write the graph's named values, and may call any described operation of a
// component by name.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class ScriptGraph;

enum class TaskStatus { Running, Success, Failure };

/// One step of a graph. `Execute` starts it; while it answers Running, `Update` is called once a frame until it
/// answers otherwise. `Break` is called when the graph stops it before it ended.
class ScriptTask : public Object {
    DESCRIBED(ScriptTask, Object)

public:
    virtual TaskStatus Execute(ScriptGraph& graph) = 0;
    virtual TaskStatus Update(ScriptGraph& /*graph*/) { return TaskStatus::Success; }
    virtual void Break(ScriptGraph& /*graph*/) {}
    /// What the step does, in a line for people reading a graph or its log.
    virtual std::string Info() const;
};

using ScriptTaskList = std::vector<std::shared_ptr<ScriptTask>>;

/// The steps of a list in order, each started as soon as the one before succeeded, within the same frame; the
/// first failure ends the list.
class ScriptTaskRunner {
public:
    TaskStatus Start(ScriptGraph& graph, const ScriptTaskList& tasks);
    TaskStatus Update(ScriptGraph& graph, const ScriptTaskList& tasks);
    void Break(ScriptGraph& graph, const ScriptTaskList& tasks);
    /// The step running or last run.
    const ScriptTask* Current(const ScriptTaskList& tasks) const;

private:
    TaskStatus Advance(ScriptGraph& graph, const ScriptTaskList& tasks, bool resume);

    size_t index = 0;
    bool running = false;
};

/// A graph of steps on its object, the agent that the steps act on. It runs its `Tasks` in order when it starts
/// (or when `Play` is called), again and again with `Loop`. A step that fails, or throws, is logged and ends the
/// graph; the frame goes on.
class ScriptGraph : public Component {
    DESCRIBED(ScriptGraph, Component)

public:
    void Play();
    void Stop();
    bool IsRunning() const { return running; }
    /// The object the steps act on: `Agent` when given, else the graph's own object.
    Node& AgentNode() const;
    template <typename T>
    T* AgentComponent() const {
        Node& node = AgentNode();
        if (T* own = node.GetComponent<T>()) return own;
        return node.GetComponentInChildren<T>();
    }

    /// A named value of the graph, null when unset; a value of the agent's own `ScriptVariables` comes after the
    /// graph's.
    JsonValue GetVariable(const std::string& name) const;
    /// The graph's own generator, seeded by where the graph sits, so that what a script draws leaves the game's
    /// shared draws alone.
    Random& Rand();
    void SetVariable(const std::string& name, JsonValue value);

    ScriptTaskList Tasks;
    JsonValue Variables;
    Ref<Node> Agent;
    bool PlayOnStart = true;
    bool Loop = false;
    /// Raised when a run ends by itself: true when every step succeeded.
    Event<bool> OnFinished;

protected:
    void OnStart() override;
    void OnDisable() override;
    void Update() override;

private:
    void Begin();
    void Finish(TaskStatus status);
    void Fail(const std::string& why);

    ScriptTaskRunner runner;
    Random random;
    bool seeded = false;
    bool running = false;
    /// A looping graph starts its next run at the next frame.
    bool again = false;
    uint64_t lastFrame = 0;
};

/// Named values kept on an object, shared by every graph that acts on it.
class ScriptVariables : public Component {
    DESCRIBED(ScriptVariables, Component)

public:
    JsonValue Values;
};

/// Runs its own steps in order; with `Repeat` above 1 the list runs that many times, with 0 or less for ever.
class ScriptSequence : public ScriptTask {
    DESCRIBED(ScriptSequence, ScriptTask)

public:
    TaskStatus Execute(ScriptGraph& graph) override;
    TaskStatus Update(ScriptGraph& graph) override;
    void Break(ScriptGraph& graph) override;
    std::string Info() const override;

    ScriptTaskList Tasks;
    int Repeat = 1;

private:
    TaskStatus Next(TaskStatus status);

    ScriptTaskRunner runner;
    int done = 0;
    bool pending = false;
};

/// Waits game seconds: `Seconds`, plus up to `Spread` more drawn at random.
class ScriptWait : public ScriptTask {
    DESCRIBED(ScriptWait, ScriptTask)

public:
    TaskStatus Execute(ScriptGraph& graph) override;
    TaskStatus Update(ScriptGraph& graph) override;
    std::string Info() const override;

    float Seconds = 1;
    float Spread = 0;

private:
    float left = 0;
};

/// Calls a described operation by name on a component of `Target` (the agent when empty), of the class
/// `Component` when given; `Argument` is its argument, or the graph's value named by `Variable`. Fails when no
/// component has the operation.
class ScriptCall : public ScriptTask {
    DESCRIBED(ScriptCall, ScriptTask)

public:
    TaskStatus Execute(ScriptGraph& graph) override;
    std::string Info() const override;

    Ref<Node> Target;
    std::string Component;
    std::string Method;
    JsonValue Argument;
    std::string Variable;
};

/// Sets a named value of the graph.
class ScriptSetVariable : public ScriptTask {
    DESCRIBED(ScriptSetVariable, ScriptTask)

public:
    TaskStatus Execute(ScriptGraph& graph) override;
    std::string Info() const override;

    std::string Name;
    JsonValue Value;
};

/// Succeeds while the graph's value named `Name` equals `Value` and fails otherwise, ending a sequence early.
class ScriptCheckVariable : public ScriptTask {
    DESCRIBED(ScriptCheckVariable, ScriptTask)

public:
    TaskStatus Execute(ScriptGraph& graph) override;
    std::string Info() const override;

    std::string Name;
    JsonValue Value;
};

}  // namespace Engine
