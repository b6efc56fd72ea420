/*
 * Keeps elements in order of arrival: Add appends at the back and Dequeue takes from the front.
 * Events are raised after the list has changed, so a listener that asks for the count sees the new
 * one. Saving writes the queue front to back, which lets loading rebuild the same order.
 */
#include "board/model/Funnel.h"

#include "base/Describe.h"
#include "board/model/ElementLists.h"
#include "board/model/SerializeTools.h"

namespace Dravik {

DESCRIBE(Funnel)
void Funnel::Describe(Engine::Type<Funnel>&) {}

void Funnel::Add(ElementPtr element) {
    if (!element) return;
    elements.push_back(element);
    onElementAdded.Raise(element);
}

bool Funnel::Remove(const IElement* element) { return TakeElement(elements, element, onElementRemoved); }

ElementPtr Funnel::Dequeue() {
    if (elements.empty()) return nullptr;
    ElementPtr front = std::move(elements.front());
    elements.pop_front();
    onElementRemoved.Raise(front);
    return front;
}

// The result refers into the list, so it must not be used after the front element is removed. The
// static null gives an empty queue something lasting to refer to.
const ElementPtr& Funnel::Peek() const {
    static const ElementPtr none;
    return elements.empty() ? none : elements.front();
}

bool Funnel::Contains(const IElement* element) const { return HoldsElement(elements, element); }

std::optional<JsonObject> Funnel::Serialize() {
    JsonArray list;
    for (const ElementPtr& element : elements) {
        if (std::optional<JsonObject> record = SerializeTools::SerializeIElement(element.get()))
            list.Add(std::move(*record));
    }
    JsonObject out;
    out.Set("ie", std::move(list));
    return out;
}

void Funnel::Deserialize(const JsonObject* data) {
    Clear();
    const JsonValue* list = data ? data->Find("ie") : nullptr;
    if (!list || !list->TryArray()) return;
    for (const JsonValue& entry : *list->TryArray()) {
        // Restoring through Add raises the added event for each element, whereas the Clear above
        // raises nothing for those it drops.
        if (ElementPtr element = SerializeTools::DeserializeIElement(entry.TryObject())) Add(std::move(element));
    }
}

}  // namespace Dravik
