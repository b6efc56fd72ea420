/*
 * Reads, writes and carries out calls that content wires to events. Reading splits the text into a
 * target and a method name, and the target is filled in through a deferred lookup. Invoking looks
 * the method up by name each time and logs what goes wrong.
 */
#include "engine/anim/MethodCall.h"

#include "base/Log.h"
#include "engine/anim/MethodCallCodec.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

bool InvokeOn(Object& object, const MethodCall& call) {
    LoadContext context(fmt::format("call {}", call.method));
    const bool found = InvokeMethod(object, call.method, call.argument, context);
    for (const auto& error : context.Errors()) Log::Error(error);
    // A method that was found still counts as failed when the call recorded errors, for instance
    // over its argument.
    return found && !context.HasErrors();
}

}  // namespace

bool MethodCall::Invoke() const {
    Object* object = target.Get();
    if (!object) {
        Log::Error("call {}: its target is gone", method);
        return false;
    }
    auto* node = dynamic_cast<Node*>(object);
    if (!node) return InvokeOn(*object, *this);
    for (const auto& component : node->Components()) {
        // The first live component with the method decides the result; later ones are not tried
        // even if it fails.
        if (component->IsAlive() && component->GetType().FindMethod(method)) return InvokeOn(*component, *this);
    }
    Log::Error("call {}: no component of {} has that method", method, node->Path());
    return false;
}

void InvokeAll(const std::vector<MethodCall>& calls) {
    for (const auto& call : calls) Guard("method call", [&] { call.Invoke(); });
}

void Codec<MethodCall>::Read(MethodCall& out, const JsonValue& value, LoadContext& context) {
    const JsonValue* text = &value;
    // Cleared first, so reading over an earlier call does not keep its argument.
    out.argument = JsonValue();
    if (const JsonObject* object = value.TryObject()) {
        text = object->Find("call");
        for (const auto& [key, item] : *object) {
            if (key == "argument") {
                out.argument = item;
            } else if (key != "call" && !key.empty() && key[0] != '$' && key[0] != '_') {
                LoadContext::Scope scope(context, key);
                context.Error("a call has only \"call\" and \"argument\"");
            }
        }
    }
    const std::string* call = text ? text->TryString() : nullptr;
    const size_t dot = call ? call->rfind('.') : std::string::npos;
    // The last dot separates the method, so node names may contain dots. A slash or colon after it
    // means the dot belongs to the path: "@/Window.1/Title" has no method and is refused, as is a
    // trailing dot.
    if (!call || dot == std::string::npos || dot + 1 == call->size() ||
        call->find_first_of("/:", dot) != std::string::npos) {
        context.Error("expected a call \"@Path/To/Node.Method\" or {\"call\": ..., \"argument\": ...}");
        return;
    }
    out.method = call->substr(dot + 1);
    // The callback keeps a pointer into the call being read, so that object must not move before
    // the reference is resolved.
    Ref<Object>* slot = &out.target;
    context.Defer(call->substr(0, dot), Object::StaticType(), [slot](Object* object) { *slot = Ref<Object>(object); });
}

JsonValue Codec<MethodCall>::Write(const MethodCall& v) {
    const JsonValue target = Codec<Ref<Object>>::Write(v.target);
    JsonValue call = fmt::format("{}.{}", target.IsString() ? target.AsString() : std::string(), v.method);
    // Without an argument the short string form is enough, and Read takes it back as a null
    // argument.
    if (v.argument.IsNull()) return call;
    return JsonObject{{"call", call}, {"argument", v.argument}};
}

void Codec<MethodCall>::Copy(MethodCall& target, const MethodCall& source, CloneContext& context) {
    Codec<Ref<Object>>::Copy(target.target, source.target, context);
    target.method = source.method;
    target.argument = source.argument;
}

}  // namespace Engine
