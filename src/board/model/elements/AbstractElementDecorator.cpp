/*
 * Forwards merge decisions to the wrapped element and saves that element inside the wrapper's own
 * record. Since the wrapped element goes through SerializeTools, a wrapper inside a wrapper is
 * saved and loaded by recursion.
 */
#include "board/model/elements/AbstractElementDecorator.h"

#include "base/Describe.h"
#include "board/model/MergeTools.h"
#include "board/model/SerializeTools.h"
#include "board/model/definitions/IRecipe.h"

namespace Dravik {

DESCRIBE(AbstractElementDecorator)
void AbstractElementDecorator::Describe(Engine::Type<AbstractElementDecorator>&) {}

bool AbstractElementDecorator::CanDrop(IElement* merged) {
    return Recipe() && parentElement && Recipe()->CanMerge(parentElement.get(), merged);
}

void AbstractElementDecorator::OnDrop(IElement* merged) {
    // Checking again makes a direct call harmless when the merge is not allowed, and guarantees a
    // recipe and a wrapped element below.
    if (!CanDrop(merged)) return;
    ElementPtr result = Recipe()->Get(parentElement.get(), merged);
    if (result) MergeTools::Merge(Board(), parentElement.get(), merged, std::move(result));
}

std::optional<JsonObject> AbstractElementDecorator::Serialize() {
    std::optional<JsonObject> out = SimpleMergeElement::Serialize();
    std::optional<JsonObject> parent = SerializeTools::SerializeIElement(parentElement.get());
    // Relies on the base class having returned a record, to which "pe" is added.
    out->Set("pe", parent ? JsonValue(std::move(*parent)) : JsonValue());
    return out;
}

void AbstractElementDecorator::Deserialize(const JsonObject* data) {
    SimpleMergeElement::Deserialize(data);
    const JsonValue* parent = data ? data->Find("pe") : nullptr;
    // A missing or null "pe" leaves no wrapped element, replacing any that the template copy
    // brought.
    parentElement = SerializeTools::DeserializeIElement(parent ? parent->TryObject() : nullptr);
}

}  // namespace Dravik
