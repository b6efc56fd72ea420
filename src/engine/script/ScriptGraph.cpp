/*
 * Runs a graph's list of steps across frames. ScriptTaskRunner executes steps in turn until one
 * reports Running, and ScriptGraph calls it again on later frames until the list succeeds, fails
 * or throws, then raises OnFinished. ScriptSequence holds a runner of its own, so lists can nest.
 * Steps share data through the graph: plain values in a JSON object, objects and lists in a
 * separate map, with the agent's ScriptVariables as a fallback. A ScriptPort binds a field to a
 * variable or to an output of a value node.
 */
#include "engine/script/ScriptGraph.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Hash.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Routine.h"
#include "engine/Time.h"
#include "engine/scene/Calls.h"
#include "engine/script/ScriptInputCodec.h"

namespace Engine {

DESCRIBE(ScriptTask)
DESCRIBE(ScriptValueNode)
DESCRIBE(ScriptGraph)
DESCRIBE(ScriptVariables)
DESCRIBE(ScriptSequence)
DESCRIBE(ScriptWait)
DESCRIBE(ScriptCall)
DESCRIBE(ScriptSetVariable)
DESCRIBE(ScriptCheckVariable)

namespace {

// Strings come out bare, without JSON quotes; other kinds are written as JSON.
std::string JsonText(const JsonValue& value) {
    if (value.IsString()) return value.AsString();
    std::string out;
    WriteJson(value, out);
    return out;
}

}  // namespace

void ScriptTask::Describe(Type<ScriptTask>&) {}

std::string ScriptTask::Info() const { return GetType().Name(); }

// ---------------------------------------------------------------------------------------------------- the values

ScriptValue ScriptValue::List(const std::vector<Object*>& objects) {
    ScriptValue value;
    // Set even for an empty input, so the value still counts as a list with no entries.
    value.isList = true;
    value.list.reserve(objects.size());
    for (Object* object : objects) value.list.emplace_back(object);
    return value;
}

// For a list this is the first entry still alive: with the first of three destroyed, the second is
// given. A single object that has been destroyed gives nullptr.
Object* ScriptValue::AsObject() const {
    if (isObject) return object.Get();
    for (const Ref<Object>& entry : list)
        if (entry) return entry.Get();
    return nullptr;
}

// Destroyed objects are left out, so the result can be shorter than the stored list and holds no
// null.
std::vector<Object*> ScriptValue::Objects() const {
    std::vector<Object*> out;
    if (isObject && object) out.push_back(object.Get());
    for (const Ref<Object>& entry : list)
        if (entry) out.push_back(entry.Get());
    return out;
}

// Tries the object as a node, then as a component, whose node is taken. Other kinds of object go
// to the NodeOfObject hook, which may be unset; then there is no node.
Node* ScriptValue::AsNode() const {
    Object* found = AsObject();
    if (auto* node = dynamic_cast<Node*>(found)) return node;
    if (auto* component = dynamic_cast<Component*>(found)) return &component->GetNode();
    return found && NodeOfObject ? NodeOfObject(*found) : nullptr;
}

std::string ScriptValue::Text() const {
    if (isList) return fmt::format("[{} objects]", Objects().size());
    if (isObject) return detail::ScriptLiteralText(object.Get());
    return detail::ScriptLiteralText(json);
}

void ScriptValueNode::Describe(Type<ScriptValueNode>& type) { type.Field("Name", &ScriptValueNode::Name).Required(); }

std::string ScriptValueNode::Info() const { return GetType().Name(); }

// A node binding wins over a variable. A missing node throws, which ends the graph through the
// Guard around the runner, while an unknown variable or an unbound port only gives an empty value.
ScriptValue ScriptPort::Read(ScriptGraph& graph) const {
    if (!NodeName.empty()) {
        ScriptValueNode* node = graph.FindNode(NodeName);
        if (!node) throw std::runtime_error(fmt::format("no value node named \"{}\"", NodeName));
        return node->Output(graph, Port);
    }
    if (!Variable.empty()) return graph.GetValue(Variable);
    return {};
}

std::string ScriptPort::Text() const {
    if (!NodeName.empty()) return Port.empty() ? NodeName : NodeName + "." + Port;
    return Variable.empty() ? std::string() : "$" + Variable;
}

namespace detail {

// These overloads report a mismatch by returning false and leave the choice of what to do to the
// caller. Only a real JSON bool passes here: neither 1 nor "true" is converted.
bool ScriptValueToJsonKind(const JsonValue& json, bool& out) {
    if (const bool* flag = json.TryBool()) {
        out = *flag;
        return true;
    }
    return false;
}

bool ScriptValueToJsonKind(const JsonValue& json, double& out) {
    if (!json.IsNumber()) return false;
    out = json.AsNumber();
    return true;
}

// More lenient than the other kinds: numbers and bools are taken as their text, so true becomes
// "true". Null, objects and arrays are refused.
bool ScriptValueToJsonKind(const JsonValue& json, std::string& out) {
    if (json.IsNull() || json.IsObject() || json.IsArray()) return false;
    out = JsonText(json);
    return true;
}

namespace {

// The array must have exactly the asked length. Items are written as they are checked, so [1, "a",
// 3] returns false with the first number already stored; callers must not use the output after a
// false.
bool NumbersOf(const JsonValue& json, float* out, size_t count) {
    const JsonArray* array = json.TryArray();
    if (!array || array->Count() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!(*array)[i].IsNumber()) return false;
        out[i] = static_cast<float>((*array)[i].AsNumber());
    }
    return true;
}

}  // namespace

// Passing the address of x as an array relies on the floats of the vector lying one after another
// in memory.
bool ScriptValueToJsonKind(const JsonValue& json, Vec2& out) { return NumbersOf(json, &out.x, 2); }

bool ScriptValueToJsonKind(const JsonValue& json, Vec3& out) { return NumbersOf(json, &out.x, 3); }

// The cast cuts fractions off, so 2.9 becomes 2. If an item is not a number, the output keeps
// those read before it; if the value is no array, the output is untouched.
bool ScriptValueToJsonKind(const JsonValue& json, std::vector<int32_t>& out) {
    const JsonArray* array = json.TryArray();
    if (!array) return false;
    out.clear();
    for (const JsonValue& item : *array) {
        if (!item.IsNumber()) return false;
        out.push_back(static_cast<int32_t>(item.AsNumber()));
    }
    return true;
}

std::string ScriptLiteralText(const JsonValue& json) { return JsonText(json); }

// A component is shown by the name of its node, not by its own type.
std::string ScriptLiteralText(const Object* object) {
    if (!object) return "null";
    if (const auto* node = dynamic_cast<const Node*>(object)) return node->Name();
    if (const auto* component = dynamic_cast<const Component*>(object)) return component->GetNode().Name();
    return object->GetType().Name();
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------------- the runner

TaskStatus ScriptTaskRunner::Start(ScriptGraph& graph, const ScriptTaskList& tasks) {
    index = 0;
    running = false;
    return Advance(graph, tasks, false);
}

TaskStatus ScriptTaskRunner::Update(ScriptGraph& graph, const ScriptTaskList& tasks) {
    // The flag decides whether the current step is continued with Update or begun with Execute.
    return Advance(graph, tasks, running);
}

// Runs as many steps as finish within this call. With A instant, B waiting and C instant, the
// first call executes A and B and returns Running at index 1; when B later succeeds in its Update,
// C is executed in that same call. An empty slot counts as a success. On failure the index stays
// on the failing step, which is how Current can name it afterwards.
TaskStatus ScriptTaskRunner::Advance(ScriptGraph& graph, const ScriptTaskList& tasks, bool resume) {
    while (index < tasks.size()) {
        ScriptTask* task = tasks[index].get();
        TaskStatus status = TaskStatus::Success;
        if (task) status = resume ? task->Update(graph) : task->Execute(graph);
        // Only the step that was under way is resumed; those after it have to be executed from
        // their beginning.
        resume = false;
        running = status == TaskStatus::Running;
        if (running) return status;
        if (status == TaskStatus::Failure) return status;
        ++index;
    }
    return TaskStatus::Success;
}

// Only a step left Running is told to break off. The index is not reset here, since Start does
// that.
void ScriptTaskRunner::Break(ScriptGraph& graph, const ScriptTaskList& tasks) {
    if (running && index < tasks.size() && tasks[index]) tasks[index]->Break(graph);
    running = false;
}

// Gives nullptr once the list has run to its end, when the index equals its size, and for an empty
// slot.
const ScriptTask* ScriptTaskRunner::Current(const ScriptTaskList& tasks) const {
    return index < tasks.size() ? tasks[index].get() : nullptr;
}

// ----------------------------------------------------------------------------------------------------- the graph

void ScriptGraph::Describe(Type<ScriptGraph>& type) {
    type.Field("Tasks", &ScriptGraph::Tasks);
    type.Field("Nodes", &ScriptGraph::Nodes);
    type.Field("Variables", &ScriptGraph::Variables);
    type.Field("Agent", &ScriptGraph::Agent);
    type.Field("PlayOnStart", &ScriptGraph::PlayOnStart);
    type.Field("Loop", &ScriptGraph::Loop);
    type.Method("Play", &ScriptGraph::Play);
    type.Method("Stop", &ScriptGraph::Stop);
}

void ScriptVariables::Describe(Type<ScriptVariables>& type) { type.Field("Values", &ScriptVariables::Values); }

Node& ScriptGraph::AgentNode() const { return Agent ? *Agent : GetNode(); }

// The graph's own variables hide those of the same name in the ScriptVariables on the agent's
// node. A name found in neither gives a null value, not an error.
JsonValue ScriptGraph::GetVariable(const std::string& name) const {
    if (const JsonObject* own = Variables.TryObject())
        if (const JsonValue* found = own->Find(name)) return *found;
    if (const auto* shared = AgentNode().GetComponent<ScriptVariables>())
        if (const JsonObject* values = shared->Values.TryObject())
            if (const JsonValue* found = values->Find(name)) return *found;
    return {};
}

// Objects and lists are looked up first, as they are kept apart from the JSON variables.
ScriptValue ScriptGraph::GetValue(const std::string& name) const {
    if (auto found = objectValues.find(name); found != objectValues.end()) return found->second;
    return GetVariable(name);
}

// Leaves a name in at most one of the graph's two stores. Setting an empty value removes it from
// both, after which a variable of that name on the agent shows through again.
void ScriptGraph::SetValue(const std::string& name, ScriptValue value) {
    if (value.IsList() || value.Json().IsNull()) {
        // An object, a list, or none: none clears a plain value of the name as well.
        if (JsonObject* own = Variables.TryObject()) own->Remove(name);
        if (value.IsNull())
            objectValues.erase(name);
        else
            objectValues[name] = std::move(value);
        return;
    }
    // GetValue asks the object map first, so an old object left there would hide the new plain
    // value.
    objectValues.erase(name);
    SetVariable(name, value.Json());
}

// If two value nodes share a name, the first in the list is found.
ScriptValueNode* ScriptGraph::FindNode(const std::string& name) const {
    for (const auto& node : Nodes)
        if (node && node->Name == name) return node.get();
    return nullptr;
}

// Seeded on first use from the node's path, so a graph at the same path draws the same sequence in
// each run, while other paths normally draw others. Later passes go on with the sequence and do
// not restart it.
Random& ScriptGraph::Rand() {
    if (!seeded) {
        seeded = true;
        random.Seed(Crc32(GetNode().Path()));
    }
    return random;
}

void ScriptGraph::SetVariable(const std::string& name, JsonValue value) {
    // Anything but an object, such as the null of a graph without variables, is replaced by an
    // empty object so that Set has somewhere to write.
    if (!Variables.IsObject()) Variables = JsonObject();
    Variables.AsObject().Set(name, std::move(value));
}

void ScriptGraph::OnStart() {
    // Lets OnEnable tell the first enabling, which this hook serves, from later ones.
    started = true;
    if (PlayOnStart) Play();
}

// The first showing is the start hook's; a later one begins from the update hook, as a loop's next pass does.
void ScriptGraph::OnEnable() {
    if (!started || !PlayOnStart) return;
    again = true;
    // Makes Update return for the rest of this frame, so the new run begins in the next one.
    lastFrame = RoutineScheduler::Main().Frame();
}

// Starts from the first step even if a run is under way, which is broken off first. An inactive
// graph ignores the call, as it would get no updates to carry on with.
void ScriptGraph::Play() {
    if (!IsActiveAndEnabled()) return;
    Stop();
    Begin();
}

void ScriptGraph::Begin() {
    running = true;
    again = false;
    // Recorded before the steps run, so a step that starts waiting now gets its first Update in
    // the next frame.
    lastFrame = RoutineScheduler::Main().Frame();
    // Guard returns false when a step throws; that is reported as "threw", apart from a step that
    // returned Failure.
    TaskStatus status = TaskStatus::Failure;
    if (!Guard("script " + GetNode().Path(), [&] { status = runner.Start(*this, Tasks); })) {
        Fail("threw");
        return;
    }
    if (status != TaskStatus::Running) Finish(status);
}

// Also cancels a restart that is waiting for the next frame. OnFinished is not raised, as the run
// neither succeeded nor failed.
void ScriptGraph::Stop() {
    again = false;
    if (!running) return;
    // Cleared before the break, so a step that stops the graph again from its Break returns at
    // once.
    running = false;
    Guard("script " + GetNode().Path(), [&] { runner.Break(*this, Tasks); });
}

void ScriptGraph::OnDisable() { Stop(); }

void ScriptGraph::Update() {
    // A run that began or ended in this frame (from the start hook) goes on at the next one.
    if (RoutineScheduler::Main().Frame() == lastFrame) return;
    if (again) {
        Begin();
        return;
    }
    if (!running) return;
    TaskStatus status = TaskStatus::Failure;
    if (!Guard("script " + GetNode().Path(), [&] { status = runner.Update(*this, Tasks); })) {
        Fail("threw");
        return;
    }
    if (status != TaskStatus::Running) Finish(status);
}

void ScriptGraph::Finish(TaskStatus status) {
    running = false;
    if (status == TaskStatus::Failure) {
        Fail("failed");
        return;
    }
    // Raised before the loop is decided: a listener may disable the node, and the test below then
    // sees that and no new pass is set up.
    OnFinished.Raise(true);
    // A loop starts again at the next frame, so that a pass whose steps all end at once never holds the frame.
    again = Loop && IsActiveAndEnabled();
    lastFrame = RoutineScheduler::Main().Frame();
}

// Leaves the restart flag alone, so a looping graph does not begin again after a failed pass. The
// runner's index still stands on the step at fault, which gives the warning its name.
void ScriptGraph::Fail(const std::string& why) {
    running = false;
    const ScriptTask* task = runner.Current(Tasks);
    std::string step = task ? task->Info() : "(none)";
    // The category names where a browser of nodes lists the step, which tells steps of the same title apart.
    if (task && !task->Category().empty()) step += " (" + task->Category() + ")";
    Log::Warning("script {}: the step {} {}; the graph ends", GetNode().Path(), step, why);
    OnFinished.Raise(false);
}

}  // namespace Engine

namespace Engine {

// ----------------------------------------------------------------------------------------------------- the steps

void ScriptSequence::Describe(Type<ScriptSequence>& type) {
    type.Field("Tasks", &ScriptSequence::Tasks);
    type.Field("Repeat", &ScriptSequence::Repeat);
}

TaskStatus ScriptSequence::Execute(ScriptGraph& graph) {
    done = 0;
    pending = false;
    return Next(runner.Start(graph, Tasks));
}

// While a new pass is pending the runner has finished its list, so it is started afresh; otherwise
// the step under way is continued.
TaskStatus ScriptSequence::Update(ScriptGraph& graph) {
    if (!pending) return Next(runner.Update(graph, Tasks));
    pending = false;
    return Next(runner.Start(graph, Tasks));
}

// With Repeat 3, the first two successes raise done to 1 and 2 and set up another pass, and the
// third brings it to 3 and returns Success. Zero or less repeats for ever, and done is then not
// counted at all. A failure ends the sequence whatever passes are left.
TaskStatus ScriptSequence::Next(TaskStatus status) {
    // The next pass starts at the next frame, so that a sequence repeated for ever never holds the frame.
    if (status == TaskStatus::Success && (Repeat <= 0 || ++done < Repeat)) {
        pending = true;
        // Running keeps the outer runner on this step, so it calls Update in a later frame.
        return TaskStatus::Running;
    }
    return status;
}

void ScriptSequence::Break(ScriptGraph& graph) { runner.Break(graph, Tasks); }

std::string ScriptSequence::Info() const {
    return Repeat == 1
               ? fmt::format("Sequence of {}", Tasks.size())
               : fmt::format("Sequence of {} x {}", Tasks.size(), Repeat <= 0 ? "ever" : std::to_string(Repeat));
}

void ScriptWait::Describe(Type<ScriptWait>& type) {
    type.Field("Seconds", &ScriptWait::Seconds);
    type.Field("Spread", &ScriptWait::Spread);
}

TaskStatus ScriptWait::Execute(ScriptGraph& graph) {
    // Spread only lengthens the wait: 2 seconds with a spread of 1 gives between 2 and 3. Nothing
    // is drawn from the random sequence when there is no spread.
    left = Seconds + (Spread > 0 ? graph.Rand().Range(0.0f, Spread) : 0.0f);
    // A wait of zero succeeds at once, and the next step runs in the same frame.
    return left > 0 ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus ScriptWait::Update(ScriptGraph& /*graph*/) {
    // The wait ends on the first frame that uses it up: 0.05 s left at 0.02 s a frame takes three
    // updates, and the overshoot is not passed on to the next step.
    left -= static_cast<float>(Time::Delta());
    return left > 0 ? TaskStatus::Running : TaskStatus::Success;
}

std::string ScriptWait::Info() const {
    return Spread > 0 ? fmt::format("Wait {}..{} s", Seconds, Seconds + Spread) : fmt::format("Wait {} s", Seconds);
}

void ScriptCall::Describe(Type<ScriptCall>& type) {
    type.Field("Target", &ScriptCall::Target);
    type.Field("Component", &ScriptCall::Component);
    type.Field("Method", &ScriptCall::Method).Required();
    type.Field("Argument", &ScriptCall::Argument);
    type.Field("Variable", &ScriptCall::Variable);
}

TaskStatus ScriptCall::Execute(ScriptGraph& graph) {
    // The agent is used only when no target was given at all. A target that is bound but yields
    // nothing fails the step instead of falling back to the agent.
    Node* target = Target.IsBound() || Target.Value ? Target.Get(graph).Get() : &graph.AgentNode();
    if (!target) return TaskStatus::Failure;
    // A named variable takes the place of Argument, which is then not read.
    const JsonValue argument = Variable.empty() ? Argument.Get(graph) : graph.GetVariable(Variable);
    // The type is qualified because the class has a field called Component that hides it.
    Engine::Component* owner = FindMethodOwner(*target, Component, Method);
    if (!owner) return TaskStatus::Failure;
    // What the operation throws ends the graph, as any step's failure does.
    LoadContext context(Info());
    InvokeMethod(*owner, Method, argument, context);
    // Errors gathered in the context during the call are logged one by one, and a single one is
    // enough to fail the step.
    for (const std::string& error : context.Errors()) Log::Error("{}: {}", Info(), error);
    return context.HasErrors() ? TaskStatus::Failure : TaskStatus::Success;
}

std::string ScriptCall::Info() const {
    const std::string on = Target.IsBound() || Target.Value ? " on " + Target.Text() : "";
    return fmt::format("Call {}{}{}{}", Component, Component.empty() ? "" : ".", Method, on);
}

void ScriptSetVariable::Describe(Type<ScriptSetVariable>& type) {
    type.Field("Name", &ScriptSetVariable::Name).Required();
    type.Field("Value", &ScriptSetVariable::Value);
}

TaskStatus ScriptSetVariable::Execute(ScriptGraph& graph) {
    // Writes to the graph's own variables, so a value of the same name on the agent is hidden, not
    // changed.
    graph.SetVariable(Name, Value);
    return TaskStatus::Success;
}

std::string ScriptSetVariable::Info() const { return fmt::format("Set {} = {}", Name, JsonText(Value)); }

void ScriptCheckVariable::Describe(Type<ScriptCheckVariable>& type) {
    type.Field("Name", &ScriptCheckVariable::Name).Required();
    type.Field("Value", &ScriptCheckVariable::Value);
}

TaskStatus ScriptCheckVariable::Execute(ScriptGraph& graph) {
    // A variable that is set nowhere reads as null, so a null Value passes when the name is unset.
    // A mismatch is a Failure, which ends the list that holds this step.
    return graph.GetVariable(Name) == Value ? TaskStatus::Success : TaskStatus::Failure;
}

std::string ScriptCheckVariable::Info() const { return fmt::format("If {} == {}", Name, JsonText(Value)); }

}  // namespace Engine

namespace Engine::detail {

// Returns false when the JSON is no binding, leaving the outputs untouched so the caller can take
// it as a plain value. A "Variable" or "Node" key makes it one: {"Variable": "speed", "Value": 2}
// binds to speed and hands out 2 as the literal, while {"Value": 2} alone is not a binding.
// Mistakes inside a binding go to the context, and the result is still true.
bool ReadScriptPort(ScriptPort& out, const JsonValue& json, const JsonValue*& literal, LoadContext& context) {
    const JsonObject* object = json.TryObject();
    if (!object || (!object->Find("Variable") && !object->Find("Node"))) return false;
    literal = nullptr;
    for (const auto& [key, value] : *object) {
        const std::string* text = value.TryString();
        if (key == "Value") {
            // Points into the JSON that was passed in, so it must not be used after that is gone.
            literal = &value;
        } else if (key != "Variable" && key != "Node" && key != "Port") {
            context.Error(fmt::format("unknown key \"{}\" of a binding (Variable, Node, Port, Value)", key));
        } else if (!text || text->empty()) {
            context.Error(fmt::format("\"{}\" of a binding names nothing", key));
        } else {
            (key == "Variable" ? out.Variable : key == "Node" ? out.NodeName : out.Port) = *text;
        }
    }
    if (!out.Variable.empty() && !out.NodeName.empty()) context.Error("a binding names a variable and a node");
    if (!out.NodeName.empty() && out.Port.empty()) context.Error("a binding to a node names no \"Port\"");
    return true;
}

// The counterpart of ReadScriptPort, with empty parts left out. The result reads back as a binding
// only if the port names a variable or a node.
JsonValue WriteScriptPort(const ScriptPort& port, JsonValue literal) {
    JsonObject out;
    if (!port.Variable.empty()) out.Set("Variable", port.Variable);
    if (!port.NodeName.empty()) out.Set("Node", port.NodeName);
    if (!port.Port.empty()) out.Set("Port", port.Port);
    if (!literal.IsNull()) out.Set("Value", std::move(literal));
    return out;
}

}  // namespace Engine::detail
