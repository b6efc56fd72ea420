/*
 * Holds two process-wide tables keyed by the address of a class's type object, one for update
 * flags and one for required classes. Update flags are read for the exact class, while
 * requirements are collected by walking up the chain of bases.
 */
#include "entities/components/UpdateEvent.h"

#include <stdexcept>
#include <unordered_map>

#include "base/Type.h"

namespace Dravik {

namespace {
std::unordered_map<const Engine::TypeInfo*, UpdateEvent>& Declarations() {
    // Built on first use, so a declaration made during static initialisation finds the map ready.
    static std::unordered_map<const Engine::TypeInfo*, UpdateEvent> declarations;
    return declarations;
}
}  // namespace

void ComponentUpdate::Declare(const Engine::TypeInfo& controllerClass, UpdateEvent events) {
    // A second declaration for the same class replaces the first; flags are not merged.
    Declarations()[&controllerClass] = events;
}

std::optional<UpdateEvent> ComponentUpdate::Of(const Engine::TypeInfo& controllerClass) {
    auto it = Declarations().find(&controllerClass);
    if (it == Declarations().end()) return std::nullopt;
    return it->second;
}

namespace {
std::unordered_map<const Engine::TypeInfo*, std::vector<std::vector<const Engine::TypeInfo*>>>& Requirements() {
    static std::unordered_map<const Engine::TypeInfo*, std::vector<std::vector<const Engine::TypeInfo*>>> declared;
    return declared;
}
}  // namespace

void RequireComponent::Declare(const Engine::TypeInfo& controllerClass,
                               std::initializer_list<const Engine::TypeInfo*> types) {
    if (types.size() > 3) throw std::invalid_argument("a requirement names at most three classes");
    // Repeated calls add up here: declaring two classes and then one more leaves three
    // requirements in two groups.
    Requirements()[&controllerClass].emplace_back(types);
}

std::vector<const Engine::TypeInfo*> RequireComponent::Of(const Engine::TypeInfo& controllerClass) {
    std::vector<const Engine::TypeInfo*> out;
    for (const Engine::TypeInfo* type = &controllerClass; type; type = type->Base()) {
        auto it = Requirements().find(type);
        if (it == Requirements().end()) continue;
        // Null entries are skipped, but duplicates stay: a class required by both a controller and
        // its base appears twice.
        for (const auto& declaration : it->second)
            for (const Engine::TypeInfo* required : declaration)
                if (required) out.push_back(required);
    }
    return out;
}

}  // namespace Dravik
