#include "engine/script/ScriptGraph.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Hash.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Routine.h"
#include "engine/Time.h"
#include "engine/scene/Calls.h"

namespace Engine {

DESCRIBE(ScriptTask)
DESCRIBE(ScriptGraph)
DESCRIBE(ScriptVariables)
DESCRIBE(ScriptSequence)
DESCRIBE(ScriptWait)
DESCRIBE(ScriptCall)
DESCRIBE(ScriptSetVariable)
DESCRIBE(ScriptCheckVariable)

namespace {

std::string JsonText(const JsonValue& value) {
    if (value.IsString()) return value.AsString();
    std::string out;
    WriteJson(value, out);
    return out;
}

}  // namespace

void ScriptTask::Describe(Type<ScriptTask>&) {}

std::string ScriptTask::Info() const { return GetType().Name(); }

// ---------------------------------------------------------------------------------------------------- the runner

TaskStatus ScriptTaskRunner::Start(ScriptGraph& graph, const ScriptTaskList& tasks) {
    index = 0;
    running = false;
    return Advance(graph, tasks, false);
}

TaskStatus ScriptTaskRunner::Update(ScriptGraph& graph, const ScriptTaskList& tasks) {
    return Advance(graph, tasks, running);
}

TaskStatus ScriptTaskRunner::Advance(ScriptGraph& graph, const ScriptTaskList& tasks, bool resume) {
    while (index < tasks.size()) {
        ScriptTask* task = tasks[index].get();
        TaskStatus status = TaskStatus::Success;
        if (task) status = resume ? task->Update(graph) : task->Execute(graph);
        resume = false;
        running = status == TaskStatus::Running;
        if (running) return status;
        if (status == TaskStatus::Failure) return status;
        ++index;
    }
    return TaskStatus::Success;
}

void ScriptTaskRunner::Break(ScriptGraph& graph, const ScriptTaskList& tasks) {
    if (running && index < tasks.size() && tasks[index]) tasks[index]->Break(graph);
    running = false;
}

const ScriptTask* ScriptTaskRunner::Current(const ScriptTaskList& tasks) const {
    return index < tasks.size() ? tasks[index].get() : nullptr;
}

// ----------------------------------------------------------------------------------------------------- the graph

void ScriptGraph::Describe(Type<ScriptGraph>& type) {
    type.Field("Tasks", &ScriptGraph::Tasks);
    type.Field("Variables", &ScriptGraph::Variables);
    type.Field("Agent", &ScriptGraph::Agent);
    type.Field("PlayOnStart", &ScriptGraph::PlayOnStart);
    type.Field("Loop", &ScriptGraph::Loop);
    type.Method("Play", &ScriptGraph::Play);
    type.Method("Stop", &ScriptGraph::Stop);
}

void ScriptVariables::Describe(Type<ScriptVariables>& type) { type.Field("Values", &ScriptVariables::Values); }

Node& ScriptGraph::AgentNode() const { return Agent ? *Agent : GetNode(); }

JsonValue ScriptGraph::GetVariable(const std::string& name) const {
    if (const JsonObject* own = Variables.TryObject())
        if (const JsonValue* found = own->Find(name)) return *found;
    if (const auto* shared = AgentNode().GetComponent<ScriptVariables>())
        if (const JsonObject* values = shared->Values.TryObject())
            if (const JsonValue* found = values->Find(name)) return *found;
    return {};
}

Random& ScriptGraph::Rand() {
    if (!seeded) {
        seeded = true;
        random.Seed(Crc32(GetNode().Path()));
    }
    return random;
}

void ScriptGraph::SetVariable(const std::string& name, JsonValue value) {
    if (!Variables.IsObject()) Variables = JsonObject();
    Variables.AsObject().Set(name, std::move(value));
}

void ScriptGraph::OnStart() {
    if (PlayOnStart) Play();
}

void ScriptGraph::Play() {
    if (!IsActiveAndEnabled()) return;
    Stop();
    Begin();
}

void ScriptGraph::Begin() {
    running = true;
    again = false;
    lastFrame = RoutineScheduler::Main().Frame();
    TaskStatus status = TaskStatus::Failure;
    if (!Guard("script " + GetNode().Path(), [&] { status = runner.Start(*this, Tasks); })) {
        Fail("threw");
        return;
    }
    if (status != TaskStatus::Running) Finish(status);
}

void ScriptGraph::Stop() {
    again = false;
    if (!running) return;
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
    OnFinished.Raise(true);
    // A loop starts again at the next frame, so that a pass whose steps all end at once never holds the frame.
    again = Loop && IsActiveAndEnabled();
    lastFrame = RoutineScheduler::Main().Frame();
}

void ScriptGraph::Fail(const std::string& why) {
    running = false;
    const ScriptTask* task = runner.Current(Tasks);
    Log::Warning("script {}: the step {} {}; the graph ends", GetNode().Path(), task ? task->Info() : "(none)", why);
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

TaskStatus ScriptSequence::Update(ScriptGraph& graph) {
    if (!pending) return Next(runner.Update(graph, Tasks));
    pending = false;
    return Next(runner.Start(graph, Tasks));
}

TaskStatus ScriptSequence::Next(TaskStatus status) {
    // The next pass starts at the next frame, so that a sequence repeated for ever never holds the frame.
    if (status == TaskStatus::Success && (Repeat <= 0 || ++done < Repeat)) {
        pending = true;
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
    left = Seconds + (Spread > 0 ? graph.Rand().Range(0.0f, Spread) : 0.0f);
    return left > 0 ? TaskStatus::Running : TaskStatus::Success;
}

TaskStatus ScriptWait::Update(ScriptGraph& /*graph*/) {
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
    Node& node = Target ? *Target : graph.AgentNode();
    const JsonValue argument = Variable.empty() ? Argument : graph.GetVariable(Variable);
    Engine::Component* owner = FindMethodOwner(node, Component, Method);
    if (!owner) return TaskStatus::Failure;
    // What the operation throws ends the graph, as any step's failure does.
    LoadContext context(Info());
    InvokeMethod(*owner, Method, argument, context);
    for (const std::string& error : context.Errors()) Log::Error("{}: {}", Info(), error);
    return context.HasErrors() ? TaskStatus::Failure : TaskStatus::Success;
}

std::string ScriptCall::Info() const {
    return fmt::format("Call {}{}{}", Component, Component.empty() ? "" : ".", Method);
}

void ScriptSetVariable::Describe(Type<ScriptSetVariable>& type) {
    type.Field("Name", &ScriptSetVariable::Name).Required();
    type.Field("Value", &ScriptSetVariable::Value);
}

TaskStatus ScriptSetVariable::Execute(ScriptGraph& graph) {
    graph.SetVariable(Name, Value);
    return TaskStatus::Success;
}

std::string ScriptSetVariable::Info() const { return fmt::format("Set {} = {}", Name, JsonText(Value)); }

void ScriptCheckVariable::Describe(Type<ScriptCheckVariable>& type) {
    type.Field("Name", &ScriptCheckVariable::Name).Required();
    type.Field("Value", &ScriptCheckVariable::Value);
}

TaskStatus ScriptCheckVariable::Execute(ScriptGraph& graph) {
    return graph.GetVariable(Name) == Value ? TaskStatus::Success : TaskStatus::Failure;
}

std::string ScriptCheckVariable::Info() const { return fmt::format("If {} == {}", Name, JsonText(Value)); }

}  // namespace Engine
