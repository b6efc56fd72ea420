#pragma once
// A merge chain.
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "board/model/elements/IElement.h"

namespace Dravik {

/// An ordered list of element definitions: two equal elements of a link that is not the last merge into one of
/// the next link.
class IRecipe : public Engine::Object {
    DESCRIBED(IRecipe, Engine::Object)

public:
    virtual const std::vector<ElementData*>& Elements() const = 0;
    virtual bool CanMerge(const IElement* element1, const IElement* element2) const = 0;
    /// The merge result, a new element; null when the chain makes none.
    virtual ElementPtr Get(const IElement* element1, const IElement* element2) const = 0;
    virtual bool ElementWasCreated(const ElementData* element) const = 0;
};

}  // namespace Dravik
