#pragma once
#include <cstdint>
#include <vector>

#include "engine/anim/Easing.h"

namespace Engine {

/// How time outside a curve's keys, a clip's length or a tween's duration maps back inside. Once and Clamp are
/// the same: hold the end value.
enum class WrapMode : uint8_t { Once, Loop, PingPong };

/// Folds a time into [0, length] by the wrap mode; a length of 0 or less folds everything to 0.
double WrapTime(double time, double length, WrapMode wrap);

/// One key of a curve: a value at a time, and the slopes (value per second) on its left and right. An infinite
/// slope holds the previous key's value until the next key: a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time, either from key frames joined by cubic Hermite segments or, with no keys, one of the named
/// easings over 0..1. Outside its keys it clamps, loops or ping-pongs by `preWrap` and `postWrap`. Content writes
/// it as an easing name, a list of keys ([time, value] or [time, value, in, out]) or an object
/// {"keys": [...], "pre": "Loop", "post": "PingPong"}; keys without slopes join their neighbours in straight lines.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(Ease ease) : ease(ease) {}
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    static AnimationCurve Constant(float value);

    float Evaluate(float time) const;

    /// Sorts the keys by time (equal times keep their order: a jump).
    void SetKeys(std::vector<Keyframe> keys);
    const std::vector<Keyframe>& Keys() const { return keys; }
    /// Gives every key the slopes of straight lines to its neighbours.
    void MakeLinearTangents();
    Ease Easing() const { return ease; }
    /// The time of the last key, or 1 for an easing.
    float EndTime() const;

    WrapMode preWrap = WrapMode::Once;
    WrapMode postWrap = WrapMode::Once;

private:
    std::vector<Keyframe> keys;
    Ease ease = Ease::Linear;
};

}  // namespace Engine
