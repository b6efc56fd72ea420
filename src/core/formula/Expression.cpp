/*
 * Evaluates formulas with muParser, extended by the game's own functions. An Expression holds its
 * text and builds a Parsed on first use; parsing creates a parameter for each unknown name, and
 * evaluation writes the supplied numbers into those parameters before running the parser. A
 * changed text discards the Parsed, so the next use parses again. The codecs at the end load and
 * save formulas and report those that do not parse.
 */
#include "core/formula/Expression.h"

#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <regex>

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/Random.h"

namespace Dravik {

namespace {

/// A draw from [0, 1) of the shared generator.
double Draw() { return static_cast<double>(Engine::Random::Shared().NextU32()) / 4294967296.0; }

// With a draw of 0.5, rnd(10) gives 5 and rnd(5, 10) gives 7.5. With three or more arguments they
// are ignored and the bare draw is returned.
double Rnd(const double* a, int n) {
    const double r = Draw();
    if (n == 1) return r * a[0];
    if (n == 2) return a[0] + r * (a[1] - a[0]);
    return r;
}
double RndNone() { return Draw(); }
double Zero() { return 0; }

// lerp(10, 20, 0.25) gives 12.5. The factor is not limited to 0..1, so 1.5 gives 25.
double Lerp(const double* a, int n) { return n < 3 ? 0 : a[0] + (a[1] - a[0]) * a[2]; }
// The result takes the sign of the first argument: mod(-7, 3) is -1. A zero divisor gives NaN.
double Mod(const double* a, int n) { return n != 2 ? 0 : std::fmod(a[0], a[1]); }
/// clamp(value, low, high); 0 for another number of arguments.
double Clamp(const double* a, int n) { return n != 3 ? 0 : std::min(std::max(a[0], a[1]), a[2]); }

// The argument count picks the meaning: truth test, equality test, choice by truth, choice by
// equality. Numbers less than 0.5 apart count as equal, so ifelse(3, 3.4, 7, 9) gives 7.
double IfElse(const double* a, int n) {
    switch (n) {
        case 1: return std::fabs(a[0]) >= 0.5 ? 1 : 0;
        case 2: return std::fabs(a[0] - a[1]) < 0.5 ? 1 : 0;
        case 3: return std::fabs(a[0]) >= 0.5 ? a[1] : a[2];
        case 4: return std::fabs(a[0] - a[1]) < 0.5 ? a[2] : a[3];
        default: return 0;
    }
}
// The third argument is the result for "not less", the fourth for "less": compar(2, 5, 7, 9) gives
// 9, and compar(5, 5, 7, 9) gives 7.
double Compar(const double* a, int n) { return n != 4 ? 0 : (a[0] < a[1] ? a[3] : a[2]); }
// Compares exactly, unlike ifelse, so a tiny rounding difference selects the fourth argument.
double Equals(const double* a, int n) { return n != 4 ? 0 : (a[0] == a[1] ? a[2] : a[3]); }

double Floor(double v) { return std::floor(v); }
double Ceil(double v) { return std::ceil(v); }
// Halves go to the even neighbour: round(2.5) is 2 and round(3.5) is 4.
double Round(double v) { return Engine::RoundHalfEven(v); }
double Lg(double v) { return std::log10(v); }
double Atan2(double y, double x) { return std::atan2(y, x); }

/// The parser's multi-argument functions refuse an empty argument list, so "f()" of these is written as a call of
/// a fixed function of no arguments before parsing.
std::string RewriteEmptyCalls(const std::string& text) {
    // Most formulas have no empty parentheses at all, and then nothing is to be rewritten.
    bool empty = false;
    // Looks for an opening parenthesis followed, after optional white space, by a closing one;
    // this cheap scan spares most formulas the regular expression.
    for (size_t open = text.find('('); open != std::string::npos && !empty; open = text.find('(', open + 1)) {
        const size_t next = text.find_first_not_of(" \t\n\r\f\v", open + 1);
        empty = next != std::string::npos && text[next] == ')';
    }
    if (!empty) return text;
    // "2*rnd( )" becomes "2*rnd_none()". The word boundary keeps a longer name that merely ends in
    // one of these from matching.
    static const std::regex kEmptyCall(R"(\b(rnd|lerp|mod|ifelse|compar|equals)\s*\(\s*\))");
    return std::regex_replace(text, kEmptyCall, "$1_none()");
}

}  // namespace

/// The parser with the parameters it found; their values live in `values`, which never moves them.
struct Expression::Parsed {
    mu::Parser parser;
    std::deque<double> values;

    // The parser calls this for each name it does not know and keeps the returned address, so the
    // element must never move; a deque keeps its elements in place when it grows at the end. A new
    // parameter starts at 0.
    static double* NewParameter(const char*, void* self) {
        auto& values = static_cast<Parsed*>(self)->values;
        values.push_back(0);
        return &values.back();
    }

    explicit Parsed(const std::string& formula) : Parsed() { Parse(formula); }

    /// The parser with the game's functions and constants, and no formula yet.
    Parsed() {
        // The parser stores this object's address, so a Parsed must stay where it was built;
        // Expression therefore holds it by pointer.
        parser.SetVarFactory(&Parsed::NewParameter, this);
        parser.DefineConst("PI", 3.14159265358979323846);
        parser.DefineConst("e", 2.71828182845904523536);
        // Random functions must not be folded into constants when the formula is parsed.
        parser.DefineFun("rnd", Rnd, false);
        parser.DefineFun("rnd_none", RndNone, false);
        parser.DefineFun("lerp", Lerp);
        parser.DefineFun("mod", Mod);
        parser.DefineFun("clamp", Clamp);
        parser.DefineFun("ifelse", IfElse);
        parser.DefineFun("compar", Compar);
        parser.DefineFun("equals", Equals);
        // An empty call gives 0, the same as these functions return for other unsupported argument
        // counts.
        for (const char* name : {"lerp_none", "mod_none", "ifelse_none", "compar_none", "equals_none"}) {
            parser.DefineFun(name, Zero);
        }
        parser.DefineFun("floor", Floor);
        parser.DefineFun("ceiling", Ceil);
        parser.DefineFun("ceil", Ceil);
        parser.DefineFun("round", Round);
        parser.DefineFun("lg", Lg);
        parser.DefineFun("atan2", Atan2);
    }

    /// Parses now, so that a bad formula fails here and not on evaluation.
    void Parse(const std::string& formula) {
        parser.SetExpr(RewriteEmptyCalls(formula));
        // SetExpr only stores the text; asking for the used variables forces the parse. That also
        // creates the parameters, so GetArguments can list them before any evaluation.
        parser.GetUsedVar();
    }
};

// The constructors and the destructor are defined here because the unique_ptr member needs the
// complete Parsed.
Expression::Expression() = default;
Expression::Expression(std::string formula) : formula(std::move(formula)) {}
Expression::Expression(const Expression& other) : formula(other.formula) {}
Expression::~Expression() = default;

Expression& Expression::operator=(const Expression& other) {
    // Going through SetFormula means that assigning an equal text keeps this object's parsed form
    // and parameter values.
    if (this != &other) SetFormula(other.formula);
    return *this;
}

void Expression::SetFormula(std::string text) {
    if (text == formula) return;
    formula = std::move(text);
    exp.reset();
}

Expression::Parsed* Expression::EnsureParsed() {
    // If parsing throws, exp stays empty, so the next call starts over.
    if (!exp) exp = std::make_unique<Parsed>(formula);
    return exp.get();
}

std::optional<std::map<std::string, double>> Expression::GetArguments() {
    if (formula.empty()) return std::nullopt;
    try {
        std::map<std::string, double> table;
        for (const auto& [name, value] : EnsureParsed()->parser.GetVar()) table.emplace(name, *value);
        return table;
    } catch (const mu::Parser::exception_type&) {
        return std::nullopt;
    }
}

bool Expression::GotArgument(std::string_view name) {
    const auto table = GetArguments();
    return table && table->count(std::string(name)) > 0;
}

std::optional<std::string> Expression::ParseError() const {
    if (formula.empty()) return std::nullopt;
    // Content checks a formula in every field it reads; one parser for the checks saves defining the functions
    // over again for each.
    thread_local Parsed check;
    try {
        // The variables go first, as they point into `values`. Clearing both also stops names from
        // piling up from one checked formula to the next.
        check.parser.ClearVar();
        check.values.clear();
        check.Parse(formula);
        return std::nullopt;
    } catch (const mu::Parser::exception_type& e) {
        return e.GetMsg();
    }
}

void Expression::Apply(const Arg& argument) {
    // Needs exp to be set, which Run ensures before applying anything. The value is written
    // straight into the parameter's storage, so no new parse is needed; a name the formula does
    // not use is ignored.
    const auto& table = exp->parser.GetVar();
    const auto it = table.find(argument.Key);
    if (it != table.end()) *it->second = argument.Value;
}

double Expression::Run(void (*apply)(Expression&, const void*), const void* pack) {
    if (formula.empty()) return 0;
    // Must be read before EnsureParsed fills exp; it limits the error log to the evaluation that
    // did the parsing.
    const bool parsedNow = !exp;
    try {
        EnsureParsed();
    } catch (const mu::Parser::exception_type&) {
        return 0;  // tried again, silently, on every call
    }
    try {
        // Saved arguments come first so that the caller's overwrite them: for "2*L+1" with a saved
        // L of 1 and a passed L of 4, the result is 9.
        BeforeEvaluation();
        apply(*this, pack);
        return exp->parser.Eval();
    } catch (const mu::Parser::exception_type& e) {
        if (parsedNow) Engine::Log::Error("Formula \"{}\": {}", formula, e.GetMsg());
    } catch (const std::exception& e) {
        if (parsedNow) Engine::Log::Error("Formula \"{}\": {}", formula, e.what());
    }
    return 0;
}

// Narrowing to float comes first and can change the result: 2.5000000001 becomes 2.5 and rounds to
// 2, where the double would round to 3.
int Expression::ToInt(double value) { return Engine::RoundToInt<int>(static_cast<double>(static_cast<float>(value))); }

}  // namespace Dravik

namespace Engine {

void Codec<Dravik::Expression>::Read(Dravik::Expression& out, const JsonValue& value, LoadContext& context) {
    if (value.IsNull()) {
        out.SetFormula({});
        return;
    }
    if (value.IsNumber()) {
        out.SetFormula(value.ToJson());
        return;
    }
    const std::string* text = value.TryString();
    if (!text) {
        context.Error("expected a formula text");
        return;
    }
    // The text is kept even when it does not parse; the error is reported, and evaluating the
    // formula gives 0.
    out.SetFormula(*text);
    if (const auto error = out.ParseError())
        context.Error(fmt::format("formula \"{}\" does not parse: {}", *text, *error));
}

JsonValue Codec<Dravik::Expression>::Write(const Dravik::Expression& v) {
    // An empty formula is written as null, which Read turns back into an empty formula.
    return v.IsDefined() ? JsonValue(v.Formula()) : JsonValue();
}

void Codec<Dravik::Expression>::Copy(Dravik::Expression& target, const Dravik::Expression& source, CloneContext&) {
    target = source;
}

void Codec<Dravik::ExpressionSavedArgs>::Read(Dravik::ExpressionSavedArgs& out, const JsonValue& value,
                                              LoadContext& context) {
    const JsonObject* object = value.TryObject();
    if (!object) {
        // The plain form has no arguments, so those left in a reused object are dropped.
        out.SavedArguments.clear();
        Codec<Dravik::Expression>::Read(out, value, context);
        return;
    }
    {
        LoadContext::Scope scope(context, "formula");
        const JsonValue* formula = object->Find("formula");
        // A missing "formula" is read as null and leaves the formula empty.
        Codec<Dravik::Expression>::Read(out, formula ? *formula : JsonValue(), context);
    }
    out.SavedArguments.clear();
    if (const JsonValue* args = object->Find("args")) {
        LoadContext::Scope scope(context, "args");
        const JsonObject* named = args->TryObject();
        if (!named) {
            context.Error("expected an object of numbers");
            return;
        }
        for (const auto& [key, number] : *named) {
            if (!number.IsNumber()) {
                LoadContext::Scope inner(context, key);
                context.Error("expected a number");
                // Only the faulty entry is skipped; the remaining arguments are still read.
                continue;
            }
            out.SavedArguments.push_back({key, number.AsNumber()});
        }
    }
}

JsonValue Codec<Dravik::ExpressionSavedArgs>::Write(const Dravik::ExpressionSavedArgs& v) {
    // Without saved arguments the short form is written, which Read accepts as well.
    if (v.SavedArguments.empty()) return Codec<Dravik::Expression>::Write(v);
    JsonObject args;
    for (const auto& arg : v.SavedArguments) args.Set(arg.Key, arg.Value);
    JsonObject object;
    object.Set("formula", Codec<Dravik::Expression>::Write(v));
    object.Set("args", std::move(args));
    return object;
}

void Codec<Dravik::ExpressionSavedArgs>::Copy(Dravik::ExpressionSavedArgs& target,
                                              const Dravik::ExpressionSavedArgs& source, CloneContext&) {
    target = source;
}

}  // namespace Engine
