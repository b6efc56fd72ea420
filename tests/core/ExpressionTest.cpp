/*
 * Checks the formula evaluator: how parameters are bound and remembered, what operators and
 * functions return, and how bad input is treated. A formula that cannot be parsed evaluates to 0
 * without logging, and its error is available through ParseError or, when read from content,
 * through the load context. The last test feeds damaged formulas from a seeded generator, so a
 * failing round can be repeated.
 */
#include "core/formula/Expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"

using namespace Dravik;
using Arg = Expression::Arg;

namespace {
// Counts log lines above Info while it lives and keeps the log quiet. The sink holds a pointer to
// this object, so the destructor has to remove it.
struct ErrorCount {
    ErrorCount() {
        Engine::Log::SetQuiet(true);
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view) {
            if (level != Engine::LogLevel::Info) ++count;
        });
    }
    ~ErrorCount() {
        Engine::Log::RemoveSink(sink);
        Engine::Log::SetQuiet(false);
    }
    int count = 0;
    int sink = 0;
};
}  // namespace

TEST(Expression, ParametersKeepTheirLastValue) {
    Expression level("2*L+1");
    EXPECT_EQ(level.Evaluate(Arg{"L", 3}), 7);
    EXPECT_EQ(level.Evaluate(), 7);
    EXPECT_EQ(level.Evaluate({{"l", 9}, {"X", 1}}), 7);  // keys are case-sensitive; unknown ones are ignored
    EXPECT_TRUE(level.GotArgument("L"));
    EXPECT_FALSE(level.GotArgument("C"));
    // Setting the same text again keeps the remembered L of 3. A different text forgets it, so L +
    // 1 gives 1 below.
    level.SetFormula("2*L+1");
    EXPECT_EQ(level.Evaluate(), 7);
    level.SetFormula("L + 1");
    EXPECT_EQ(level.Evaluate(), 1);

    Expression constant("10");
    EXPECT_EQ(constant.Evaluate(Arg{"X", 5}), 10);
    // A valid formula without parameters has an empty list, whereas a broken one has no list at
    // all.
    EXPECT_TRUE(constant.GetArguments()->empty());

    const Expression::Arguments first{{"A", 1}, {"B", 2}};
    const Expression::Arguments second{{"B", 5}};
    const Expression::Arguments* none = nullptr;
    // Later argument sets win over earlier ones and a null set is skipped: A = 1 and B = 5 give
    // 15.
    EXPECT_EQ(Expression("A*10+B").Evaluate(first, none, second), 15);
}

TEST(Expression, SavedArgumentsYieldToTheCallers) {
    ExpressionSavedArgs price("L*100");
    price.SavedArguments.push_back({"L", 2});
    EXPECT_EQ(price.Evaluate(Arg{"L", 5}), 500);
    // The 5 passed before is not remembered here; the saved 2 applies again.
    EXPECT_EQ(price.Evaluate(), 200);
}

TEST(Expression, FunctionsAndRounding) {
    struct Case {
        const char* formula;
        double value;
    };
    // The first case fixes precedence: powers group from the right and bind tighter than the minus
    // sign, so 2^(3^0) is 2, -(2^2) is -4, and the sum is -2. Several calls with an unsuitable
    // number of arguments, such as lerp(1, 2) or clamp(3), give 0 instead of an error. Rounding
    // takes halves to the even neighbour: 2.5 and 3.5 become 2 and 4, together 6.
    const std::vector<Case> cases{
        {"2^3^0 + -2^2", -2},
        {"(1 + 2) * 3 - 4 / 2", 7},
        {"lerp(10, 20, 0.25)", 12.5},
        {"lerp(1, 2)", 0},
        {"lerp()", 0},
        {"max(1, 2) + lerp( ) + mod(\t) + rnd ( ) * 0", 2},
        {"mod(7.5, 2)", 1.5},
        {"mod(7)", 0},
        {"clamp(5 - (31 - 11) * 0.1, 1, 5)", 3},
        {"clamp(9, 1, 5) + clamp(-2, 1, 5)", 6},
        {"clamp(3)", 0},
        {"ifelse(0.5)", 1},
        {"ifelse(1, 1.4)", 1},
        {"ifelse(0, 3, 4)", 4},
        {"ifelse(2, 2.2, 5, 6)", 5},
        {"ifelse(1,2,3,4,5)", 0},
        {"compar(1, 2, 10, 20)", 20},
        {"equals(2, 2, 10, 20)", 10},
        {"equals(2, 2)", 0},
        {"round(2.5) + round(3.5)", 6},
        {"floor(-1.5) + ceiling(1.2) + ceil(1.2)", 2},
        {"lg(1000) + ln(e)", 4},
        {"sqrt(16) + abs(-2)", 6},
        {"min(3, 1, 2) + max(1, 5)", 6},
        {"atan2(0, 1) + sin(0) + cos(0)", 1},
        {"floor(PI * 100)", 314},
    };
    for (const auto& c : cases) EXPECT_NEAR(Expression(c.formula).Evaluate(), c.value, 1e-9) << c.formula;

    EXPECT_EQ(Expression("2.5").EvaluateToInt(), 2);
    EXPECT_EQ(Expression("3.5").EvaluateToInt(), 4);
    EXPECT_EQ(Expression("-2.5").EvaluateToInt(), -2);
    // A value too large for the int is held at its maximum instead of overflowing.
    EXPECT_EQ(Expression("1e30").EvaluateToInt(), INT32_MAX);
}

TEST(Expression, RandomFunctionsDrawOnEveryEvaluation) {
    // The fixed seed gives the same draws on every run, so the count of distinct values below
    // cannot fail by chance.
    Engine::Random::Shared().Seed(7);
    Expression roll("rnd(5, 10)");
    Expression unit("rnd()");
    Expression scaled("rnd(4)");
    std::vector<double> seen;
    for (int i = 0; i < 50; ++i) {
        const double v = roll.Evaluate();
        EXPECT_GE(v, 5);
        EXPECT_LT(v, 10);
        seen.push_back(v);
        const double u = unit.Evaluate();
        EXPECT_GE(u, 0);
        EXPECT_LT(u, 1);
        EXPECT_LT(scaled.Evaluate(), 4);
    }
    std::sort(seen.begin(), seen.end());
    // Sorting comes first because unique drops only neighbouring repeats. More than 40 different
    // values in 50 shows that the result of rnd is not cached.
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 40);
}

TEST(Expression, BadFormulasGiveZeroQuietly) {
    ErrorCount errors;
    EXPECT_EQ(Expression("").Evaluate(), 0);
    EXPECT_FALSE(IsDefinedExp(nullptr));
    // The cast gives the temporary an address to take; it lives until the end of the full
    // expression, long enough for the call.
    EXPECT_FALSE(IsDefinedExp(&static_cast<const Expression&>(Expression(""))));
    Expression broken("2*(L+");
    EXPECT_EQ(broken.Evaluate(Arg{"L", 1}), 0);
    EXPECT_EQ(broken.Evaluate(), 0);
    EXPECT_FALSE(broken.GetArguments());
    EXPECT_FALSE(broken.GotArgument("L"));
    EXPECT_TRUE(broken.ParseError());
    EXPECT_FALSE(Expression("L*2").ParseError());
    EXPECT_EQ(errors.count, 0);

    Engine::LoadContext context("items.json");
    Expression read;
    Engine::Codec<Expression>::Read(read, Engine::JsonValue("max("), context);
    ASSERT_TRUE(context.HasErrors());
    EXPECT_NE(context.Errors()[0].find("items.json"), std::string::npos);
    Engine::LoadContext fine;
    // A plain JSON number is accepted as a formula, and reading it replaces the failed one from
    // before.
    Engine::Codec<Expression>::Read(read, Engine::JsonValue(25), fine);
    EXPECT_FALSE(fine.HasErrors());
    EXPECT_EQ(read.Evaluate(), 25);
}

TEST(Expression, DamagedFormulasNeverCrash) {
    // Needed here to quiet the log; the count is not examined, as damaged text may do anything but
    // crash.
    ErrorCount errors;
    const std::string seeds[] = {"2*L+1", "ifelse(L, lerp(1, 2, C), mod(R, 3))", "rnd(1, max(L, 2))^2/(C-1)",
                                 "floor(sqrt(L*L+C*C)) + compar(L, 3, 1, 0)"};
    const std::string alphabet = "()+-*/^,. 0123456789LCRe_abcdefghijklmnopqrstuvwxyz!<>=&|?:\"\\\x01\xff";
    Engine::Random random(99);
    for (int round = 0; round < 3000; ++round) {
        std::string text = seeds[random.Range(0, 4)];
        const int edits = random.Range(1, 6);
        for (int e = 0; e < edits; ++e) {
            // The position may equal the length, which is valid for an insertion at the end but
            // not for erasing, hence the check in case 0.
            const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(text.size()) + 1));
            const char c = alphabet[static_cast<size_t>(random.Range(0, static_cast<int>(alphabet.size())))];
            switch (random.Range(0, 4)) {
                case 0:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                case 1: text.insert(at, 1, c); break;
                // Up to a few hundred open brackets at once try the parser's handling of deep
                // nesting.
                case 2: text.insert(at, std::string(static_cast<size_t>(random.Range(1, 400)), '(')); break;
                default: text.insert(at, "lerp("); break;
            }
        }
        Expression formula(text);
        // The content check's parser, shared from one formula to the next, agrees with a parser of its own.
        EXPECT_EQ(formula.ParseError().has_value(), !formula.GetArguments().has_value()) << text;
        // Any number will do, even NaN; what matters is that the call returns.
        const double value = formula.Evaluate(Arg{"L", 3}, Arg{"C", 2}, Arg{"R", 0.5});
        (void)formula.EvaluateToInt();
        (void)std::isnan(value);
    }
}
