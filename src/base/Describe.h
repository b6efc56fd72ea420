#pragma once
// The templates that turn a class's Describe function into its TypeInfo, with the codecs of every field type
// (ValueCodecs.h, CompositeCodecs.h) and the load and clone contexts (LoadContext.h). Include this only in .cpp
// files.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/CompositeCodecs.h"
#include "base/LoadContext.h"
#include "base/Object.h"
#include "base/Type.h"

namespace Engine {

struct FieldAccess {
    virtual ~FieldAccess() = default;
    virtual void Read(void* object, const JsonValue& value, LoadContext& context) const = 0;
    virtual JsonValue Write(const void* object) const = 0;
    virtual void Copy(void* target, const void* source, CloneContext& context) const = 0;
    virtual std::string KindName() const = 0;
    /// The field's address inside `object` and its C++ type, for code that writes fields directly (clips).
    virtual void* Locate(void* object) const = 0;
    virtual const std::type_info& ValueType() const = 0;
};

struct FieldInfo {
    std::string name;
    std::shared_ptr<FieldAccess> access;
    bool required = false;
};

struct MethodInfo {
    std::string name;
    int arity = 0;
    /// Calls the method on an object of the describing class; `argument` is used when the method takes one.
    std::function<void(void* self, const JsonValue& argument, LoadContext& context)> invoke;
};

template <typename T, typename V>
class MemberAccess final : public FieldAccess {
public:
    explicit MemberAccess(V T::*member) : member(member) {}
    void Read(void* object, const JsonValue& value, LoadContext& context) const override {
        Codec<V>::Read(static_cast<T*>(object)->*member, value, context);
    }
    JsonValue Write(const void* object) const override {
        return Codec<V>::Write(static_cast<const T*>(object)->*member);
    }
    void Copy(void* target, const void* source, CloneContext& context) const override {
        Codec<V>::Copy(static_cast<T*>(target)->*member, static_cast<const T*>(source)->*member, context);
    }
    std::string KindName() const override { return Codec<V>::Name(); }
    void* Locate(void* object) const override { return &(static_cast<T*>(object)->*member); }
    const std::type_info& ValueType() const override { return typeid(V); }

private:
    V T::*member;
};

/// Options of a described field.
class FieldOptions {
public:
    FieldOptions(TypeInfo& info, size_t index) : info(info), index(index) {}
    /// The content check reports a missing value.
    FieldOptions& Required() {
        info.MutableFields()[index].required = true;
        return *this;
    }

private:
    TypeInfo& info;
    size_t index;
};

template <typename T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    template <typename V>
    FieldOptions Field(std::string name, V T::*member) {
        info.MutableFields().push_back({std::move(name), std::make_shared<MemberAccess<T, V>>(member)});
        return FieldOptions(info, info.MutableFields().size() - 1);
    }
    /// A field that T takes over from a base class which has no description of its own.
    template <typename V, typename B>
    requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) FieldOptions Field(std::string name, V B::*member) {
        return Field(std::move(name), static_cast<V T::*>(member));
    }

    /// A method that content may call by name (buttons, clip events), with no argument or one.
    template <typename R, typename... A>
    Type& Method(std::string name, R (T::*method)(A...)) {
        static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
        MethodInfo m{std::move(name), static_cast<int>(sizeof...(A))};
        m.invoke = [method](void* self, const JsonValue& argument, LoadContext& context) {
            if constexpr (sizeof...(A) == 0) {
                (void)argument;
                (void)context;
                (static_cast<T*>(self)->*method)();
            } else {
                using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
                Arg value{};
                Codec<Arg>::Read(value, argument, context);
                (static_cast<T*>(self)->*method)(value);
            }
        };
        info.MutableMethods().push_back(std::move(m));
        return *this;
    }

    Type& Flags(uint32_t flags) {
        info.flags |= flags;
        return *this;
    }

    /// Gives the class an early (negative) or late (positive) place in the frame.
    Type& ExecutionOrder(int order) {
        info.executionOrder = order;
        return *this;
    }

    TypeInfo& Info() { return info; }

private:
    TypeInfo& info;
};

namespace detail {
std::string TypeNameFromSignature(std::string_view signature);
}

/// The qualified name of T, as the compiler spells it ("Dravik::PairHint").
template <typename T>
std::string QualifiedName() {
    return detail::TypeNameFromSignature(__PRETTY_FUNCTION__);
}

template <typename T>
const TypeInfo& RegisterType() {
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<typename T::Super>) base = &T::Super::StaticType();
    std::string full = QualifiedName<T>();
    const size_t colon = full.rfind("::");
    std::string name = colon == std::string::npos ? full : full.substr(colon + 2);
    auto info = std::make_unique<TypeInfo>(std::move(name), std::move(full), base);
    if constexpr (std::is_base_of_v<Object, T>) {
        info->isObject = true;
        info->fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info->create = [] { return std::unique_ptr<Object>(new T()); };
        }
    } else {
        if constexpr (std::is_default_constructible_v<T>) {
            info->createValue = [] { return static_cast<void*>(new T()); };
            info->destroyValue = [](void* value) { delete static_cast<T*>(value); };
        }
    }
    info->flags = DescribeFlags(static_cast<T*>(nullptr));
    if (base) info->executionOrder = base->executionOrder;
    Type<T> builder(*info);
    T::Describe(builder);
    return RegisterTypeInfo(std::move(info));
}

/// Calls a method by name with an optional argument; false with an error in the context when there is none.
bool InvokeMethod(Object& target, std::string_view method, const JsonValue& argument, LoadContext& context);

}  // namespace Engine

/// Defines the description of a class declared with DESCRIBED or DESCRIBED_STRUCT. Use inside the class's
/// namespace, in its .cpp.
#define DESCRIBE(Class)                                                          \
    const ::Engine::TypeInfo& Class::StaticType() {                              \
        static const ::Engine::TypeInfo& info = ::Engine::RegisterType<Class>(); \
        return info;                                                             \
    }                                                                            \
    namespace {                                                                  \
    [[maybe_unused]] const bool kDescribed##Class = (Class::StaticType(), true); \
    }

/// The same for a nested class: DESCRIBE_NESTED(Delay::Condition, DelayCondition).
#define DESCRIBE_NESTED(Class, Id)                                               \
    const ::Engine::TypeInfo& Class::StaticType() {                              \
        static const ::Engine::TypeInfo& info = ::Engine::RegisterType<Class>(); \
        return info;                                                             \
    }                                                                            \
    namespace {                                                                  \
    [[maybe_unused]] const bool kDescribed##Id = (Class::StaticType(), true);    \
    }

/// Names the members of an enumeration for content: DESCRIBE_ENUM(Priority, {"Low", -1}, {"Normal", 0}).
#define DESCRIBE_ENUM(Enum, ...)                                                                \
    namespace {                                                                                 \
    [[maybe_unused]] const bool kEnum##Enum =                                                   \
        (::Engine::RegisterEnum(typeid(Enum), ::Engine::EnumDescription{{__VA_ARGS__}}), true); \
    }
