#pragma once
// A class named in content: which window a step waits for, which entity class a definition makes.
#include <cstdint>
#include <string>

#include "base/Codec.h"
#include "base/Type.h"

namespace Dravik {

/// A stored reference to a described class by its qualified name ("Dravik::UIShop"). A name that no class has
/// resolves to no class, silently; an empty reference means no class is set.
class TypeSerialized {
public:
    TypeSerialized() = default;
    /// Holds the class; the name is filled in when the reference is next written.
    explicit TypeSerialized(const Engine::TypeInfo* type) : type(type) {}
    /// Holds the name; the class is resolved when the reference is next read.
    explicit TypeSerialized(std::string qualifiedName) : typeName(std::move(qualifiedName)) {}

    const Engine::TypeInfo* Type() const { return type; }
    void Type(const Engine::TypeInfo* value);
    const std::string& AssemblyQualifiedName() const { return typeName; }
    static const Engine::TypeInfo* GetType(const TypeSerialized* reference) {
        return reference ? reference->type : nullptr;
    }
    operator const Engine::TypeInfo*() const { return type; }

    /// Equal when both resolve to the same class; a missing reference counts as one that resolves to nothing.
    friend bool operator==(const TypeSerialized* a, const TypeSerialized& b) { return GetType(a) == b.type; }
    bool operator==(const TypeSerialized& other) const { return type == other.type; }
    /// False when the other resolves to nothing, unless it is missing and this one resolves to nothing too.
    bool Equals(const TypeSerialized* other) const;
    int32_t GetHashCode() const;
    /// The class's short name; the empty text for no class.
    std::string ToString() const;

    /// Stores the class's name when only the class is known (before writing).
    void OnBeforeSerialize();
    /// Looks the class up by the stored name (after reading).
    void OnAfterDeserialize();

private:
    std::string typeName;
    const Engine::TypeInfo* type = nullptr;
};

}  // namespace Dravik

namespace Engine {
/// Content writes a class reference as its qualified name, or null for none.
template <>
struct Codec<Dravik::TypeSerialized> {
    static void Read(Dravik::TypeSerialized& out, const JsonValue& value, LoadContext& context);
    static JsonValue Write(const Dravik::TypeSerialized& v);
    static void Copy(Dravik::TypeSerialized& target, const Dravik::TypeSerialized& source, CloneContext&) {
        target = source;
    }
    static std::string Name() { return "class name"; }
};
}  // namespace Engine
