/*
 * Evaluates a curve of time and value and converts it from and to JSON. A curve has one of two
 * forms: a list of keys joined by cubic segments, or, with no keys, a named easing over the times
 * 0 to 1. Times outside the range go through WrapTime, with separate modes before the start and
 * after the end. Evaluation relies on the keys being sorted by time, which SetKeys ensures;
 * straight segments also need MakeLinearTangents to be called after the keys are set.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/CurveCodec.h"

namespace Engine {

// Once and Clamp are two names for the same value; both hold the time at the nearer end.
DESCRIBE_ENUM(WrapMode, {"Once", 0}, {"Clamp", 0}, {"Loop", 1}, {"PingPong", 2})

double WrapTime(double time, double length, WrapMode wrap) {
    if (length <= 0) return 0;
    switch (wrap) {
        case WrapMode::Loop: {
            // fmod keeps the sign of the time, so negative results are shifted up: with a length
            // of 1, -0.25 becomes 0.75. A time equal to the length gives 0.
            const double t = std::fmod(time, length);
            return t < 0 ? t + length : t;
        }
        case WrapMode::PingPong: {
            // One period runs there and back, twice the length. With a length of 1, a time of 1.25
            // gives 0.75, and -0.25 is first moved to 1.75 and then gives 0.25.
            double t = std::fmod(time, 2 * length);
            if (t < 0) t += 2 * length;
            return t <= length ? t : 2 * length - t;
        }
        case WrapMode::Once: break;
    }
    return std::clamp(time, 0.0, length);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    AnimationCurve curve({{time0, value0}, {time1, value1}});
    curve.MakeLinearTangents();
    return curve;
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value}}); }

void AnimationCurve::SetKeys(std::vector<Keyframe> value) {
    keys = std::move(value);
    // The sort is stable, so keys with equal times keep their given order, which decides the value
    // before and after a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Gives each side of a key the slope to its neighbour there; an end key uses its only neighbour
// for both sides, and a lone key gets 0. Keys with equal times have slope 0 between them, which
// avoids a division by zero.
void AnimationCurve::MakeLinearTangents() {
    auto slope = [](const Keyframe& a, const Keyframe& b) {
        return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        const float left = i > 0 ? slope(keys[i - 1], keys[i]) : 0;
        const float right = i + 1 < keys.size() ? slope(keys[i], keys[i + 1]) : 0;
        keys[i].inTangent = i > 0 ? left : right;
        keys[i].outTangent = i + 1 < keys.size() ? right : left;
    }
}

// An easing without keys runs over one unit of time, hence the 1.
float AnimationCurve::EndTime() const { return keys.empty() ? 1.0f : keys.back().time; }

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return Engine::Evaluate(ease, static_cast<float>(WrapTime(time, 1, time < 0 ? preWrap : postWrap)));
    }
    const float start = keys.front().time;
    const float end = keys.back().time;
    // Without a span there is nothing to blend or wrap: the first value holds before the keys'
    // time and the last one from it on.
    if (keys.size() == 1 || end <= start) return time < end ? keys.front().value : keys.back().value;
    if (time < start || time > end) {
        // Wrapping counts from the first key: with keys from 2 to 5 in Loop, time 6 is 4 past the
        // start, wraps to 1 and is read at 3.
        time = start + static_cast<float>(WrapTime(time - start, end - start, time < start ? preWrap : postWrap));
    }
    // The segment whose right key is the first one later than `time`; at `end` the last segment.
    auto right =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (right == keys.end()) return keys.back().value;
    if (right == keys.begin()) return keys.front().value;
    // From here on a.time <= time < b.time, so the span is above zero.
    const Keyframe& a = *(right - 1);
    const Keyframe& b = *right;
    const float span = b.time - a.time;
    // An infinite slope marks a step: the left value holds until the next key. It has to be caught
    // here, as the blend below would give no finite value.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite weights. Slopes are in value per unit of time while s runs from 0 to 1, so
    // they are multiplied by the span. Keys (0, 0) and (2, 4) with slopes of 2 give 0.625 + 0.5625
    // - 0.1875 = 1 at time 0.5, which lies on the straight line.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

namespace {

// False means either a bad key or a key without slopes. The caller tells them apart by the size of
// the list, as reading stops at the first bad key.
bool ReadKeys(const JsonArray& list, std::vector<Keyframe>& out, LoadContext& context) {
    bool allHaveSlopes = true;
    for (size_t i = 0; i < list.Count(); ++i) {
        LoadContext::Scope scope(context, fmt::format("[{}]", i));
        const JsonArray* numbers = list[i].TryArray();
        if (!numbers || (numbers->Count() != 2 && numbers->Count() != 4)) {
            context.Error("a key is [time, value] or [time, value, in slope, out slope]");
            return false;
        }
        float f[4] = {};
        if (!detail::ReadFloats(list[i], f, static_cast<int>(numbers->Count()), context)) return false;
        out.push_back({f[0], f[1], f[2], f[3]});
        allHaveSlopes = allHaveSlopes && numbers->Count() == 4;
    }
    return allHaveSlopes;
}

void ReadKeyedCurve(AnimationCurve& out, const JsonArray& list, LoadContext& context) {
    if (list.Empty()) {
        context.Error("a curve needs at least one key");
        return;
    }
    std::vector<Keyframe> keys;
    const bool hasSlopes = ReadKeys(list, keys, context);
    if (keys.size() != list.Count()) return;
    // Unsorted keys are refused here rather than left for SetKeys to sort; equal times pass.
    const bool sorted =
        std::is_sorted(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (!sorted) {
        context.Error("keys must be in order of time");
        return;
    }
    out.SetKeys(std::move(keys));
    // A single key without slopes is enough to have the slopes of the whole curve computed,
    // replacing those given for other keys.
    if (!hasSlopes) out.MakeLinearTangents();
}

}  // namespace

void Codec<AnimationCurve>::Read(AnimationCurve& out, const JsonValue& value, LoadContext& context) {
    if (value.IsString()) {
        Ease ease = Ease::Linear;
        // The codec reports failure only through the context, so the error count is compared;
        // after an unknown name the curve keeps what it held.
        const size_t before = context.Errors().size();
        Codec<Ease>::Read(ease, value, context);
        if (context.Errors().size() == before) out = AnimationCurve(ease);
        return;
    }
    if (const JsonArray* list = value.TryArray()) {
        out = AnimationCurve();
        ReadKeyedCurve(out, *list, context);
        return;
    }
    const JsonObject* object = value.TryObject();
    if (!object) {
        context.Error("expected an easing name, a list of keys or {\"keys\": [...]}");
        return;
    }
    out = AnimationCurve();
    for (const auto& [key, item] : *object) {
        LoadContext::Scope scope(context, key);
        if (key == "keys") {
            if (item.IsArray()) {
                ReadKeyedCurve(out, item.AsArray(), context);
            } else {
                context.Error("expected a list of keys");
            }
        } else if (key == "ease") {
            if (object->Has("keys")) {
                context.Error("a curve has keys or an easing, not both");
                continue;
            }
            Ease ease = Ease::Linear;
            Codec<Ease>::Read(ease, item, context);
            // The fields come in the object's own order, so pre and post may already have been
            // read; they are carried over the assignment that replaces the curve.
            const WrapMode pre = out.preWrap, post = out.postWrap;
            out = AnimationCurve(ease);
            out.preWrap = pre;
            out.postWrap = post;
        } else if (key == "pre") {
            Codec<WrapMode>::Read(out.preWrap, item, context);
        } else if (key == "post") {
            Codec<WrapMode>::Read(out.postWrap, item, context);
        } else if (key.empty() || (key[0] != '$' && key[0] != '_')) {
            context.Error(fmt::format("a curve has no field \"{}\" (keys, ease, pre, post)", key));
        }
    }
}

JsonValue Codec<AnimationCurve>::Write(const AnimationCurve& v) {
    JsonObject out;
    if (v.Keys().empty()) {
        out.Set("ease", Codec<Ease>::Write(v.Easing()));
    } else {
        JsonArray keys;
        // All four numbers are written, so reading the curve back keeps its slopes instead of
        // computing straight ones.
        for (const auto& k : v.Keys()) keys.Add(JsonArray{k.time, k.value, k.inTangent, k.outTangent});
        out.Set("keys", std::move(keys));
    }
    if (v.preWrap != WrapMode::Once) out.Set("pre", Codec<WrapMode>::Write(v.preWrap));
    if (v.postWrap != WrapMode::Once) out.Set("post", Codec<WrapMode>::Write(v.postWrap));
    return out;
}

}  // namespace Engine
