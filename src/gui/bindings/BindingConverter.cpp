/*
 * Translates binding values into the type a view asks for. A view's typed read calls Convert with
 * the value, or null when unbound, and unpacks the std::any that comes back; an empty or
 * differently typed result becomes an InvalidCast there. The cast converter tries a chain of
 * conversions, the sprite converter substitutes its own sprite, and the defined converter reduces
 * a value to a yes or no. None of the conversions changes the value it reads.
 */
#include "gui/bindings/BindingConverter.h"

#include <algorithm>
#include <cctype>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(BindingConverter)
DESCRIBE(BindingCastConverter)
DESCRIBE(BindingDefaultSprite)
DESCRIBE(BindingDefinedConverter)

void BindingConverter::Describe(Engine::Type<BindingConverter>&) {}
void BindingCastConverter::Describe(Engine::Type<BindingCastConverter>&) {}
void BindingDefaultSprite::Describe(Engine::Type<BindingDefaultSprite>& type) {
    type.Field("sprite", &BindingDefaultSprite::sprite);
}
void BindingDefinedConverter::Describe(Engine::Type<BindingDefinedConverter>&) {}

// Keyed by the address of the type info, so a class must be passed with the same object each time
// to get the same converter. Callers share that converter and any settings made on it.
std::shared_ptr<BindingConverter> BindingConverter::GetDefault(const Engine::TypeInfo& type) {
    static std::map<const Engine::TypeInfo*, std::shared_ptr<BindingConverter>> defaults;
    std::shared_ptr<BindingConverter>& shared = defaults[&type];
    if (!shared) shared.reset(dynamic_cast<BindingConverter*>(type.Create().release()));
    return shared;
}

namespace {
template <typename T>
bool TryAs(const IBindingDataType& value, std::type_index to, std::any& out) {
    // The type is tested before the value is read, so in a chain of these calls just the one for
    // the requested type reads.
    if (to != typeid(T)) return false;
    T read{};
    if (!value.Read(read)) return false;
    out = read;
    return true;
}

// A value of one of the plain kinds converted to another, as numbers, truth values and texts convert.
template <typename T>
bool TryNumber(const std::any& from, std::type_index to, std::any& out) {
    double number = 0;
    if (const auto* d = std::any_cast<double>(&from))
        number = *d;
    else if (const auto* f = std::any_cast<float>(&from))
        number = *f;
    else if (const auto* i = std::any_cast<int>(&from))
        number = *i;
    else if (const auto* b = std::any_cast<bool>(&from))
        number = *b ? 1 : 0;
    else
        return false;
    // The target rules differ from those of other conversions: 0.4 becomes true as a bool, though
    // IsDefined calls it false, and an int goes through RoundToInt, whereas the int face of
    // BDNumber truncates.
    if (to != typeid(T)) return false;
    if constexpr (std::is_same_v<T, bool>)
        out = number != 0;
    else if constexpr (std::is_same_v<T, int>)
        out = Engine::RoundToInt<int>(number);
    else
        out = static_cast<T>(number);
    return true;
}

std::any DefaultOf(std::type_index to) {
    if (to == typeid(double)) return 0.0;
    if (to == typeid(float)) return 0.0f;
    if (to == typeid(int)) return 0;
    if (to == typeid(bool)) return false;
    if (to == typeid(std::string)) return std::string();
    if (to == typeid(Engine::SpriteHandle)) return Engine::SpriteHandle();
    // A type not listed gives an empty result, which the view's read turns into an InvalidCast.
    return {};
}
}  // namespace

std::any BindingCastConverter::Convert(const IBindingDataType* value, std::type_index to) const {
    if (!value) return DefaultOf(to);
    std::any out;
    // The value's own typed reading comes first, so its rules, such as the short text form of a
    // number, win over the generic casts below.
    if (TryAs<bool>(*value, to, out) || TryAs<int>(*value, to, out) || TryAs<float>(*value, to, out) ||
        TryAs<double>(*value, to, out) || TryAs<std::string>(*value, to, out) || TryAs<Color32>(*value, to, out))
        return out;
    const std::any untyped = value->Value();
    // Covers kinds missing from the chain above, such as arrays and callbacks, when the held type
    // is exactly the requested one.
    if (untyped.has_value() && std::type_index(untyped.type()) == to) return untyped;
    if (TryNumber<double>(untyped, to, out) || TryNumber<float>(untyped, to, out) || TryNumber<int>(untyped, to, out) ||
        TryNumber<bool>(untyped, to, out))
        return out;
    if (to == typeid(std::string)) {
        if (const auto* sprite = std::any_cast<Engine::SpriteHandle>(&untyped)) return sprite->Path();
    }
    // A value that nothing above could convert is drawn as the default rather than reported, if
    // its type has one.
    return DefaultOf(to);
}

// Ignores the requested type and returns a sprite handle, so a view that asks for another type
// gets an InvalidCast. An empty handle counts as no sprite and is replaced too.
std::any BindingDefaultSprite::Convert(const IBindingDataType* value, std::type_index) const {
    if (!value) return sprite;
    const std::any untyped = value->Value();
    const auto* shown = std::any_cast<Engine::SpriteHandle>(&untyped);
    return shown && !shown->Empty() ? *shown : sprite;
}

// Must list the same four types as Convert below, which returns an empty result for others.
bool BindingDefinedConverter::CanConvertTo(std::type_index type) const {
    return type == typeid(int) || type == typeid(bool) || type == typeid(float) || type == typeid(double);
}

bool BindingDefinedConverter::IsDefined(const IBindingDataType* value) {
    if (!value) return false;
    bool truth = false;
    if (dynamic_cast<const BindingDataType<bool>*>(value) && value->Read(truth)) return truth;
    const std::any untyped = value->Value();
    if (!untyped.has_value()) return false;
    // For an int, above zero equals at least one half: 1 is defined, 0 and -3 are not.
    if (const auto* i = std::any_cast<int>(&untyped)) return *i > 0;
    // 0.5 counts as defined, 0.49 and negative numbers do not.
    if (const auto* f = std::any_cast<float>(&untyped)) return *f >= 0.5f;
    if (const auto* d = std::any_cast<double>(&untyped)) return *d >= 0.5;
    // The lambda takes an unsigned char because isspace is undefined for negative values, which
    // bytes outside ASCII can have in a plain char.
    if (const auto* text = std::any_cast<std::string>(&untyped))
        return std::any_of(text->begin(), text->end(), [](unsigned char c) { return !std::isspace(c); });
    if (const auto* sprite = std::any_cast<Engine::SpriteHandle>(&untyped)) return !sprite->Empty();
    return true;
}

std::any BindingDefinedConverter::Convert(const IBindingDataType* value, std::type_index to) const {
    const bool defined = IsDefined(value);
    if (to == typeid(bool)) return defined;
    if (to == typeid(int)) return defined ? 1 : 0;
    if (to == typeid(float)) return defined ? 1.0f : 0.0f;
    if (to == typeid(double)) return defined ? 1.0 : 0.0;
    return {};
}

}  // namespace Dravik
