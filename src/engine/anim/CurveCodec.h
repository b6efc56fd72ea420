#pragma once
// How content writes animation curves; for the .cpp files that describe a curve field.
#include "base/Describe.h"
#include "engine/anim/AnimationCurve.h"

namespace Engine {

template <>
struct Codec<AnimationCurve> {
    static void Read(AnimationCurve& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const AnimationCurve& v);
    static void Copy(AnimationCurve& target, const AnimationCurve& source, CloneContext&) { target = source; }
    static std::string Name() { return "curve"; }
};

}  // namespace Engine
