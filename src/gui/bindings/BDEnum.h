#pragma once
// An enumeration and any shared object as binding values.
#include <memory>
#include <string>
#include <type_traits>

#include "base/Describe.h"
#include "base/Log.h"
#include "gui/bindings/BindingValue.h"

namespace Dravik::BindingDataComponents {

/// An enumeration member that notifies on every set. Its number faces read and write the member's number; its
/// text face reads the member's name and sets from one, ignoring (with a warning) a text that names no member.
template <typename T>
requires std::is_enum_v<T>
class BDEnum : public BindingDataType<T> {
public:
    using BindingDataType<T>::BindingDataType;

protected:
    bool ReadFace(int& out) const override { return Number(out); }
    bool ReadFace(float& out) const override { return Number(out); }
    bool ReadFace(double& out) const override { return Number(out); }
    bool ReadFace(std::string& out) const override {
        const Engine::EnumDescription* names = Engine::FindEnum(typeid(T));
        out = names ? std::string(names->NameOf(static_cast<int64_t>(this->value)))
                    : std::to_string(static_cast<int64_t>(this->value));
        return true;
    }
    bool WriteFace(int in) override { return FromNumber(in); }
    bool WriteFace(float in) override { return FromNumber(Engine::SaturatingCast<int64_t>(in)); }
    bool WriteFace(double in) override { return FromNumber(Engine::SaturatingCast<int64_t>(in)); }
    bool WriteFace(const std::string& in) override {
        const Engine::EnumDescription* names = Engine::FindEnum(typeid(T));
        if (const auto parsed = names ? names->Parse(in) : std::nullopt) {
            this->Set(static_cast<T>(*parsed));
        } else {
            Engine::Log::Warning("\"" + in + "\" names no member of " + typeid(T).name());
        }
        return true;
    }

private:
    template <typename N>
    bool Number(N& out) const {
        out = static_cast<N>(static_cast<int64_t>(this->value));
        return true;
    }
    bool FromNumber(int64_t in) {
        this->Set(static_cast<T>(in));
        return true;
    }
};

/// Any shared object that notifies on every set. Its text face reads the empty text without an object, the name
/// of one that has a name, else its text form; text cannot be written to it.
template <typename T>
class BDObject : public BindingDataType<std::shared_ptr<T>> {
public:
    using BindingDataType<std::shared_ptr<T>>::BindingDataType;

protected:
    bool ReadFace(std::string& out) const override {
        const T* object = this->value.get();
        if (!object) {
            out.clear();
        } else if constexpr (requires { std::string(object->Name()); }) {
            out = std::string(object->Name());
        } else if constexpr (requires { std::string(object->ToString()); }) {
            out = std::string(object->ToString());
        } else {
            out = typeid(T).name();
        }
        return true;
    }
};

}  // namespace Dravik::BindingDataComponents
