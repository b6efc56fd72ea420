#pragma once
// How content writes a step's input: the literal as its field type reads it, or a binding to a graph value or to
// a value node's port. For the .cpp files that describe input fields.
#include "base/Describe.h"
#include "engine/script/ScriptGraph.h"

namespace Engine {

namespace detail {
/// The binding that `json` writes, or false when it is a literal. An object counts as a binding only when it
/// names "Variable" or "Node"; a key beside them other than "Port" and "Value" is an error.
bool ReadScriptPort(ScriptPort& out, const JsonValue& json, const JsonValue*& literal, LoadContext& context);
JsonValue WriteScriptPort(const ScriptPort& port, JsonValue literal);
}  // namespace detail

template <typename T>
struct Codec<ScriptInput<T>> {
    static void Read(ScriptInput<T>& out, const JsonValue& value, LoadContext& context) {
        const JsonValue* literal = &value;
        out.Variable.clear();
        out.NodeName.clear();
        out.Port.clear();
        if (detail::ReadScriptPort(out, value, literal, context) && !literal) return;
        Codec<T>::Read(out.Value, *literal, context);
    }
    static JsonValue Write(const ScriptInput<T>& v) {
        return v.IsBound() ? detail::WriteScriptPort(v, Codec<T>::Write(v.Value)) : Codec<T>::Write(v.Value);
    }
    static void Copy(ScriptInput<T>& target, const ScriptInput<T>& source, CloneContext& context) {
        static_cast<ScriptPort&>(target) = source;
        Codec<T>::Copy(target.Value, source.Value, context);
    }
    static std::string Name() { return Codec<T>::Name() + " or a binding"; }
};

}  // namespace Engine
