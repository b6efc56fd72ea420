/*
 * Copies the non-primitive fields of one described object into another, walking the fields that
 * their shared type description lists.
 */
#include "core/helpers/DeepClone.h"

#include <stdexcept>
#include <string_view>

namespace Dravik {

namespace {
bool IsPrimitiveKind(std::string_view kind) {
    return kind == "bool" || kind == "integer" || kind == "number" || kind == "text";
}
}  // namespace

void DeepCloneAdvanced(const Engine::Object& source, Engine::Object& target) {
    const Engine::TypeInfo& type = source.GetType();
    // Compares the descriptions by address, so a derived class is refused too; the field access
    // below relies on both objects having one layout.
    if (&target.GetType() != &type) {
        throw std::invalid_argument(fmt::format("cannot copy a {} into a {}", type.Name(), target.GetType().Name()));
    }
    // One context serves the whole walk, so an object shared by two fields stays shared in the
    // copy.
    Engine::CloneContext context;
    void* to = type.FromObject(&target);
    const void* from = type.FromObject(&source);
    type.ForEachField([&](const Engine::TypeInfo&, const Engine::FieldInfo& field) {
        if (!IsPrimitiveKind(field.access->KindName())) field.access->Copy(to, from, context);
    });
}

}  // namespace Dravik
