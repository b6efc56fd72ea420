#pragma once
// Calls that content wires to events, such as a button's "onClick": "@/UILevelUp:UILevelUp.Close". Each names a
// node, optionally a component class, a method described on it, and an optional argument. A call whose target
// is gone does nothing; one whose method is missing logs an error.
#include <string>
#include <vector>

#include "base/Codec.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "engine/scene/Node.h"

namespace Engine {

struct Call {
    Ref<Node> target;
    std::string component;  // empty: the first component of the node that has the method
    std::string method;
    JsonValue argument;
};

/// The first live component of `node` that describes `method` (of class `component` when that is not empty).
Component* FindMethodOwner(const Node& node, std::string_view component, std::string_view method);

/// Calls `method` on the first live component of `node` that describes it (of class `component` when that is not
/// empty); a failure inside is logged. False, with an error logged, when no component has the method.
bool CallMethod(Node& node, std::string_view component, std::string_view method, const JsonValue& argument);

class CallList {
public:
    /// Makes every call in order. A call without an argument of its own gets `value` (a toggle's new state).
    void Invoke(const JsonValue& value = {}) const;
    bool Empty() const { return calls.empty(); }
    void Add(Call call) { calls.push_back(std::move(call)); }
    void Clear() { calls.clear(); }
    const std::vector<Call>& Items() const { return calls; }

private:
    friend struct Codec<CallList>;
    std::vector<Call> calls;
};

template <>
struct Codec<CallList> {
    static void Read(CallList& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const CallList& v);
    static void Copy(CallList& target, const CallList& source, CloneContext& context);
    static std::string Name() { return "calls"; }
};

}  // namespace Engine
