/*
 * Converts random ranges between JSON and their two types, for numbers and for colours. Reading
 * takes either one value, which fills both ends, or a pair; writing picks the single value
 * whenever the ends are equal, so [3, 3] is written back as 3.
 */
#include "engine/particles/RangeCodecs.h"

namespace Engine {

void Codec<FloatRange>::Read(FloatRange& out, const JsonValue& value, LoadContext& context) {
    float ends[2] = {};
    if (value.IsArray()) {
        if (!detail::ReadFloats(value, ends, 2, context)) return;
    } else {
        double number = 0;
        if (!detail::ReadNumber(value, number, context)) return;
        ends[0] = ends[1] = static_cast<float>(number);
    }
    // Equal ends pass. For [5, 2] the error is reported and `out` keeps its earlier value, as it
    // is assigned last.
    if (ends[1] < ends[0]) {
        context.Error("a range is [min, max] with min no greater than max");
        return;
    }
    out = {ends[0], ends[1]};
}

JsonValue Codec<FloatRange>::Write(const FloatRange& v) {
    return v.min == v.max ? JsonValue(v.min) : JsonValue(JsonArray{v.min, v.max});
}

void Codec<ColorRange>::Read(ColorRange& out, const JsonValue& value, LoadContext& context) {
    const JsonArray* pair = value.TryArray();
    // Two entries that are not numbers are two colours; [r, g, b, a] is one.
    if (pair && pair->Count() == 2 && !(*pair)[0].IsNumber()) {
        Codec<Color>::Read(out.min, (*pair)[0], context);
        Codec<Color>::Read(out.max, (*pair)[1], context);
    } else {
        Codec<Color>::Read(out.min, value, context);
        // A single colour is parsed once and copied, so both ends match exactly and Write gives
        // one colour again.
        out.max = out.min;
    }
}

JsonValue Codec<ColorRange>::Write(const ColorRange& v) {
    if (v.min == v.max) return Codec<Color>::Write(v.min);
    return JsonArray{Codec<Color>::Write(v.min), Codec<Color>::Write(v.max)};
}

}  // namespace Engine
