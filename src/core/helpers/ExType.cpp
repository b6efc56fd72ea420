/*
 * Keeps the static values and attributes that classes register in one process-wide table, and
 * answers run-time questions about classes from it and from their base chains. Lookups see only
 * what was registered before them, so registration has to come first. The three private lookups
 * return loosely typed results, which the templated getters in the header turn into the caller's
 * type. The remaining functions don't touch the table and take no lock.
 */
#include "core/helpers/ExType.h"

#include <cctype>
#include <mutex>
#include <unordered_map>

#include "base/Describe.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Dravik {

namespace {

struct ClassExtras {
    std::vector<std::pair<std::string, std::any>> statics;
    std::vector<std::shared_ptr<const ExType::Attribute>> attributes;
};

// Classes are keyed by the address of their description, so registration and lookup must use the
// same TypeInfo object.
struct Registry {
    std::mutex lock;
    std::unordered_map<const Engine::TypeInfo*, ClassExtras> classes;
};

// The table is built on the first call, so it is ready even for a registration made during static
// initialization. Callers take the lock themselves. It is not recursive, so code holding it must
// not call another method here that locks.
Registry& Extras() {
    static Registry registry;
    return registry;
}

void CheckArguments(const Engine::TypeInfo* type, std::string_view fieldName) {
    if (!type) throw std::invalid_argument("type");
    if (fieldName.empty()) throw std::invalid_argument("No field name specified.");
}

}  // namespace

// Setting a name again replaces its value, so each class holds a name at most once.
void ExType::SetStaticFieldValue(const Engine::TypeInfo& type, std::string name, std::any value) {
    std::lock_guard guard(Extras().lock);
    auto& statics = Extras().classes[&type].statics;
    for (auto& [existing, stored] : statics) {
        if (existing == name) {
            stored = std::move(value);
            return;
        }
    }
    statics.emplace_back(std::move(name), std::move(value));
}

void ExType::AddCustomAttribute(const Engine::TypeInfo& type, std::shared_ptr<const Attribute> attribute) {
    std::lock_guard guard(Extras().lock);
    Extras().classes[&type].attributes.push_back(std::move(attribute));
}

// Walks from the class towards its root and stops at the first match, so a derived class's value
// hides a base's value of the same name. Uses find instead of operator[], so asking about a class
// never adds an entry for it.
const std::any& ExType::StaticFieldValue(const Engine::TypeInfo* type, std::string_view fieldName) {
    CheckArguments(type, fieldName);
    std::lock_guard guard(Extras().lock);
    for (const Engine::TypeInfo* t = type; t; t = t->Base()) {
        const auto it = Extras().classes.find(t);
        if (it == Extras().classes.end()) continue;
        for (const auto& [name, value] : it->second.statics) {
            if (name == fieldName) return value;
        }
    }
    throw std::invalid_argument(fmt::format("{} has no static field {}", type->Name(), fieldName));
}

Engine::JsonValue ExType::FieldValue(const Engine::TypeInfo* type, const Engine::Object* object,
                                     std::string_view fieldName) {
    CheckArguments(type, fieldName);
    if (!object) throw std::invalid_argument("provider");
    // Must come before FromObject below, which treats the object as an instance of this class.
    if (!object->GetType().IsA(*type)) {
        throw std::invalid_argument(fmt::format("{} is not a {}", object->GetType().Name(), type->Name()));
    }
    const Engine::FieldInfo* field = type->FindField(fieldName);
    if (!field) throw std::invalid_argument(fmt::format("{} has no field {}", type->Name(), fieldName));
    return field->access->Write(type->FromObject(object));
}

std::vector<std::shared_ptr<const ExType::Attribute>> ExType::Attributes(const Engine::TypeInfo* type, bool inherit) {
    if (!type) throw std::invalid_argument("provider");
    std::vector<std::shared_ptr<const Attribute>> found;
    std::lock_guard guard(Extras().lock);
    // Without inherit the walk ends after the class itself. With it, a class's own attributes come
    // before those of its bases, in registration order within each class.
    for (const Engine::TypeInfo* t = type; t; t = inherit ? t->Base() : nullptr) {
        const auto it = Extras().classes.find(t);
        if (it != Extras().classes.end()) {
            found.insert(found.end(), it->second.attributes.begin(), it->second.attributes.end());
        }
    }
    return found;
}

std::unique_ptr<Engine::Object> ExType::CreateDefaultSerialization(const Engine::TypeInfo& type) {
    // Scene objects and assets exist only inside their scene or store: a loose default would be a stray.
    if (type.IsA(Engine::Node::StaticType()) || type.IsA(Engine::Component::StaticType()) ||
        type.IsA(Engine::Asset::StaticType())) {
        return nullptr;
    }
    return type.Create();
}

std::optional<std::string> ExType::FullNameDots(const Engine::TypeInfo* type) {
    if (!type) return std::nullopt;
    std::string name = type->FullName();
    // Searching on from at + 1 passes the dot just written: "A::B::C" becomes "A.B::C", then
    // "A.B.C".
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) name.replace(at, 2, ".");
    return name;
}

std::string ExType::GetPrefabName(const Engine::Node& node) { return GetPrefabName(node.Name()); }

std::string ExType::GetPrefabName(std::string_view name) {
    constexpr std::string_view kSuffix = "(Clone)";
    const size_t at = name.rfind(kSuffix);
    // A name that starts with its last "(Clone)" has nothing before it and is kept whole.
    // Otherwise only that last one is cut: "Tree (Clone)(Clone)" gives "Tree (Clone)".
    if (at == std::string_view::npos || at == 0) return std::string(name);
    std::string_view stem = name.substr(0, at);
    while (!stem.empty() && std::isspace(static_cast<unsigned char>(stem.back()))) stem.remove_suffix(1);
    // If only blanks stood before the suffix, the full name is returned, so a non-empty name never
    // becomes empty.
    return stem.empty() ? std::string(name) : std::string(stem);
}

// Null entries are ignored, and a list without any class gives Object. A base shared by all must
// lie on the first class's own chain, so walking that one chain is enough.
const Engine::TypeInfo* ExType::GetParentType(const std::vector<const Engine::TypeInfo*>& types) {
    const Engine::TypeInfo* first = nullptr;
    for (const auto* type : types) {
        if (type) {
            first = type;
            break;
        }
    }
    if (!first) return &Engine::Object::StaticType();
    const auto sharedByAll = [&](const Engine::TypeInfo* candidate) {
        for (const auto* type : types) {
            if (type && !type->IsA(*candidate)) return false;
        }
        return true;
    };
    const Engine::TypeInfo* mostDerived = nullptr;
    const Engine::TypeInfo* mostGeneralAbstract = nullptr;
    for (const Engine::TypeInfo* t = first; t; t = t->Base()) {
        if (!sharedByAll(t)) continue;
        if (!mostDerived) mostDerived = t;
        // Overwritten on the way up, so the last shared abstract class wins, while mostDerived
        // keeps the first hit. For C and D deriving from a concrete B, itself derived from an
        // abstract A, the answer is A and not B.
        if (t->IsAbstract() && t != &Engine::Object::StaticType()) mostGeneralAbstract = t;
    }
    if (mostGeneralAbstract) return mostGeneralAbstract;
    return mostDerived ? mostDerived : &Engine::Object::StaticType();
}

}  // namespace Dravik
