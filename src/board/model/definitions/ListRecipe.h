#pragma once
// The one kind of merge chain.
#include <string>
#include <vector>

#include "board/model/definitions/IRecipe.h"

namespace Dravik {

/// A chain as a list of element definitions, link 1 first, written in content as the definitions' names and found
/// in the element table on first use; a name the table lacks is logged as an error and left out of the chain.
class ListRecipe : public IRecipe {
    DESCRIBED(ListRecipe, IRecipe)

public:
    ListRecipe() = default;
    explicit ListRecipe(std::vector<ElementData*> list) : _list(std::move(list)), resolved(true) {}

    const std::vector<ElementData*>& Elements() const override;
    bool CanMerge(const IElement* element1, const IElement* element2) const override;
    ElementPtr Get(const IElement* element1, const IElement* element2) const override;
    bool ElementWasCreated(const ElementData*) const override { return false; }
    /// The links' names as content gives them.
    const std::vector<std::string>& Links() const { return links; }
    /// The index of the definition plus 1; 0 for one outside the chain.
    int32_t ElementLevel(const ElementData* data) const;

private:
    int32_t IndexOf(const ElementData* data) const;

    std::vector<std::string> links;
    mutable std::vector<ElementData*> _list;
    mutable bool resolved = false;
};

}  // namespace Dravik
