/*
 * Wraps an object's own record in an outer one that tells the loader what to build: a definition's
 * id for board elements, a type name for other objects. Loading first makes a fresh object, from
 * the definition's template or the registered type, and then hands it the inner record. An outer
 * record that cannot be resolved yields null.
 */
#include "board/model/SerializeTools.h"

#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "core/json/JSONHelper.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Dravik {

std::optional<JsonObject> SerializeTools::SerializeIElement(IElement* element) {
    if (!element) return std::nullopt;
    std::optional<JsonObject> own = element->Serialize();
    JsonObject out;
    out.Set("data", own ? JsonValue(std::move(*own)) : JsonValue());
    // An element without a definition is written with id -1, which DeserializeIElement reads as no
    // element.
    out.Set("id", static_cast<int64_t>(element->Data() ? element->Data()->ID() : -1));
    return out;
}

ElementPtr SerializeTools::DeserializeIElement(const JsonObject* data) {
    if (!data) return nullptr;
    const int32_t id = JSONHelper::Get(data, "id", -1);
    if (id < 0) return nullptr;
    const ElementDatabase* table = ElementDatabase::Instance();
    ElementData* definition = table ? (*table)[id] : nullptr;
    if (!definition) return nullptr;
    ElementPtr element = definition->GetElementCopy();
    if (!element) return nullptr;
    const JsonValue* own = data->Find("data");
    // The copy starts from the template's values. Deserialize is called even when there is no
    // inner object, so implementations must accept null.
    element->Deserialize(own ? own->TryObject() : nullptr);
    return element;
}

std::optional<JsonObject> SerializeTools::SerializeTypeObject(ISerializable* object) {
    // The cast crosses from the interface to the engine's object base, which supplies the type
    // name; an object without that base yields nothing.
    auto* described = dynamic_cast<Engine::Object*>(object);
    if (!object || !described || dynamic_cast<Engine::Node*>(described) || dynamic_cast<Engine::Component*>(described))
        return std::nullopt;
    std::optional<JsonObject> own = object->Serialize();
    JsonObject out;
    out.Set("data", own ? JsonValue(std::move(*own)) : JsonValue());
    out.Set("t", described->GetType().Name());
    return out;
}

std::shared_ptr<Engine::Object> SerializeTools::DeserializeTypeObject(const JsonObject* data,
                                                                      const Engine::TypeInfo& expected) {
    const std::string name = JSONHelper::Get(data, "t", std::string());
    if (name.empty()) return nullptr;
    const Engine::TypeInfo* type = Engine::TypeInfo::Find(name);
    // The class is checked before Create, so no object of an unwanted kind is constructed.
    if (!type || type->IsAbstract() || !type->IsA(expected)) return nullptr;
    std::shared_ptr<Engine::Object> made(type->Create().release());
    auto* serializable = dynamic_cast<ISerializable*>(made.get());
    // A class can be a kind of `expected` and still not be serializable; the new object is then
    // destroyed on return.
    if (!serializable) return nullptr;
    const JsonValue* own = data->Find("data");
    serializable->Deserialize(own ? own->TryObject() : nullptr);
    return made;
}

}  // namespace Dravik
