#pragma once
// Formulas that designers write in content ("2*L+1", "rnd(5, 10)"), parsed once and evaluated with named numbers
// that the calling code supplies.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/Codec.h"

namespace Dravik {

/// A formula text with its parsed form. Every name in it that is not a function or constant is a parameter, and a
/// parameter keeps the last value given to it from one evaluation to the next. Evaluation never fails: a formula
/// that does not parse gives 0 silently; one that fails while evaluating logs an error once, right after it was
/// parsed, and then gives 0. One Expression must not be evaluated from two threads at once.
class Expression {
public:
    /// A named number for a formula's parameter; the key is compared case-sensitively.
    struct Arg {
        std::string Key;
        double Value = 0;
    };
    using Arguments = std::vector<Arg>;

    Expression();
    explicit Expression(std::string formula);
    /// A copy has the text only; it parses on its first use and starts from fresh parameters.
    Expression(const Expression& other);
    Expression& operator=(const Expression& other);
    virtual ~Expression();

    const std::string& Formula() const { return formula; }
    /// Setting a different text drops the parsed form and the parameter values.
    void SetFormula(std::string text);
    bool IsDefined() const { return !formula.empty(); }

    /// The parameters and their current values; none when the formula does not parse.
    std::optional<std::map<std::string, double>> GetArguments();
    bool GotArgument(std::string_view name);
    /// The parser's message when the formula does not parse, else none (the content check names such formulas).
    std::optional<std::string> ParseError() const;

    /// Each argument is an `Arg`, a list of them, or a pointer to a list (none is skipped); later ones win.
    template <typename... A>
    double Evaluate(const A&... arguments) {
        const std::tuple<const A&...> pack(arguments...);
        return Run(&ApplyPack<A...>, &pack);
    }
    double Evaluate(std::initializer_list<Arg> arguments) { return Evaluate(Arguments(arguments)); }

    /// `Evaluate` in single precision, rounded halves to even, saturated to 32 bits.
    template <typename... A>
    int EvaluateToInt(const A&... arguments) {
        return ToInt(Evaluate(arguments...));
    }
    int EvaluateToInt(std::initializer_list<Arg> arguments) { return ToInt(Evaluate(arguments)); }

protected:
    /// Runs before the call's own arguments are applied.
    virtual void BeforeEvaluation() {}
    void Apply(const Arg& argument);
    void Apply(const Arguments& arguments) {
        for (const Arg& argument : arguments) Apply(argument);
    }
    void Apply(const Arguments* arguments) {
        if (arguments) Apply(*arguments);
    }

private:
    struct Parsed;

    template <typename... A>
    static void ApplyPack(Expression& self, const void* pack) {
        std::apply([&self](const auto&... argument) { (self.Apply(argument), ...); },
                   *static_cast<const std::tuple<const A&...>*>(pack));
    }
    double Run(void (*apply)(Expression&, const void*), const void* pack);
    Parsed* EnsureParsed();
    static int ToInt(double value);

    std::string formula;
    std::unique_ptr<Parsed> exp;
};

/// A formula with fixed arguments of its own, applied before the caller's (which win for the same key).
class ExpressionSavedArgs : public Expression {
public:
    using Expression::Expression;

    Arguments SavedArguments;

protected:
    void BeforeEvaluation() override { Apply(SavedArguments); }
};

/// True for a present expression with a formula.
inline bool IsDefinedExp(const Expression* expression) { return expression && expression->IsDefined(); }

}  // namespace Dravik

namespace Engine {

/// Content writes a formula as a text (a plain number may stand as a number); one that does not parse is an error
/// naming the field.
template <>
struct Codec<Dravik::Expression> {
    static void Read(Dravik::Expression& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const Dravik::Expression& v);
    static void Copy(Dravik::Expression& target, const Dravik::Expression& source, CloneContext& context);
    static std::string Name() { return "formula"; }
};

/// A formula with saved arguments reads as its text, or as {"formula": text, "args": {name: number}}.
template <>
struct Codec<Dravik::ExpressionSavedArgs> {
    static void Read(Dravik::ExpressionSavedArgs& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const Dravik::ExpressionSavedArgs& v);
    static void Copy(Dravik::ExpressionSavedArgs& target, const Dravik::ExpressionSavedArgs& source,
                     CloneContext& context);
    static std::string Name() { return "formula"; }
};

}  // namespace Engine
