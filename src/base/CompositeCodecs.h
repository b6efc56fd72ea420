#pragma once
// How the composite types of content fields read, write and copy: references, lists, optionals, text-keyed
// tables, described structs and owned objects. Include base/Describe.h rather than this.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/ValueCodecs.h"

namespace Engine {

/// Reads the fields named in `json` into `object`; other fields keep their values, so a second read overlays the
/// first. An unknown key is an error; `skip` lists keys that the caller handles itself.
void ReadFields(Object& object, const JsonObject& json, LoadContext& context,
                std::initializer_list<std::string_view> skip = {});
/// Reports each field marked Required that `json` leaves out. Only for an object made from `json` alone: an
/// override of a prefab's object may leave out what the prefab gave.
void CheckRequiredFields(const Object& object, const JsonObject& json, LoadContext& context);
/// Copies every described field of `source` into `target` (the same class), remapping references.
void CopyFields(Object& target, const Object& source, CloneContext& context);
JsonObject WriteFields(const Object& object);

namespace detail {
template <typename V, typename = void>
struct HasStaticType : std::false_type {};
template <typename V>
struct HasStaticType<V, std::void_t<decltype(V::StaticType())>> : std::true_type {};

void ReadFieldsInto(const TypeInfo& type, void* object, const JsonObject& json, LoadContext& context);
JsonValue WriteFieldsOf(const TypeInfo& type, const void* object);
void CopyFieldsOf(const TypeInfo& type, void* target, const void* source, CloneContext& context);
}  // namespace detail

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

}  // namespace Engine
