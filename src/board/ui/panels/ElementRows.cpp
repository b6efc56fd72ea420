/*
 * Helpers that find a definition's place in a chain, turn a count into text and append an element
 * row to a list.
 */
#include "board/ui/panels/ElementRows.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "board/model/definitions/ElementData.h"
#include "board/ui/elements/ElementIcons.h"
#include "gui/lists/GUIList.h"
#include "items/definitions/ItemData.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

// Compares pointers, not names or IDs: in a chain A, B, C, asking for C gives 2.
int32_t LinkIndex(const std::vector<ElementData*>& chain, const ElementData* data) {
    auto found = std::find(chain.begin(), chain.end(), data);
    return found == chain.end() ? -1 : static_cast<int32_t>(found - chain.begin());
}

std::string CountText(double count) {
    // Infinity and NaN must not reach the integer conversion; 3.0 gives "3" and 2.5 gives "2.5".
    if (std::isfinite(count) && count == std::floor(count)) return std::to_string(Engine::RoundToInt<int64_t>(count));
    return fmt::format("{}", count);
}

ItemPrefab* ShowElementRow(GUIList& list, const ElementData* element, const std::string& text, bool active) {
    // Count() is the index just past the last row, so this appends.
    auto* row = list.GetItem<ItemPrefab>(list.Count(), true);
    if (!row) return nullptr;
    row->Init(const_cast<ElementData*>(element), text, active, false);
    // The plain view shows the definition's own picture, which an element may leave to its item.
    row->SetImage(IconOf(element));
    return row;
}

}  // namespace Dravik
