/*
 * Looks up the view object of the player's merge board for an item and plugs that lookup into the
 * item source finder as a function. The board is searched for afresh on each call, so no pointer
 * to it is kept.
 */
#include "board/model/BoardItemSource.h"

#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "entities/PlayerEntities.h"
#include "windows/sources/ExItems.h"

namespace Dravik {

namespace {

Engine::Node* BoardShowing(const ItemData& item) {
    const PlayerEntities* registry = PlayerEntities::Current();
    if (!registry) return nullptr;
    const auto isBoard = [](const EntityBase& entity) { return dynamic_cast<const MergeContext*>(&entity) != nullptr; };
    const auto* board = dynamic_cast<const MergeContext*>(registry->GetEntity(isBoard));
    if (!board) return nullptr;
    // Compares addresses: the item must be the very object the element's definition resolves to.
    for (const ElementData* element : board->UsingElements())
        if (element && element->Item() == &item) return board->ViewObject();
    return nullptr;
}

}  // namespace

void BoardItemSource::Install() { ExItems::BoardShowing = &BoardShowing; }

}  // namespace Dravik
