#pragma once
// Observable values that windows and list items expose to the views bound to them.
#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "base/Event.h"

namespace Dravik {

/// Thrown when an untyped value of the wrong type is given to a binding value, or read as the wrong kind.
class InvalidCast : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A colour as four bytes r, g, b, a.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
};

/// The untyped face of every binding value: what a view subscribes to and reads. Besides its own type a kind may
/// offer typed faces (its conversions), so that a view wanting an int, a double or a text reads a value of another
/// kind without a converter. A value may also publish further binding values by name.
class IBindingDataType {
public:
    virtual ~IBindingDataType() = default;

    /// The stored value wrapped in a `std::any` (empty for an absent reference).
    virtual std::any Value() const = 0;
    /// Requires an object of the value's own type; an empty one only for reference kinds. Else `InvalidCast`.
    virtual void Value(const std::any& value) = 0;
    /// Sets the current value again, so that kinds that notify on every set notify once more.
    virtual void Refresh() = 0;
    virtual std::type_index ValueType() const = 0;
    /// A binding value published under that name, or null.
    virtual IBindingDataType* Find(std::string_view /*name*/) { return nullptr; }

    /// Reads through the own type or a typed face; false when the kind has neither for T.
    template <typename T>
    bool Read(T& out) const {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Color32>) {
            if (ReadFace(out)) return true;
        }
        const std::any untyped = Value();
        if (const T* own = std::any_cast<T>(&untyped)) {
            out = *own;
            return true;
        }
        return false;
    }
    /// Writes through a typed face; false when the kind has none for T (its own type is set with `Value`).
    template <typename T>
    bool Write(const T& in) {
        return WriteFace(in);
    }

    /// Raised after every accepted set, synchronously, in subscription order.
    Engine::Event<> OnChanged;

protected:
    virtual bool ReadFace(bool&) const { return false; }
    virtual bool ReadFace(int&) const { return false; }
    virtual bool ReadFace(float&) const { return false; }
    virtual bool ReadFace(double&) const { return false; }
    virtual bool ReadFace(std::string&) const { return false; }
    virtual bool ReadFace(Color32&) const { return false; }
    virtual bool WriteFace(bool) { return false; }
    virtual bool WriteFace(int) { return false; }
    virtual bool WriteFace(float) { return false; }
    virtual bool WriteFace(double) { return false; }
    virtual bool WriteFace(const std::string&) { return false; }
    virtual bool WriteFace(Color32) { return false; }
};

/// The base of all kinds: stores a T and raises `OnChanged` on every set. Constructors do not notify.
template <typename T>
class BindingDataType : public IBindingDataType {
public:
    BindingDataType() = default;
    explicit BindingDataType(T initial) : value(std::move(initial)) {}

    const T& Get() const { return value; }
    virtual void Set(T newValue) {
        value = std::move(newValue);
        OnChanged.Raise();
    }
    std::any Value() const override { return value; }
    void Value(const std::any& untyped) override { Set(Unbox(untyped)); }
    void Refresh() override { Set(T(value)); }
    std::type_index ValueType() const override { return typeid(T); }

protected:
    static T Unbox(const std::any& untyped) {
        if (const T* typed = std::any_cast<T>(&untyped)) return *typed;
        throw InvalidCast(std::string("a binding value was set with another type than ") + typeid(T).name());
    }

    T value{};
};

}  // namespace Dravik
