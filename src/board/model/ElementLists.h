#pragma once
// What the inventory and the funnel do alike with their lists of elements.
#include <algorithm>

#include "board/model/elements/IElement.h"

namespace Dravik {

/// Whether the list holds that very element.
template <typename List>
bool HoldsElement(const List& list, const IElement* element) {
    return std::any_of(list.begin(), list.end(), [element](const ElementPtr& held) { return held.get() == element; });
}

/// Takes that very element out of the list and raises `removed` with it; false when the list does not hold it.
template <typename List>
bool TakeElement(List& list, const IElement* element, Engine::Event<const ElementPtr&>& removed) {
    auto it =
        std::find_if(list.begin(), list.end(), [element](const ElementPtr& held) { return held.get() == element; });
    if (it == list.end()) return false;
    ElementPtr taken = std::move(*it);
    list.erase(it);
    removed.Raise(taken);
    return true;
}

}  // namespace Dravik
