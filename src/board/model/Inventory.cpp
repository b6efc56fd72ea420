/*
 * Holds elements up to a capacity that can be upgraded and turns away those on a blacklist. Add
 * checks both through CanAdd and raises its event once the element is in, while loading writes to
 * the list directly. The state of the capacity is saved beside the elements, so a restored shelf
 * keeps its upgrades.
 */
#include "board/model/Inventory.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/ElementLists.h"
#include "board/model/SerializeTools.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"

namespace Dravik {

DESCRIBE(Inventory)
void Inventory::Describe(Engine::Type<Inventory>& type) {
    type.Field("size", &Inventory::size);
    type.Field("blackList", &Inventory::blackList);
    type.Field("presetElements", &Inventory::presetElements);
}

void Inventory::Initialization() {
    for (const std::string& name : presetElements) {
        // Presets pass the same checks as other elements: with room for two and three presets, the
        // third is dropped without notice.
        if (ElementData* data = ElementDatabase::Named(name, "inventory preset")) Add(data->GetElementCopy());
    }
}

// Evaluating the capacity formula fills its parse cache, which is no change of the shelf.
bool Inventory::IsFull() const { return const_cast<UpgradeableValue&>(size).Value() <= Count(); }

bool Inventory::CanAdd(const IElement* element) const {
    if (IsFull()) return false;
    // An element without a definition has no name to compare, so only the capacity decides about
    // it.
    const ElementData* data = element ? element->Data() : nullptr;
    for (const std::string& name : blackList) {
        if (data && data->Name() == name) return false;
    }
    return true;
}

void Inventory::Add(ElementPtr element) {
    // A refusal is silent, so a caller that must not lose the element has to ask CanAdd first.
    if (!element || !CanAdd(element.get())) return;
    elements.push_back(element);
    onElementAdded.Raise(element);
}

bool Inventory::Remove(const IElement* element) { return TakeElement(elements, element, onElementRemoved); }

bool Inventory::Contains(const IElement* element) const { return HoldsElement(elements, element); }

// Matches by the definition's address, so it finds an element of that kind, not one particular
// element.
bool Inventory::Contains(const ElementData* data) const {
    for (const ElementPtr& held : elements) {
        if (held->Data() == data) return true;
    }
    return false;
}

std::optional<JsonObject> Inventory::Serialize() {
    JsonArray list;
    for (const ElementPtr& element : elements) {
        if (std::optional<JsonObject> record = SerializeTools::SerializeIElement(element.get()))
            list.Add(std::move(*record));
    }
    JsonObject out;
    out.Set("ie", std::move(list));
    out.Set("s", size.Serialize());
    return out;
}

void Inventory::Deserialize(const JsonObject* data) {
    Clear();
    // With no data at all the shelf ends up empty and the capacity keeps its present state.
    if (!data) return;
    if (const JsonValue* list = data->Find("ie"); list && list->TryArray()) {
        // A saved shelf is restored whole, even beyond its capacity.
        for (const JsonValue& entry : *list->TryArray()) {
            // Writing to the list directly also raises no added event, so listeners do not learn
            // of restored elements this way.
            if (ElementPtr element = SerializeTools::DeserializeIElement(entry.TryObject()))
                elements.push_back(std::move(element));
        }
    }
    const JsonValue* saved = data->Find("s");
    size.Deserialize(saved ? saved->TryObject() : nullptr);
}

}  // namespace Dravik
