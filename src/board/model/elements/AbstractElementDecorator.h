#pragma once
// An element that wraps another until it opens.
#include "board/model/elements/SimpleMergeElement.h"

namespace Dravik {

/// Stands in its cell for the wrapped (parent) element, which it owns and saves under "pe" until it opens; merges
/// are judged for the wrapped element. Boxes and bubbles derive from it.
class AbstractElementDecorator : public SimpleMergeElement {
    DESCRIBED(AbstractElementDecorator, SimpleMergeElement)

public:
    AbstractElementDecorator() = default;
    AbstractElementDecorator(ElementData* data, ElementPtr parent)
        : SimpleMergeElement(data), parentElement(std::move(parent)) {}

    const ElementPtr& ParentElement() const { return parentElement; }
    void ParentElement(ElementPtr value) { parentElement = std::move(value); }

    bool CanDrop(IElement* merged) override;
    void OnDrop(IElement* merged) override;
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

protected:
    ElementPtr parentElement;
};

}  // namespace Dravik
