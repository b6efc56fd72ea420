#pragma once
// Small pieces the board's panels share: counts as text, element rows of lists and element icons for dialogs.
#include <memory>
#include <string>

namespace Dravik {

class ElementData;
class GUIList;
class ILabeledIcon;
class IconPrefab;

/// A count as the player reads it: whole numbers without a fraction, others with it.
std::string CountText(double count);
/// Appends a row showing the element's icon with the text; the row is drawn grey when not active. Null when the
/// list's template has no icon entry.
IconPrefab* ShowElementRow(GUIList& list, const ElementData* element, const std::string& text, bool active);
/// The element's icon with a caption, as dialogs list what they are about.
std::shared_ptr<const ILabeledIcon> ElementLabel(const ElementData* element, std::string label);

}  // namespace Dravik
