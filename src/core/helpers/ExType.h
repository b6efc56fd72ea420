#pragma once
// Questions about classes at run time: named static values a class declares, the marker attributes it carries,
// a default instance, the element type of a collection, the common base of several classes.
#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/Json.h"
#include "base/Object.h"
#include "base/Type.h"
#include "core/helpers/ExSystemObject.h"

namespace Engine {
class Node;
}

namespace Dravik {

/// Type helpers over the engine's class descriptions. A class declares its static values and attributes in its
/// Describe function (`ExType::SetStaticFieldValue(type.Info(), "NameShort", std::string("pl"))`). Bad arguments
/// and missing fields throw std::invalid_argument; a value of another type throws std::bad_any_cast.
class ExType {
public:
    /// The base of marker attributes that classes carry.
    class Attribute {
    public:
        virtual ~Attribute() = default;
    };

    static void SetStaticFieldValue(const Engine::TypeInfo& type, std::string name, std::any value);
    static void AddCustomAttribute(const Engine::TypeInfo& type, std::shared_ptr<const Attribute> attribute);

    /// The named static value of the class or its nearest base that declares it.
    template <typename T>
    static T GetStaticFieldValue(const Engine::TypeInfo* type, std::string_view fieldName) {
        return std::any_cast<T>(StaticFieldValue(type, fieldName));
    }

    /// The named described field of the object, looked up on its own class.
    template <typename T>
    static T GetFieldValue(const Engine::Object* object, std::string_view fieldName) {
        if (!object) throw std::invalid_argument("provider");
        return GetFieldValue<T>(&object->GetType(), object, fieldName);
    }
    /// The same, looked up on the given class.
    template <typename T>
    static T GetFieldValue(const Engine::TypeInfo* type, const Engine::Object* object, std::string_view fieldName) {
        T result{};
        if (!ExSystemObject::TryCast(FieldValue(type, object, fieldName), result)) throw std::bad_any_cast();
        return result;
    }

    /// The attributes of kind T that the class carries, and with `inherit` those of its bases.
    template <typename T>
    static std::vector<std::shared_ptr<const T>> GetCustomAttributes(const Engine::TypeInfo* type, bool inherit) {
        std::vector<std::shared_ptr<const T>> found;
        for (const auto& attribute : Attributes(type, inherit)) {
            if (auto typed = std::dynamic_pointer_cast<const T>(attribute)) found.push_back(std::move(typed));
        }
        return found;
    }

    /// A new default instance; none for scene objects, components and assets. Throws for an abstract class.
    static std::unique_ptr<Engine::Object> CreateDefaultSerialization(const Engine::TypeInfo& type);
    /// The empty text, an empty container or a default value.
    template <typename T>
    static T CreateDefaultSerialization() {
        return T();
    }

    /// True when the class is T or derives from it.
    template <typename T>
    static bool IsType(const Engine::TypeInfo& type) {
        return type.IsA(T::StaticType());
    }

    /// The element type of a container (anything with a value_type), or none.
    template <typename C>
    static std::optional<std::type_index> GetElementType() {
        if constexpr (requires { typename C::value_type; }) {
            return std::type_index(typeid(typename C::value_type));
        } else if constexpr (std::is_array_v<C>) {
            return std::type_index(typeid(std::remove_extent_t<C>));
        } else {
            return std::nullopt;
        }
    }

    /// The qualified name with "." between namespaces and nested classes; none for no class.
    static std::optional<std::string> FullNameDots(const Engine::TypeInfo* type);
    /// The name without a trailing "(Clone)" and the blanks before it.
    static std::string GetPrefabName(const Engine::Node& node);
    static std::string GetPrefabName(std::string_view name);
    /// The most general abstract class that all of them derive from; without one, the most derived class that all
    /// derive from (Object when there is no other).
    static const Engine::TypeInfo* GetParentType(const std::vector<const Engine::TypeInfo*>& types);

private:
    static const std::any& StaticFieldValue(const Engine::TypeInfo* type, std::string_view fieldName);
    static Engine::JsonValue FieldValue(const Engine::TypeInfo* type, const Engine::Object* object,
                                        std::string_view fieldName);
    static std::vector<std::shared_ptr<const Attribute>> Attributes(const Engine::TypeInfo* type, bool inherit);
};

}  // namespace Dravik
