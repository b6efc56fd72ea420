#pragma once
#include <string>

#include "base/Json.h"
#include "base/Ref.h"

namespace Engine {

/// A call that content wires to an event: "@/Window.Close" calls Close on the first component of the node
/// /Window that has it; "@/Window:Window.Close" names the component's class; {"call": "...", "argument": 3}
/// passes an argument. A call whose target is gone or has no such method logs an error and does nothing else.
struct MethodCall {
    Ref<Object> target;
    std::string method;
    JsonValue argument;

    bool IsSet() const { return target.IsSet() && !method.empty(); }
    /// Calls the method; false (with the error logged) when it could not.
    bool Invoke() const;
};

}  // namespace Engine
