/*
 * Turns a list of names into a merge chain and answers merge questions by position in it. The
 * names are resolved on the first call that needs the chain, and the result is kept. CanMerge
 * judges a pair, and Get makes the element of the following link.
 */
#include "board/model/definitions/ListRecipe.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"

namespace Dravik {

DESCRIBE(IRecipe)
void IRecipe::Describe(Engine::Type<IRecipe>&) {}

DESCRIBE(ListRecipe)
void ListRecipe::Describe(Engine::Type<ListRecipe>& type) { type.Field("list", &ListRecipe::links); }

const std::vector<ElementData*>& ListRecipe::Elements() const {
    if (resolved) return _list;
    // Set before the loop, so unknown names are logged only once.
    resolved = true;
    for (const std::string& name : links) {
        // Skipping a name closes the gap: links a, x, c with x unknown become a, c, and two a then
        // merge into c.
        if (ElementData* data = ElementDatabase::Named(name, "merge chain")) _list.push_back(data);
    }
    return _list;
}

int32_t ListRecipe::IndexOf(const ElementData* data) const {
    if (!data) return -1;
    const auto& list = Elements();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->ID() == data->ID()) return static_cast<int32_t>(i);
    }
    return -1;
}

bool ListRecipe::CanMerge(const IElement* element1, const IElement* element2) const {
    if (!element1 || !element2 || !element1->Data() || !element2->Data()) return false;
    if (element1->Data()->ID() != element2->Data()->ID()) return false;
    const auto& list = Elements();
    if (IndexOf(element1->Data()) < 0 || list.empty()) return false;
    // The last link has no successor, so its elements do not merge.
    return list.back() && element1->Data()->ID() != list.back()->ID();
}

// The second element is ignored here; whether the pair matches is for CanMerge to decide
// beforehand.
ElementPtr ListRecipe::Get(const IElement* element1, const IElement*) const {
    if (!element1) return nullptr;
    const int32_t index = IndexOf(element1->Data());
    const auto& list = Elements();
    // In a chain of three, index 1 gives link 2, while index 2 gives null.
    if (index < 0 || index + 1 >= static_cast<int32_t>(list.size())) return nullptr;
    ElementData* next = list[static_cast<size_t>(index) + 1];
    return next ? next->GetElementCopy() : nullptr;
}

int32_t ListRecipe::ElementLevel(const ElementData* data) const { return IndexOf(data) + 1; }

}  // namespace Dravik
