#pragma once
// Visual scripts: graphs of steps written in content and run on the object that holds them. A step is an action
// task: it starts, may keep running over frames (updated once a frame, as a latent step does) and ends with
// success or failure. Steps read and write the graph's named values, take inputs from value nodes of the graph,
// and may call any described operation of a component by name.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class ScriptGraph;

enum class TaskStatus { Running, Success, Failure };

/// A value handed from one node of a graph to another: plain data, one object, or a list of objects. An object
/// is held weakly, so a value whose object was destroyed reads as none.
class ScriptValue {
public:
    ScriptValue() = default;
    ScriptValue(JsonValue json) : json(std::move(json)) {}
    ScriptValue(Object* object) : object(object), isObject(true) {}
    static ScriptValue List(const std::vector<Object*>& objects);

    bool IsNull() const { return !isObject && !isList && json.IsNull(); }
    bool IsList() const { return isList; }
    /// The plain data; null for an object or a list.
    const JsonValue& Json() const { return json; }
    /// The object; for a list, its first living entry.
    Object* AsObject() const;
    template <typename T>
    T* As() const {
        return dynamic_cast<T*>(AsObject());
    }
    /// The living objects: of a list, or the one object.
    std::vector<Object*> Objects() const;
    /// The scene object that the value stands for: a node itself, the node of a component, or what
    /// `NodeOfObject` finds for another object (a later layer fills it, for objects that show on a node).
    Node* AsNode() const;
    static inline Node* (*NodeOfObject)(Object& object) = nullptr;
    /// The value for a log line or a node's title.
    std::string Text() const;

private:
    JsonValue json;
    Ref<Object> object;
    std::vector<Ref<Object>> list;
    bool isObject = false;
    bool isList = false;
};

/// A node of a graph that is not a step: it hands out values on named output ports, computed when an input
/// connected to it is read. Its `Name` is how inputs name it.
class ScriptValueNode : public Object {
    DESCRIBED(ScriptValueNode, Object)

public:
    /// The value of an output port; throws std::runtime_error for a port the node lacks.
    virtual ScriptValue Output(ScriptGraph& graph, const std::string& port) = 0;
    /// The node's title, for people reading a graph.
    virtual std::string Info() const;
    /// Where a browser of nodes lists the node's class; empty for none in particular.
    virtual std::string Category() const { return {}; }

    std::string Name;
};

/// Where a step's input comes from when it is not the literal written beside it: a named value of the graph
/// (`Variable`), or an output port of one of the graph's value nodes (`NodeName` and `Port`).
struct ScriptPort {
    std::string Variable;
    std::string NodeName;
    std::string Port;

    bool IsBound() const { return !Variable.empty() || !NodeName.empty(); }
    bool IsConnected() const { return !NodeName.empty(); }
    /// The bound value; none when unbound. Throws std::runtime_error when it names a node the graph lacks.
    ScriptValue Read(ScriptGraph& graph) const;
    /// The binding for a title: "$name" or "node.port".
    std::string Text() const;
};

namespace detail {
bool ScriptValueToJsonKind(const JsonValue& json, bool& out);
bool ScriptValueToJsonKind(const JsonValue& json, double& out);
bool ScriptValueToJsonKind(const JsonValue& json, std::string& out);
bool ScriptValueToJsonKind(const JsonValue& json, Vec2& out);
bool ScriptValueToJsonKind(const JsonValue& json, Vec3& out);
bool ScriptValueToJsonKind(const JsonValue& json, std::vector<int32_t>& out);
std::string ScriptLiteralText(const JsonValue& json);
std::string ScriptLiteralText(const Object* object);
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
}  // namespace detail

/// An input of a step: the literal `Value`, unless a binding names a graph value or a value node's port. A bound
/// value that is absent or of another kind leaves the literal in force. Content writes the literal as it stands,
/// or {"Variable": "name"}, or {"Node": "name", "Port": "First"} (with "Value" for the literal beside them).
template <typename T>
class ScriptInput : public ScriptPort {
public:
    ScriptInput() = default;
    ScriptInput(T value) : Value(std::move(value)) {}

    T Get(ScriptGraph& graph) const {
        if (!IsBound()) return Value;
        return Convert(Read(graph));
    }
    /// The literal's text, or the binding's.
    std::string Text() const {
        if (IsBound()) return ScriptPort::Text();
        if constexpr (detail::IsRef<T>::value)
            return detail::ScriptLiteralText(static_cast<const Object*>(Value.Get()));
        else if constexpr (std::is_same_v<T, JsonValue>)
            return detail::ScriptLiteralText(Value);
        else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
            return detail::ScriptLiteralText(JsonValue(static_cast<double>(Value)));
        else if constexpr (std::is_same_v<T, Vec2>)
            return detail::ScriptLiteralText(JsonValue(JsonArray{Value.x, Value.y}));
        else if constexpr (std::is_same_v<T, Vec3>)
            return detail::ScriptLiteralText(JsonValue(JsonArray{Value.x, Value.y, Value.z}));
        else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
            JsonArray items;
            for (int32_t item : Value) items.Add(item);
            return detail::ScriptLiteralText(JsonValue(std::move(items)));
        } else
            return detail::ScriptLiteralText(JsonValue(Value));
    }

    T Value{};

private:
    T Convert(const ScriptValue& value) const {
        if constexpr (detail::IsRef<T>::value) {
            using Target = typename detail::IsRef<T>::Target;
            if (auto* direct = value.As<Target>()) return T(direct);
            if constexpr (std::is_same_v<Target, Node>) {
                if (Node* node = value.AsNode()) return T(node);
            } else if constexpr (std::is_base_of_v<Component, Target>) {
                if (Node* node = value.AsNode()) {
                    if (Target* own = node->GetComponent<Target>()) return T(own);
                    return T(node->GetComponentInChildren<Target>());
                }
            }
            return value.IsNull() ? Value : T();
        } else if constexpr (std::is_same_v<T, JsonValue>) {
            return value.Json().IsNull() ? Value : value.Json();
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> ||
                             std::is_same_v<T, Vec3> || std::is_same_v<T, std::vector<int32_t>>) {
            T out{};
            return detail::ScriptValueToJsonKind(value.Json(), out) ? out : Value;
        } else {
            static_assert(std::is_arithmetic_v<T>, "a script input holds data or a reference");
            double out = 0;
            return detail::ScriptValueToJsonKind(value.Json(), out) ? static_cast<T>(out) : Value;
        }
    }
};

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
    /// Where a browser of nodes lists the step's class; empty for none in particular.
    virtual std::string Category() const { return {}; }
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
/// (or when `Play` is called), again and again with `Loop`; with `PlayOnStart` it starts afresh, at the next
/// frame, each time its object is shown again after being hidden (which stops it). A step that fails, or throws,
/// is logged and ends the graph; the frame goes on.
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
    /// graph's. An object held under the name reads as null here (`GetValue` gives it).
    JsonValue GetVariable(const std::string& name) const;
    /// A named value of any kind: an object or list that a step set, else the plain value.
    ScriptValue GetValue(const std::string& name) const;
    /// Sets a named value of any kind; plain data goes to `Variables`.
    void SetValue(const std::string& name, ScriptValue value);
    /// The value node of that name; none when the graph has none.
    ScriptValueNode* FindNode(const std::string& name) const;
    /// The graph's own generator, seeded by where the graph sits, so that what a script draws leaves the game's
    /// shared draws alone.
    Random& Rand();
    void SetVariable(const std::string& name, JsonValue value);

    ScriptTaskList Tasks;
    /// The value nodes that inputs of the steps connect to, by name.
    std::vector<std::shared_ptr<ScriptValueNode>> Nodes;
    JsonValue Variables;
    Ref<Node> Agent;
    bool PlayOnStart = true;
    bool Loop = false;
    /// Raised when a run ends by itself: true when every step succeeded.
    Event<bool> OnFinished;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Begin();
    void Finish(TaskStatus status);
    void Fail(const std::string& why);

    ScriptTaskRunner runner;
    bool started = false;
    std::unordered_map<std::string, ScriptValue> objectValues;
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

/// Calls a described operation by name on a component of `Target` (the agent when unset), of the class
/// `Component` when given; `Argument` is its argument, or the graph's value named by `Variable`. Both are inputs.
/// Fails when no component has the operation, or when a bound target gives no object.
class ScriptCall : public ScriptTask {
    DESCRIBED(ScriptCall, ScriptTask)

public:
    TaskStatus Execute(ScriptGraph& graph) override;
    std::string Info() const override;

    ScriptInput<Ref<Node>> Target;
    std::string Component;
    std::string Method;
    ScriptInput<JsonValue> Argument;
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
