/*
 * Checks easing shapes and animation curves by sampling them at times whose results can be worked
 * out by hand. Most curves are written as JSON text and go through one helper that runs the codec
 * with a load context, so a test sees either the finished curve or the first error the context
 * gathered. The remaining group feeds malformed content and looks for the useful part of the
 * message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/CurveCodec.h"

using namespace Engine;

namespace {

// The text must be well-formed JSON, because the parse result is dereferenced at once; wrong
// content is collected by the context instead. A caller that passes no `error` gets the curve
// without hearing of problems.
AnimationCurve Read(const std::string& json, std::string* error = nullptr) {
    LoadContext context("curve.json");
    AnimationCurve curve;
    Codec<AnimationCurve>::Read(curve, *JsonValue::Parse(json), context);
    if (error) *error = context.HasErrors() ? context.Errors().front() : "";
    return curve;
}

}  // namespace

TEST(Easing, EndsAreFixedAndShapesDiffer) {
    // Walks the enum by number, so it relies on the values running on from 0 with BounceInOut
    // last. The inputs -3 and 7 show that time is clamped to 0..1.
    for (int kind = 0; kind <= static_cast<int>(Ease::BounceInOut); ++kind) {
        const auto ease = static_cast<Ease>(kind);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << kind;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << kind;
        EXPECT_NEAR(Evaluate(ease, -3), 0, 1e-5) << kind;
        EXPECT_NEAR(Evaluate(ease, 7), 1, 1e-5) << kind;
    }
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Points where the shapes differ: QuadInOut at 0.25 is 2 * 0.25 * 0.25 = 0.125, and BackIn
    // dips below 0 by as much as BackOut passes 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::QuadIn, 0.5f, 0.25f},       {Ease::QuadOut, 0.5f, 0.75f},
        {Ease::QuadInOut, 0.25f, 0.125f},  {Ease::CubicIn, 0.5f, 0.125f},     {Ease::CubicInOut, 0.5f, 0.5f},
        {Ease::SineIn, 0.5f, 0.29289f},    {Ease::SineInOut, 0.5f, 0.5f},     {Ease::BounceOut, 0.5f, 0.765625f},
        {Ease::BackIn, 0.5f, -0.0876975f}, {Ease::BackOut, 0.5f, 1.0876975f},
    };
    for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease);
    // Elastic easing swings past its target, so some sample has to exceed 1 clearly; the exact
    // peak is left open.
    float highest = 0;
    for (float t = 0; t <= 1; t += 0.01f) highest = std::max(highest, Evaluate(Ease::ElasticOut, t));
    EXPECT_GT(highest, 1.05f);
}

TEST(AnimationCurve, KeysSlopesStepsAndWrapping) {
    // Keys without slopes are joined by straight lines: time 2 lies half way from 10 down to 0.
    // Outside the keys the nearest end value holds.
    const AnimationCurve straight = Read("[[0, 0], [1, 10], [3, 0]]");
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 5);
    EXPECT_FLOAT_EQ(straight.Evaluate(2), 5);
    EXPECT_FLOAT_EQ(straight.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(straight.Evaluate(9), 0);

    // Flat slopes at both keys make an ease in and out: half way at the middle, slow near the ends.
    const AnimationCurve smooth = Read("[[0, 0, 0, 0], [1, 1, 0, 0]]");
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // With flat slopes the cubic is 3t² - 2t³, which gives 0.03 - 0.002 = 0.028 at 0.1.
    EXPECT_NEAR(smooth.Evaluate(0.1f), 0.028f, 1e-4);

    // The infinite slope leaving the first key turns the segment into a step: 1 holds until the
    // next key's own time.
    AnimationCurve step({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 2, 0, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_FLOAT_EQ(step.Evaluate(1), 2);

    // The curve is 2 long, so time 3 wraps to 1, half way up to 4.
    const AnimationCurve looped = Read(R"({"keys": [[0, 0], [2, 4]], "post": "Loop"})");
    EXPECT_FLOAT_EQ(looped.Evaluate(3), 2);
    const AnimationCurve bounced = Read(R"({"keys": [[0, 0], [2, 4]], "post": "PingPong"})");
    EXPECT_FLOAT_EQ(bounced.Evaluate(3), 2);
    // Time 3 reads the same under Loop and PingPong; 3.5 tells them apart, because running back it
    // lands on 0.5 and gives 1, where Loop would give 3.
    EXPECT_FLOAT_EQ(bounced.Evaluate(3.5f), 1);

    const AnimationCurve eased = Read(R"("QuadIn")");
    EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.4f), 0.4f);
}

TEST(AnimationCurve, BadContentNamesTheProblem) {
    // Each pair holds the content and a fragment that its message must contain, so the wording
    // around the fragment may change.
    const std::pair<const char*, const char*> cases[] = {
        {"[[1, 0], [0, 1]]", "in order of time"},
        {"[[0, 1, 2]]", "[time, value]"},
        {"[]", "at least one key"},
        {R"("Wobbly")", "Wobbly"},
        {R"({"keys": [[0, 0]], "ease": "QuadIn"})", "not both"},
        {R"({"keys": [[0, 0]], "post": "Sideways"})", "Sideways"},
        {"12", "easing name"},
    };
    for (const auto& [json, expected] : cases) {
        std::string error;
        Read(json, &error);
        EXPECT_NE(error.find(expected), std::string::npos) << json << " gave: " << error;
        // The name given to the load context has to appear too, so that an author can find the
        // file.
        EXPECT_NE(error.find("curve.json"), std::string::npos) << error;
    }
}
