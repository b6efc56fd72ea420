#include "entities/components/UpdateEvent.h"

#include <unordered_map>

namespace Dravik {

namespace {
std::unordered_map<const Engine::TypeInfo*, UpdateEvent>& Declarations() {
    static std::unordered_map<const Engine::TypeInfo*, UpdateEvent> declarations;
    return declarations;
}
}  // namespace

void ComponentUpdate::Declare(const Engine::TypeInfo& controllerClass, UpdateEvent events) {
    Declarations()[&controllerClass] = events;
}

std::optional<UpdateEvent> ComponentUpdate::Of(const Engine::TypeInfo& controllerClass) {
    auto it = Declarations().find(&controllerClass);
    if (it == Declarations().end()) return std::nullopt;
    return it->second;
}

}  // namespace Dravik
