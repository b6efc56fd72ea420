#pragma once
// How content writes random ranges; for the .cpp files that describe a range field.
#include "base/Describe.h"
#include "engine/particles/Particle.h"

namespace Engine {

/// A number (both ends the same) or [min, max].
template <>
struct Codec<FloatRange> {
    static void Read(FloatRange& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const FloatRange& v);
    static void Copy(FloatRange& target, const FloatRange& source, CloneContext&) { target = source; }
    static std::string Name() { return "number or [min, max]"; }
};

/// A colour (both ends the same) or [colour, colour].
template <>
struct Codec<ColorRange> {
    static void Read(ColorRange& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const ColorRange& v);
    static void Copy(ColorRange& target, const ColorRange& source, CloneContext&) { target = source; }
    static std::string Name() { return "colour or [colour, colour]"; }
};

}  // namespace Engine
