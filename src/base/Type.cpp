/*
 * Keeps the process-wide registry of type and enum descriptions and uses it to read, write, copy
 * and call described objects by name. A registered description is found by name, and its base
 * chain is then walked to reach fields and methods. Reading goes from JSON keys to field
 * accessors, while writing and copying go from fields outward. Problems found while reading
 * collect in the LoadContext together with their place, so one load can report many. References
 * wait in the context from Defer until ResolvePending, so ThrowIfErrors sees their errors only
 * when called after that.
 */
#include "base/Type.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "base/Describe.h"
#include "base/Log.h"

namespace Engine {
namespace {

// The owned list keeps descriptions alive for the life of the registry; the list and both maps
// hold raw pointers into it.
struct Registry {
    std::vector<const TypeInfo*> all;
    std::deque<std::unique_ptr<TypeInfo>> owned;
    std::unordered_map<std::string, const TypeInfo*> byFullName;
    std::unordered_map<std::string, const TypeInfo*> byName;  // nullptr marks a short name used twice
};

// Built on first use, so a registration that runs during static initialisation of another source
// file still finds it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

struct EnumRegistry {
    std::mutex lock;
    std::unordered_map<std::type_index, EnumDescription> enums;
};

EnumRegistry& Enums() {
    static EnumRegistry registry;
    return registry;
}

}  // namespace

TypeInfo::TypeInfo(std::string name, std::string fullName, const TypeInfo* base)
    : name(std::move(name)), fullName(std::move(fullName)), base(base) {}

// Defined here because Type.h only forward-declares FieldInfo and MethodInfo, and destroying the
// vectors of them needs the complete types.
TypeInfo::~TypeInfo() = default;

// Compares descriptions by address, not by name, so a class must have exactly one TypeInfo. A type
// counts as itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!create) throw std::logic_error(fmt::format("{} cannot be created: it is abstract", name));
    return create();
}

void* TypeInfo::CreateValue() const {
    if (!createValue) throw std::logic_error(fmt::format("{} cannot be created", name));
    return createValue();
}

// Does nothing for a type without a destroy function. The value must come from CreateValue of the
// same type.
void TypeInfo::DestroyValue(void* value) const {
    if (destroyValue) destroyValue(value);
}

// Searches from the class towards its bases, so a derived field hides a base field of the same
// name. The pointer leads into the field vector, and adding fields later can invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& field : t->fields) {
            if (field.name == fieldName) return &field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& method : t->methods) {
            if (method.name == methodName) return &method;
        }
    }
    return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const TypeInfo&, const FieldInfo&)>& visit) const {
    if (base) base->ForEachField(visit);
    for (const auto& field : fields) visit(*this, field);
}

// Qualified names win over short ones. With A::Hint and B::Hint registered, "A::Hint" finds its
// class, but "Hint" reaches the null marker and returns nullptr, just like an unknown name.
const TypeInfo* TypeInfo::Find(std::string_view typeName) {
    auto& registry = TheRegistry();
    const std::string key(typeName);
    if (auto it = registry.byFullName.find(key); it != registry.byFullName.end()) return it->second;
    if (auto it = registry.byName.find(key); it != registry.byName.end()) return it->second;
    return nullptr;
}

const std::vector<const TypeInfo*>& TypeInfo::All() { return TheRegistry().all; }

const TypeInfo& RegisterTypeInfo(std::unique_ptr<TypeInfo> info) {
    auto& registry = TheRegistry();
    const TypeInfo* type = info.get();
    registry.owned.push_back(std::move(info));
    registry.all.push_back(type);
    registry.byFullName[type->FullName()] = type;
    auto [it, added] = registry.byName.try_emplace(type->Name(), type);
    // The null entry stays in the map, so a third class with this short name cannot claim it
    // either.
    if (!added) it->second = nullptr;
    return *type;
}

const TypeInfo& Object::StaticType() {
    // The static initialiser runs once, so Object is registered on the first call and later calls
    // return the same description. Its null base ends the chain walks.
    static const TypeInfo& info = []() -> const TypeInfo& {
        auto made = std::make_unique<TypeInfo>("Object", "Engine::Object", nullptr);
        made->isObject = true;
        made->fromObject = [](Object* object) -> void* { return object; };
        return RegisterTypeInfo(std::move(made));
    }();
    return info;
}

const TypeInfo& Object::GetType() const { return StaticType(); }

std::optional<int64_t> EnumDescription::Parse(std::string_view memberName) const {
    for (const auto& [member, value] : members) {
        if (member == memberName) return value;
    }
    // A number written as text counts too.
    int64_t number = 0;
    auto [end, error] = std::from_chars(memberName.data(), memberName.data() + memberName.size(), number);
    // The whole text must be consumed: "12" gives 12, while "12a" and a number too large for
    // int64_t give nothing. The number need not belong to a member.
    if (error == std::errc() && end == memberName.data() + memberName.size() && !memberName.empty()) return number;
    return std::nullopt;
}

// When several members share a value, the first one listed gives the name; an unknown value gives
// an empty view.
std::string_view EnumDescription::NameOf(int64_t value) const {
    for (const auto& [member, number] : members) {
        if (number == value) return member;
    }
    return {};
}

void RegisterEnum(std::type_index type, EnumDescription description) {
    std::lock_guard guard(Enums().lock);
    Enums().enums[type] = std::move(description);
}

const EnumDescription* FindEnum(std::type_index type) {
    std::lock_guard guard(Enums().lock);
    auto it = Enums().enums.find(type);
    // Elements of an unordered_map keep their address when it grows, so the pointer outlives later
    // registrations of other enums. Registering the same enum again replaces the description in
    // place.
    return it == Enums().enums.end() ? nullptr : &it->second;
}

void LoadContext::Error(std::string_view message) { errors.push_back(fmt::format("{}: {}", Where(), message)); }

std::string LoadContext::Where() const {
    std::string where = file.empty() ? std::string("<content>") : file;
    std::string fields;
    for (const auto& part : path) {
        // An index part attaches without a dot: the parts items, [2], name in a.json give "a.json:
        // items[2].name".
        if (!fields.empty() && part.front() != '[') fields += '.';
        fields += part;
    }
    if (!fields.empty()) where += ": " + fields;
    return where;
}

// Joins the errors one per line. The list is not cleared, so a second call throws again.
void LoadContext::ThrowIfErrors() const {
    if (errors.empty()) return;
    std::string text;
    for (const auto& error : errors) {
        if (!text.empty()) text += '\n';
        text += error;
    }
    throw ContentError(text);
}

void LoadContext::Defer(std::string reference, const TypeInfo& expected, std::function<void(Object*)> assign) {
    // The place is turned into text and the anchor stored now, because both may have changed by
    // the time the reference is resolved. The expected type is kept by address and must outlive
    // the entry.
    pending.push_back({std::move(reference), &expected, std::move(assign), Where(), anchor});
}

void LoadContext::ResolvePending() {
    // Taking the list first keeps the loop valid if resolving defers more references; those land
    // in the emptied list and wait for another call.
    auto work = std::move(pending);
    pending.clear();
    for (auto& entry : work) {
        if (!resolver) {
            errors.push_back(fmt::format("{}: reference \"{}\" cannot be resolved here", entry.where, entry.reference));
            continue;
        }
        // Errors of the resolution belong to the place where the reference was written.
        const auto savedPath = std::move(path);
        const auto savedFile = file;
        const Ref<Object> savedAnchor = anchor;
        path.clear();
        // The stored place already holds file and fields, so with the path cleared Where() returns
        // exactly that text.
        file = entry.where;
        anchor = entry.anchor;
        Object* object = resolver->Resolve(entry.reference, *entry.expected, *this);
        path = savedPath;
        file = savedFile;
        anchor = savedAnchor;
        if (object && !object->GetType().IsA(*entry.expected)) {
            errors.push_back(fmt::format("{}: \"{}\" is a {}, not a {}", entry.where, entry.reference,
                                         object->GetType().Name(), entry.expected->Name()));
            object = nullptr;
        }
        // Also called with nullptr when resolving failed or the type did not fit. Only a context
        // without a resolver skips the call.
        entry.assign(object);
    }
}

namespace detail {

bool ReadNumber(const JsonValue& value, double& out, LoadContext& context) {
    if (!value.IsNumber()) {
        context.Error(fmt::format("expected a number, found {}", value.ToJson()));
        return false;
    }
    out = value.AsNumber();
    return true;
}

// Values are stored as they are checked, so a bad item leaves the earlier ones written: [1, "x",
// 3] sets out[0] before failing. Callers should pass a scratch array.
bool ReadFloats(const JsonValue& value, float* out, int count, LoadContext& context) {
    const JsonArray* array = value.TryArray();
    if (!array || array->Count() != static_cast<size_t>(count)) {
        context.Error(fmt::format("expected a list of {} numbers", count));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const JsonValue& item = (*array)[static_cast<size_t>(i)];
        if (!item.IsNumber()) {
            context.Error(fmt::format("expected a list of {} numbers", count));
            return false;
        }
        out[i] = static_cast<float>(item.AsNumber());
    }
    return true;
}

namespace {
// Goes through the keys of the JSON, so fields it does not mention keep their values. The address
// function maps the class that declares a field to the memory its accessor expects.
void ReadKeys(const TypeInfo& type, const std::function<void*(const TypeInfo&)>& address, const JsonObject& json,
              LoadContext& context, std::initializer_list<std::string_view> skip) {
    for (const auto& [key, value] : json) {
        if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
        const TypeInfo* owner = nullptr;
        const FieldInfo* field = nullptr;
        for (const TypeInfo* t = &type; t && !field; t = t->Base()) {
            for (const auto& f : t->OwnFields()) {
                if (f.name == key) {
                    field = &f;
                    owner = t;
                    break;
                }
            }
        }
        // A key that starts with $ or _ and names no field is a designer's note ("$comment"); a field of such a
        // name ("_targetsSetters") is read like any other.
        if (!field && !key.empty() && (key[0] == '$' || key[0] == '_')) continue;
        // Opened before the unknown-field check so that this error and those of the nested read
        // are both reported under the key.
        LoadContext::Scope scope(context, key);
        if (!field) {
            context.Error(fmt::format("{} has no field \"{}\"", type.Name(), key));
            continue;
        }
        field->access->Read(address(*owner), value, context);
    }
}
}  // namespace

void ReadFieldsInto(const TypeInfo& type, void* object, const JsonObject& json, LoadContext& context) {
    // The same address serves every owner, unlike in ReadFields, where each owner converts the
    // Object pointer itself.
    ReadKeys(type, [object](const TypeInfo&) { return object; }, json, context, {});
}

JsonValue WriteFieldsOf(const TypeInfo& type, const void* object) {
    JsonObject out;
    type.ForEachField(
        [&](const TypeInfo&, const FieldInfo& field) { out.Set(field.name, field.access->Write(object)); });
    return out;
}

void CopyFieldsOf(const TypeInfo& type, void* target, const void* source, CloneContext& context) {
    type.ForEachField([&](const TypeInfo&, const FieldInfo& field) { field.access->Copy(target, source, context); });
}

std::string TypeNameFromSignature(std::string_view signature) {
    // "... QualifiedName() [with T = Dravik::PairHint; std::string = ...]"
    const size_t start = signature.find("T = ");
    if (start == std::string_view::npos) return std::string(signature);
    // A semicolon ends T when more names follow, a bracket when it is last: "[with T = int]" has
    // start 6 and end 13, which leaves the three characters "int".
    size_t end = signature.find_first_of(";]", start);
    return std::string(signature.substr(start + 4, end - start - 4));
}

}  // namespace detail

void ReadFields(Object& object, const JsonObject& json, LoadContext& context,
                std::initializer_list<std::string_view> skip) {
    detail::ReadKeys(
        object.GetType(), [&object](const TypeInfo& owner) { return owner.FromObject(&object); }, json, context, skip);
}

// Looks only at which keys the JSON has, since a default left in the object cannot be told from a
// value that was read.
void CheckRequiredFields(const Object& object, const JsonObject& json, LoadContext& context) {
    object.GetType().ForEachField([&](const TypeInfo&, const FieldInfo& field) {
        if (field.required && !json.Has(field.name)) context.Error(fmt::format("\"{}\" is required", field.name));
    });
}

// The fields come from the source's class, so the target must be of that class or derived from it;
// nothing here checks this.
void CopyFields(Object& target, const Object& source, CloneContext& context) {
    source.GetType().ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
        field.access->Copy(owner.FromObject(&target), owner.FromObject(&source), context);
    });
}

JsonObject WriteFields(const Object& object) {
    JsonObject out;
    object.GetType().ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
        out.Set(field.name, field.access->Write(owner.FromObject(&object)));
    });
    return out;
}

// The method nearest to the object's own class wins. True means it was found and called; trouble
// with the argument shows up only in the context.
bool InvokeMethod(Object& target, std::string_view method, const JsonValue& argument, LoadContext& context) {
    const TypeInfo& type = target.GetType();
    for (const TypeInfo* t = &type; t; t = t->Base()) {
        for (const auto& m : t->OwnMethods()) {
            if (m.name == method) {
                m.invoke(t->FromObject(&target), argument, context);
                return true;
            }
        }
    }
    context.Error(fmt::format("{} has no method \"{}\"", type.Name(), method));
    return false;
}

void Codec<Color>::Read(Color& out, const JsonValue& value, LoadContext& context) {
    if (const std::string* text = value.TryString()) {
        const std::string_view hex = std::string_view(*text).substr(text->empty() || (*text)[0] != '#' ? 0 : 1);
        uint32_t bits = 0;
        auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
        // The length test is needed because "fff" parses as valid hexadecimal.
        if (error != std::errc() || end != hex.data() + hex.size() || (hex.size() != 6 && hex.size() != 8)) {
            context.Error(fmt::format("\"{}\" is not a colour (#rrggbb or #rrggbbaa)", *text));
            return;
        }
        // With eight digits the low byte is alpha: #ff800040 gives colour ff8000 and alpha 64 /
        // 255, about 0.25.
        out = hex.size() == 6 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255.0f);
        return;
    }
    float f[4] = {1, 1, 1, 1};
    const JsonArray* array = value.TryArray();
    if (array && array->Count() == 3) {
        if (detail::ReadFloats(value, f, 3, context)) out = {f[0], f[1], f[2], 1};
        return;
    }
    // Anything that is neither text nor a list of three ends here, so a wrong type or length is
    // reported as needing four numbers, and out stays unchanged.
    if (detail::ReadFloats(value, f, 4, context)) out = {f[0], f[1], f[2], f[3]};
}

JsonValue Codec<Color>::Write(const Color& v) { return JsonArray{v.r, v.g, v.b, v.a}; }

}  // namespace Engine
