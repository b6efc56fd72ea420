#pragma once
// The templates that turn a class's Describe function into its TypeInfo, and the contexts that loading and
// cloning carry. Include this only in .cpp files.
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

#include "base/Codec.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "base/Type.h"

namespace Engine {

// ---- Contexts

/// Turns the reference texts of content ("@/Hud/Play", "ui/button_green") into objects; the scene loader
/// provides it. Answers nullptr after adding an error to the context when the reference does not resolve.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// `context.anchor` is the object in whose fields the reference was written.
    virtual Object* Resolve(std::string_view reference, const TypeInfo& expected, LoadContext& context) = 0;
};

/// What loading carries: where it reads (for messages), the errors found, and the references waiting to be
/// resolved once every object of the file exists.
class LoadContext {
public:
    explicit LoadContext(std::string file = {}) : file(std::move(file)) {}

    /// Records an error at the current place: "file: path.to.field: message".
    void Error(std::string_view message);
    std::string Where() const;
    bool HasErrors() const { return !errors.empty(); }
    const std::vector<std::string>& Errors() const { return errors; }
    /// Throws a ContentError with every error recorded so far.
    void ThrowIfErrors() const;

    /// Enters a field or index for the messages of what is read inside it.
    class Scope {
    public:
        Scope(LoadContext& context, std::string part) : context(context) { context.path.push_back(std::move(part)); }
        ~Scope() { context.path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& context;
    };

    /// Queues a reference; `assign` receives the resolved object (or nullptr).
    void Defer(std::string reference, const TypeInfo& expected, std::function<void(Object*)> assign);
    /// Resolves the queued references through the resolver.
    void ResolvePending();

    std::string file;
    ReferenceResolver* resolver = nullptr;
    /// The object whose fields are being read; relative references start from it.
    Ref<Object> anchor;

private:
    struct Pending {
        std::string reference;
        const TypeInfo* expected;
        std::function<void(Object*)> assign;
        std::string where;
        Ref<Object> anchor;
    };
    std::vector<std::string> path;
    std::vector<std::string> errors;
    std::vector<Pending> pending;
};

/// Raised when content does not load; the message names file and field of every error.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Maps the objects of a cloned subtree to their copies, so that inner references point inside the copy.
class CloneContext {
public:
    void Map(const Object* original, Object* copy) { remap[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = remap.find(original);
        return it == remap.end() ? const_cast<Object*>(original) : it->second;
    }
    /// Owned objects met more than once in one copy share one copy, so shared parts and cycles stay so.
    void MapOwned(const Object* original, std::shared_ptr<Object> copy) { owned[original] = std::move(copy); }
    std::shared_ptr<Object> FindOwned(const Object* original) const {
        auto it = owned.find(original);
        return it == owned.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> remap;
    std::unordered_map<const Object*, std::shared_ptr<Object>> owned;
};

// ---- Field and method descriptions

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

// ---- Enumerations

/// Names of an enumeration's members, registered by DESCRIBE_ENUM; content may use a name or a number.
struct EnumDescription {
    std::vector<std::pair<std::string, int64_t>> members;
    std::optional<int64_t> Parse(std::string_view name) const;
    std::string_view NameOf(int64_t value) const;
};
void RegisterEnum(std::type_index type, EnumDescription description);
const EnumDescription* FindEnum(std::type_index type);

// ---- Codecs: how one C++ type reads from, writes to and copies between objects

void ReadFields(Object& object, const JsonObject& json, LoadContext& context,
                std::initializer_list<std::string_view> skip = {});
/// Reports each field marked Required that `json` leaves out. Only for an object made from `json` alone: an
/// override of a prefab's object may leave out what the prefab gave.
void CheckRequiredFields(const Object& object, const JsonObject& json, LoadContext& context);
void CopyFields(Object& target, const Object& source, CloneContext& context);
JsonObject WriteFields(const Object& object);

template <typename V>
inline constexpr bool kIsDescribedStruct = false;

namespace detail {
template <typename V, typename = void>
struct HasStaticType : std::false_type {};
template <typename V>
struct HasStaticType<V, std::void_t<decltype(V::StaticType())>> : std::true_type {};

void ReadFieldsInto(const TypeInfo& type, void* object, const JsonObject& json, LoadContext& context);
JsonValue WriteFieldsOf(const TypeInfo& type, const void* object);
void CopyFieldsOf(const TypeInfo& type, void* target, const void* source, CloneContext& context);
bool ReadNumber(const JsonValue& value, double& out, LoadContext& context);
}  // namespace detail

template <>
struct Codec<bool> {
    static void Read(bool& out, const JsonValue& value, LoadContext& context) {
        if (const bool* b = value.TryBool()) {
            out = *b;
        } else {
            context.Error("expected true or false");
        }
    }
    static JsonValue Write(const bool& v) { return v; }
    static void Copy(bool& target, const bool& source, CloneContext&) { target = source; }
    static std::string Name() { return "bool"; }
};

template <typename V>
struct Codec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static void Read(V& out, const JsonValue& value, LoadContext& context) {
        double number = 0;
        if (!detail::ReadNumber(value, number, context)) return;
        if (number != std::floor(number) || number < static_cast<double>(std::numeric_limits<V>::min()) ||
            number > static_cast<double>(std::numeric_limits<V>::max())) {
            context.Error(fmt::format("{} is not a whole number in range", value.ToJson()));
            return;
        }
        out = static_cast<V>(number);
    }
    static JsonValue Write(const V& v) { return static_cast<int64_t>(v); }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
    static std::string Name() { return "integer"; }
};

template <typename V>
struct Codec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void Read(V& out, const JsonValue& value, LoadContext& context) {
        double number = 0;
        if (detail::ReadNumber(value, number, context)) out = static_cast<V>(number);
    }
    static JsonValue Write(const V& v) { return v; }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
    static std::string Name() { return "number"; }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& out, const JsonValue& value, LoadContext& context) {
        if (const std::string* s = value.TryString()) {
            out = *s;
        } else {
            context.Error("expected a text");
        }
    }
    static JsonValue Write(const std::string& v) { return v; }
    static void Copy(std::string& target, const std::string& source, CloneContext&) { target = source; }
    static std::string Name() { return "text"; }
};

template <typename V>
struct Codec<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void Read(V& out, const JsonValue& value, LoadContext& context) {
        const EnumDescription* names = FindEnum(typeid(V));
        if (const std::string* s = value.TryString()) {
            if (auto parsed = names ? names->Parse(*s) : std::nullopt) {
                out = static_cast<V>(*parsed);
            } else {
                context.Error(fmt::format("unknown value \"{}\"", *s));
            }
            return;
        }
        if (value.IsArray() && names) {
            // A list of names combines flags.
            int64_t bits = 0;
            for (const auto& item : value.AsArray()) {
                auto parsed = item.TryString() ? names->Parse(*item.TryString()) : std::nullopt;
                if (!parsed) {
                    context.Error(fmt::format("unknown flag {}", item.ToJson()));
                    return;
                }
                bits |= *parsed;
            }
            out = static_cast<V>(bits);
            return;
        }
        if (value.IsInt()) {
            out = static_cast<V>(value.AsInt());
            return;
        }
        context.Error("expected a name or number");
    }
    static JsonValue Write(const V& v) {
        const EnumDescription* names = FindEnum(typeid(V));
        const auto number = static_cast<int64_t>(v);
        if (names && !names->NameOf(number).empty()) return std::string(names->NameOf(number));
        return number;
    }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
    static std::string Name() { return "enumeration"; }
};

namespace detail {
bool ReadFloats(const JsonValue& value, float* out, int count, LoadContext& context);
}

template <typename V>
struct Codec<V, std::enable_if_t<std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> || std::is_same_v<V, Vec4>>> {
    static constexpr int N = V::length();
    static void Read(V& out, const JsonValue& value, LoadContext& context) {
        float f[4] = {};
        if (detail::ReadFloats(value, f, N, context)) {
            for (int i = 0; i < N; ++i) out[i] = f[i];
        }
    }
    static JsonValue Write(const V& v) {
        JsonArray a;
        for (int i = 0; i < N; ++i) a.Add(v[i]);
        return a;
    }
    static void Copy(V& target, const V& source, CloneContext&) { target = source; }
    static std::string Name() { return fmt::format("[{} numbers]", N); }
};

/// Whole-number pairs such as cell positions: [x, y].
template <>
struct Codec<IVec2> {
    static void Read(IVec2& out, const JsonValue& value, LoadContext& context) {
        float f[2] = {};
        if (!detail::ReadFloats(value, f, 2, context)) return;
        if (f[0] != std::floor(f[0]) || f[1] != std::floor(f[1])) {
            context.Error(fmt::format("{} is not a pair of whole numbers", value.ToJson()));
            return;
        }
        out = IVec2(static_cast<int>(f[0]), static_cast<int>(f[1]));
    }
    static JsonValue Write(const IVec2& v) {
        JsonArray a;
        a.Add(static_cast<int64_t>(v.x));
        a.Add(static_cast<int64_t>(v.y));
        return a;
    }
    static void Copy(IVec2& target, const IVec2& source, CloneContext&) { target = source; }
    static std::string Name() { return "[2 whole numbers]"; }
};

/// Colours read from "#rrggbb", "#rrggbbaa" or [r, g, b, a] with channels 0 to 1.
template <>
struct Codec<Color> {
    static void Read(Color& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const Color& v);
    static void Copy(Color& target, const Color& source, CloneContext&) { target = source; }
    static std::string Name() { return "colour"; }
};

template <>
struct Codec<Rect> {
    static void Read(Rect& out, const JsonValue& value, LoadContext& context) {
        float f[4] = {};
        if (detail::ReadFloats(value, f, 4, context)) out = {f[0], f[1], f[2], f[3]};
    }
    static JsonValue Write(const Rect& v) { return JsonArray{v.x, v.y, v.width, v.height}; }
    static void Copy(Rect& target, const Rect& source, CloneContext&) { target = source; }
    static std::string Name() { return "rectangle"; }
};

template <>
struct Codec<JsonValue> {
    static void Read(JsonValue& out, const JsonValue& value, LoadContext&) { out = value; }
    static JsonValue Write(const JsonValue& v) { return v; }
    static void Copy(JsonValue& target, const JsonValue& source, CloneContext&) { target = source; }
    static std::string Name() { return "JSON"; }
};

template <>
struct Codec<JsonObject> {
    static void Read(JsonObject& out, const JsonValue& value, LoadContext& context) {
        if (const JsonObject* o = value.TryObject()) {
            out = *o;
        } else {
            context.Error("expected an object");
        }
    }
    static JsonValue Write(const JsonObject& v) { return v; }
    static void Copy(JsonObject& target, const JsonObject& source, CloneContext&) { target = source; }
    static std::string Name() { return "object"; }
};

/// A reference to a scene object, component or asset, resolved once the whole file is loaded.
template <typename T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& out, const JsonValue& value, LoadContext& context) {
        if (value.IsNull()) {
            out.Reset();
            return;
        }
        const std::string* text = value.TryString();
        if (!text) {
            context.Error("expected a reference text");
            return;
        }
        Ref<T>* slot = &out;
        context.Defer(*text, T::StaticType(), [slot](Object* object) { *slot = Ref<T>(dynamic_cast<T*>(object)); });
    }
    static JsonValue Write(const Ref<T>& v) { return v ? JsonValue(fmt::format("#{}", v->InstanceId())) : JsonValue(); }
    static void Copy(Ref<T>& target, const Ref<T>& source, CloneContext& context) {
        target = Ref<T>(dynamic_cast<T*>(context.Find(source.Get())));
    }
    static std::string Name() { return "reference to " + T::StaticType().Name(); }
};

template <typename V>
struct Codec<std::vector<V>> {
    static void Read(std::vector<V>& out, const JsonValue& value, LoadContext& context) {
        const JsonArray* array = value.TryArray();
        if (!array) {
            context.Error("expected a list");
            return;
        }
        out.clear();
        out.resize(array->Count());
        for (size_t i = 0; i < array->Count(); ++i) {
            LoadContext::Scope scope(context, fmt::format("[{}]", i));
            Codec<V>::Read(out[i], (*array)[i], context);
        }
    }
    static JsonValue Write(const std::vector<V>& v) {
        JsonArray a;
        for (const auto& item : v) a.Add(Codec<V>::Write(item));
        return a;
    }
    static void Copy(std::vector<V>& target, const std::vector<V>& source, CloneContext& context) {
        target.clear();
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) Codec<V>::Copy(target[i], source[i], context);
    }
    static std::string Name() { return "list of " + Codec<V>::Name(); }
};

template <typename V>
struct Codec<std::optional<V>> {
    static void Read(std::optional<V>& out, const JsonValue& value, LoadContext& context) {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        Codec<V>::Read(out.emplace(), value, context);
    }
    static JsonValue Write(const std::optional<V>& v) { return v ? Codec<V>::Write(*v) : JsonValue(); }
    static void Copy(std::optional<V>& target, const std::optional<V>& source, CloneContext& context) {
        if (!source) {
            target.reset();
        } else {
            Codec<V>::Copy(target.emplace(), *source, context);
        }
    }
    static std::string Name() { return Codec<V>::Name() + " or null"; }
};

/// A text-keyed table in content order.
template <typename V>
struct Codec<std::vector<std::pair<std::string, V>>> {
    using Table = std::vector<std::pair<std::string, V>>;
    static void Read(Table& out, const JsonValue& value, LoadContext& context) {
        const JsonObject* object = value.TryObject();
        if (!object) {
            context.Error("expected an object");
            return;
        }
        out.clear();
        out.reserve(object->Count());
        for (const auto& [key, item] : *object) {
            LoadContext::Scope scope(context, key);
            out.emplace_back(key, V{});
            Codec<V>::Read(out.back().second, item, context);
        }
    }
    static JsonValue Write(const Table& v) {
        JsonObject o;
        for (const auto& [key, item] : v) o.Set(key, Codec<V>::Write(item));
        return o;
    }
    static void Copy(Table& target, const Table& source, CloneContext& context) {
        target.clear();
        target.resize(source.size());
        for (size_t i = 0; i < source.size(); ++i) {
            target[i].first = source[i].first;
            Codec<V>::Copy(target[i].second, source[i].second, context);
        }
    }
    static std::string Name() { return "table of " + Codec<V>::Name(); }
};

/// A plain described struct, read field by field from an object.
template <typename V>
struct Codec<V, std::enable_if_t<detail::HasStaticType<V>::value && !std::is_base_of_v<Object, V>>> {
    static void Read(V& out, const JsonValue& value, LoadContext& context) {
        if (const JsonObject* object = value.TryObject()) {
            detail::ReadFieldsInto(V::StaticType(), &out, *object, context);
        } else {
            context.Error("expected an object");
        }
    }
    static JsonValue Write(const V& v) { return detail::WriteFieldsOf(V::StaticType(), &v); }
    static void Copy(V& target, const V& source, CloneContext& context) {
        detail::CopyFieldsOf(V::StaticType(), &target, &source, context);
    }
    static std::string Name() { return V::StaticType().Name(); }
};

/// An owned, possibly polymorphic object: {"class": "Subclass", ...fields}; "class" may be left out for the
/// declared class itself.
template <typename T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static void Read(std::shared_ptr<T>& out, const JsonValue& value, LoadContext& context) {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        const JsonObject* object = value.TryObject();
        if (!object) {
            context.Error("expected an object");
            return;
        }
        const TypeInfo* type = &T::StaticType();
        if (const JsonValue* name = object->Find("class")) {
            type = name->TryString() ? TypeInfo::Find(*name->TryString()) : nullptr;
            if (!type || !type->IsA(T::StaticType())) {
                context.Error(
                    fmt::format("unknown class {} (expected a kind of {})", name->ToJson(), T::StaticType().Name()));
                return;
            }
        }
        if (type->IsAbstract()) {
            context.Error(fmt::format("{} is abstract: name a class", type->Name()));
            return;
        }
        std::unique_ptr<Object> made = type->Create();
        ReadFields(*made, *object, context, {"class"});
        out = std::shared_ptr<T>(static_cast<T*>(made.release()));
    }
    static JsonValue Write(const std::shared_ptr<T>& v) {
        if (!v) return JsonValue();
        JsonObject fields = WriteFields(*v);
        fields.Set("class", v->GetType().Name());
        return fields;
    }
    static void Copy(std::shared_ptr<T>& target, const std::shared_ptr<T>& source, CloneContext& context) {
        if (!source) {
            target.reset();
            return;
        }
        if (std::shared_ptr<Object> copied = context.FindOwned(source.get())) {
            target = std::static_pointer_cast<T>(std::move(copied));
            return;
        }
        std::shared_ptr<Object> made = source->GetType().Create();
        // Mapped before its fields are copied: a field that leads back to the source finds this copy.
        context.MapOwned(source.get(), made);
        CopyFields(*made, *source, context);
        target = std::static_pointer_cast<T>(std::move(made));
    }
    static std::string Name() { return T::StaticType().Name(); }
};

// ---- Building descriptions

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

/// Reads the fields named in `json` into `object`; other fields keep their values, so a second read overlays the
/// first. An unknown key is an error; `skip` lists keys that the caller handles itself.
void ReadFields(Object& object, const JsonObject& json, LoadContext& context,
                std::initializer_list<std::string_view> skip);
/// Copies every described field of `source` into `target` (the same class), remapping references.
void CopyFields(Object& target, const Object& source, CloneContext& context);
JsonObject WriteFields(const Object& object);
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
