/*
 * Parses calls from content, points them at nodes and makes them by name. Reading splits the text
 * into target, component and method at once, but leaves the target to a deferred step of the load
 * context. Nothing is bound beyond the node: each Invoke searches its components again, so
 * components added or destroyed since loading are taken into account.
 */
#include "engine/scene/Calls.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

Component* FindMethodOwner(const Node& node, std::string_view component, std::string_view method) {
    for (const auto& candidate : node.Components()) {
        if (!candidate->IsAlive()) continue;
        if (!component.empty() && candidate->GetType().Name() != component) continue;
        if (candidate->GetType().FindMethod(method)) return candidate.get();
    }
    return nullptr;
}

// True says only that a method was found: it is also returned when the call threw or left errors
// in the context, which are logged afterwards.
bool CallMethod(Node& node, std::string_view component, std::string_view method, const JsonValue& argument) {
    LoadContext context(fmt::format("call {}", method));
    Component* owner = FindMethodOwner(node, component, method);
    const bool found = owner != nullptr;
    if (owner) Guard(method, [&] { InvokeMethod(*owner, method, argument, context); });
    if (!found) Log::Error("{}: no component has a method \"{}\"", node.Path(), method);
    for (const auto& error : context.Errors()) Log::Error(error);
    return found;
}

void CallList::Invoke(const JsonValue& value) const {
    // A call may change this list (a window rebuilding its buttons): walk a copy.
    const std::vector<Call> snapshot = calls;
    for (const Call& call : snapshot) {
        // The target is looked up just before its call, so one gone by then is skipped silently. A
        // null argument counts as none and lets `value` through.
        if (Node* node = call.target.Get())
            CallMethod(*node, call.component, call.method, call.argument.IsNull() ? value : call.argument);
    }
}

void Codec<CallList>::Read(CallList& out, const JsonValue& value, LoadContext& context) {
    // Cleared first, so reading replaces earlier calls and a null value leaves the list empty.
    out.calls.clear();
    auto readOne = [&](const JsonValue& item) {
        const std::string* text = item.TryString();
        JsonValue argument;
        if (const JsonObject* object = item.TryObject()) {
            const JsonValue* call = object->Find("call");
            text = call ? call->TryString() : nullptr;
            if (const JsonValue* arg = object->Find("arg")) argument = *arg;
        }
        if (!text) {
            context.Error("expected a call \"@Node:Component.Method\" or {\"call\": ..., \"arg\": ...}");
            return;
        }
        // The last dot ends the target, so dots in node names are allowed:
        // "@/Menu/v1.2:Window.Close" gives method "Close", then the last colon gives component
        // "Window" and target "@/Menu/v1.2".
        const size_t dot = text->rfind('.');
        if (dot == std::string::npos || dot + 1 == text->size() || (*text)[0] != '@') {
            context.Error(fmt::format("\"{}\" is not a call: write \"@Node.Method\"", *text));
            return;
        }
        std::string target = text->substr(0, dot);
        Call call;
        call.method = text->substr(dot + 1);
        call.argument = std::move(argument);
        const size_t colon = target.rfind(':');
        if (colon != std::string::npos) {
            call.component = target.substr(colon + 1);
            target.resize(colon);
        }
        out.calls.push_back(std::move(call));
        // An index is captured because later push_backs may move the calls. The list itself must
        // stay at its address until the deferred step has run.
        const size_t index = out.calls.size() - 1;
        CallList* list = &out;
        context.Defer(target, Node::StaticType(), [list, index](Object* object) {
            list->calls[index].target = Ref<Node>(dynamic_cast<Node*>(object));
        });
    };
    if (const JsonArray* array = value.TryArray()) {
        for (const auto& item : *array) readOne(item);
    } else if (!value.IsNull()) {
        readOne(value);
    }
}

JsonValue Codec<CallList>::Write(const CallList& v) {
    JsonArray out;
    for (const auto& call : v.calls) {
        std::string text = "@" + (call.target ? call.target->Path() : std::string("?"));
        if (!call.component.empty()) text += ":" + call.component;
        out.Add(text + "." + call.method);
    }
    return out;
}

void Codec<CallList>::Copy(CallList& target, const CallList& source, CloneContext& context) {
    target.calls = source.calls;
    // The plain copy still points at the source's nodes. Looking each one up in the context turns
    // a target inside the cloned tree into its copy.
    for (auto& call : target.calls) call.target = Ref<Node>(dynamic_cast<Node*>(context.Find(call.target.Get())));
}

}  // namespace Engine
