/*
 * Stores a class reference as a name and resolves it to a class pointer. Read builds the reference
 * from the name and resolves it at once; Write fills in a missing name first. Comparison and
 * hashing use the class, not the stored name.
 */
#include "core/types/TypeSerialized.h"

#include "base/Describe.h"
#include "base/Hash.h"

namespace Dravik {

void TypeSerialized::Type(const Engine::TypeInfo* value) {
    type = value;
    typeName = value ? value->FullName() : std::string();
}

bool TypeSerialized::Equals(const TypeSerialized* other) const {
    if (!other) return type == nullptr;
    if (!other->type) return false;
    return *this == *other;
}

int32_t TypeSerialized::GetHashCode() const {
    // Hashes the name rather than the pointer, so the value does not depend on where the class
    // description lies in memory.
    return type ? static_cast<int32_t>(Engine::Crc32(type->FullName())) : -1;
}

std::string TypeSerialized::ToString() const { return type ? type->Name() : std::string(); }

void TypeSerialized::OnBeforeSerialize() {
    // A name already stored is kept, so one that resolved to no class is written back unchanged.
    if (typeName.empty() && type) typeName = type->FullName();
}

void TypeSerialized::OnAfterDeserialize() {
    // Only qualified names resolve: a short name could change meaning when another module adds a class.
    const Engine::TypeInfo* found = typeName.empty() ? nullptr : Engine::TypeInfo::Find(typeName);
    type = found && found->FullName() == typeName ? found : nullptr;
}

}  // namespace Dravik

namespace Engine {

void Codec<Dravik::TypeSerialized>::Read(Dravik::TypeSerialized& out, const JsonValue& value, LoadContext& context) {
    if (value.IsNull()) {
        out = Dravik::TypeSerialized();
        return;
    }
    const std::string* name = value.TryString();
    if (!name) {
        // The target keeps its former value after this error.
        context.Error("expected a class name");
        return;
    }
    out = Dravik::TypeSerialized(*name);
    out.OnAfterDeserialize();
}

JsonValue Codec<Dravik::TypeSerialized>::Write(const Dravik::TypeSerialized& v) {
    // Works on a copy because filling in the name changes the reference.
    Dravik::TypeSerialized copy = v;
    copy.OnBeforeSerialize();
    return copy.AssemblyQualifiedName().empty() ? JsonValue() : JsonValue(copy.AssemblyQualifiedName());
}

}  // namespace Engine
