#pragma once
#include <cstdint>

namespace Engine {

/// The named easing curves that content can give a tween or a curve instead of key frames.
enum class Ease : uint8_t {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// Maps a progress from 0 to 1 through an easing; every easing gives 0 at 0 and 1 at 1. Back and elastic
/// overshoot in between; values outside 0..1 are clamped first.
float Evaluate(Ease ease, float t);

}  // namespace Engine
