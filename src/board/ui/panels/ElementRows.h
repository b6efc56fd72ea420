#pragma once
// Small pieces the board's panels share: counts as text, element rows of lists and element icons for dialogs.
#include <memory>
#include <string>
#include <vector>

#include "board/model/StateMachine.h"
#include "board/model/StateMergeElement.h"

namespace Dravik {

class ElementData;
class GUIList;
class ILabeledIcon;
class IconPrefab;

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
/// Appends a row showing the element's icon with the text; the row is drawn grey when not active. Null when the
/// list's template has no icon entry.
IconPrefab* ShowElementRow(GUIList& list, const ElementData* element, const std::string& text, bool active);
/// The element's icon with a caption, as dialogs list what they are about.
std::shared_ptr<const ILabeledIcon> ElementLabel(const ElementData* element, std::string label);

}  // namespace Dravik
