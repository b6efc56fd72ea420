#pragma once
// Which updates a component kind asks for, declared per controller class.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace Engine {
class TypeInfo;
}

namespace Dravik {

enum class UpdateEvent : int32_t { Noone = 0, PerFrame = 1, PerSecond = 2 };

inline bool HasFlag(UpdateEvent set, UpdateEvent flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}
inline UpdateEvent operator|(UpdateEvent a, UpdateEvent b) {
    return static_cast<UpdateEvent>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// The update declaration of controller classes. A declaration belongs to exactly the class it names: a class
/// derived from a declared one gets no updates unless it declares its own.
class ComponentUpdate {
public:
    static void Declare(const Engine::TypeInfo& controllerClass, UpdateEvent events);
    /// The declaration of exactly this class; none when it has none.
    static std::optional<UpdateEvent> Of(const Engine::TypeInfo& controllerClass);
};

/// The engine components that the views of a controller class's entities must carry. A class inherits the
/// declarations of its bases; each declaration names up to three classes.
class RequireComponent {
public:
    static void Declare(const Engine::TypeInfo& controllerClass, std::initializer_list<const Engine::TypeInfo*> types);
    /// The declarations of the class and its bases, the class's own first, in declaration order.
    static std::vector<const Engine::TypeInfo*> Of(const Engine::TypeInfo& controllerClass);
};

}  // namespace Dravik
