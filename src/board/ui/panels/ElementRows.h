#pragma once
// Small pieces the board's panels share: states of an element, links of a chain, counts as text, element rows.
#include <memory>
#include <string>
#include <vector>

#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/StateMachine.h"

namespace Dravik {

class ElementData;
class GUIList;
class ItemPrefab;

/// The first state of that class in a state element's machine; null for other elements.
template <typename T>
T* FirstState(const IElement* element) {
    const auto* stated = dynamic_cast<const StateMergeElement*>(element);
    if (!stated || !stated->Machine()) return nullptr;
    for (const auto& state : stated->Machine()->States())
        if (auto* typed = dynamic_cast<T*>(state.get())) return typed;
    return nullptr;
}

/// The 0-based position of the definition in a chain; -1 when it is not a link of it.
int32_t LinkIndex(const std::vector<ElementData*>& chain, const ElementData* data);

/// A count as the player reads it: whole numbers without a fraction, others with it.
std::string CountText(double count);
/// Appends a row standing for the element with its picture and the text (a board element view adds its name and
/// level); the row is drawn grey when not active.
ItemPrefab* ShowElementRow(GUIList& list, const ElementData* element, const std::string& text, bool active);

}  // namespace Dravik
