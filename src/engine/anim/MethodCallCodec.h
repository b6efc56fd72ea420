#pragma once
// How content writes method calls; for the .cpp files that describe a field of calls.
#include <vector>

#include "base/Describe.h"
#include "engine/anim/MethodCall.h"

namespace Engine {

template <>
struct Codec<MethodCall> {
    static void Read(MethodCall& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const MethodCall& v);
    static void Copy(MethodCall& target, const MethodCall& source, CloneContext& context);
    static std::string Name() { return "method call"; }
};

/// Calls each in order; a failed one is logged and the rest still run.
void InvokeAll(const std::vector<MethodCall>& calls);

}  // namespace Engine
