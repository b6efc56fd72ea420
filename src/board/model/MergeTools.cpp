/*
 * Replaces two elements of a board with their merge result, then turns the target's extra drops
 * into board elements or player items. Merge ends by calling AddDrop, which can also be called
 * alone. The class keeps no state between calls apart from two static events.
 */
#include "board/model/MergeTools.h"

#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/elements/SimpleMergeElement.h"
#include "items/PlayerItems.h"
#include "player/Player.h"

namespace Dravik {

void MergeTools::Merge(IBoard* board, IElement* currentElement, IElement* merged, ElementPtr newElement) {
    if (!board || !currentElement || !merged || !newElement) return;
    // Both cells must be read while the elements still lie on the board, since removal and
    // placement below work by cell.
    const Int2 draggedCell = board->GetItemPosition(merged);
    const Int2 targetCell = board->GetItemPosition(currentElement);
    // The board may hold the last references to both: keep them alive until the merge is done.
    ElementPtr keepDragged = board->GetItem(draggedCell);
    ElementPtr keepTarget = board->GetItem(targetCell);
    board->Remove(draggedCell);
    board->Remove(targetCell);
    merged->DeActivate();
    currentElement->DeActivate();
    board->Add(newElement, targetCell);
    // Listeners see the result in place, but none of the extra drops yet.
    OnMerge.Raise(board, newElement);
    AddDrop(board, currentElement, newElement);
}

void MergeTools::AddDrop(IBoard* board, const IElement* currentElement, const ElementPtr& newElement) {
    const auto* simple = dynamic_cast<const SimpleMergeElement*>(currentElement);
    if (!board || !simple) return;
    std::vector<ElementPtr> drops;
    for (const Item& item : simple->AdditionalDrop) {
        const ElementData* element = ElementDatabase::GetElementDataFromItemData(item.Data());
        if (!element) {
            if (PlayerItems* items = PlayerItems::Get(Player::Current())) {
                items->AddItem(&item, nullptr, ProcessMethod::Reject, DisplayType::Normal);
            }
            continue;
        }
        // A drop of a board element with count 3 becomes three separate copies; a count of zero or
        // less gives none.
        for (int64_t unit = 0; unit < static_cast<int64_t>(item.Count()); ++unit) {
            if (ElementPtr drop = element->GetElementCopy()) drops.push_back(std::move(drop));
        }
    }
    // Placement starts after the walk over AdditionalDrop has ended, so OnDropAdded listeners
    // never run while that list is being read.
    for (const ElementPtr& drop : drops) {
        board->AddFromPoint(drop, newElement.get());
        OnDropAdded.Raise(newElement, drop);
    }
}

}  // namespace Dravik
