#pragma once
// Board elements and other saveable objects to JSON and back.
#include "board/model/elements/IElement.h"
#include "core/json/ISerializable.h"

namespace Dravik {

/// An element saves as {"data": its own record, "id": its definition's id}; a record without an id, with a
/// negative one or with an id no definition has loads as no element. Typed objects save their class name under
/// "t" and load as a new object of that class.
class SerializeTools {
public:
    static std::optional<JsonObject> SerializeIElement(IElement* element);
    static ElementPtr DeserializeIElement(const JsonObject* data);

    /// Null for none and for scene objects, which are saved by their scene.
    static std::optional<JsonObject> SerializeTypeObject(ISerializable* object);
    /// Null when "t" is missing, blank, names no known class or a class that is not a kind of `expected`.
    static std::shared_ptr<Engine::Object> DeserializeTypeObject(const JsonObject* data,
                                                                 const Engine::TypeInfo& expected);
};

}  // namespace Dravik
