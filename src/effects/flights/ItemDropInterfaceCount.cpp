/*
 * Fills the inherited queue from the global item event instead of from Show calls. OnItemUpdate
 * filters a change, adds its count to the item's sum and opens the window; OnOpen shows the front
 * item's name and blocks closing for a while. OnClose then removes that item with its sum and
 * requests the next opening, so the inherited `drop` step plays no part.
 */
#include "effects/flights/ItemDropInterfaceCount.h"

#include "base/Describe.h"
#include "core_ext/database/DatabaseEntry.h"
#include "core_ext/localization/ExLocalization.h"
#include "items/PlayerItems.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(ItemDropInterfaceCount)

void ItemDropInterfaceCount::Describe(Engine::Type<ItemDropInterfaceCount>& type) {
    type.Field("itemCount", &ItemDropInterfaceCount::itemCount);
    type.Field("showOnNewItems", &ItemDropInterfaceCount::showOnNewItems);
}

void ItemDropInterfaceCount::OnCreate() {
    restrictionForClosing = false;
    PlayerItems::ItemUpdatedEventEndGlobal.Add(this, &ItemDropInterfaceCount::ItemUpdatedGlobal);
    // The base OnCreate is not called, so the shared instance is set here.
    instance = Engine::Ref<ItemDropInterface>(this);
}

void ItemDropInterfaceCount::OnDestroy() {
    PlayerItems::ItemUpdatedEventEndGlobal.Remove(this, &ItemDropInterfaceCount::ItemUpdatedGlobal);
    ItemDropInterface::OnDestroy();
}

void ItemDropInterfaceCount::ItemUpdatedGlobal(Dravik::Player* player, int32_t id, double count, Engine::Node* source,
                                               DisplayType type, bool isFirst) {
    if (player && player->IsCurrent()) OnItemUpdate(id, count, source, type, isFirst);
}

void ItemDropInterfaceCount::OnItemUpdate(int32_t id, double count, Engine::Node*, DisplayType type, bool isFirst) {
    if (count < 0) return;
    // A `Normal` change needs both the first-gain flag and `showOnNewItems`; `Message` passes
    // regardless of them.
    if (type != DisplayType::Message && !(type == DisplayType::Normal && isFirst && showOnNewItems)) return;
    DatabaseEntry* entry = Item::Get(id);
    if (!entry) return;
    // Gains of 3 and then 2 of an item still queued leave one entry with a sum of 5.
    if (!Queued(entry)) queue.push_back(entry);
    itemCounts[id] += count;
    Open(false);
}

void ItemDropInterfaceCount::OnOpen() {
    ItemDropInterface::OnOpen();
    if (queue.empty()) return;
    if (Engine::Text* text = itemCount.Get()) text->SetText(ExLocalization::Localize(queue.front()->Name()));
    restrictionForClosing = true;
    Engine::Ref<ItemDropInterfaceCount> self(this);
    Delay::CallIn(
        [self] {
            // The delayed call may come after the window is destroyed, hence the check of the
            // reference.
            if (self) self->restrictionForClosing = false;
        },
        time);
}

bool ItemDropInterfaceCount::TryClose() { return ItemDropInterface::TryClose() && !restrictionForClosing; }

void ItemDropInterfaceCount::OnClose() {
    // `drop` stays empty in this class, so the base only removes the click listener and leaves the
    // queue to the lines below.
    ItemDropInterface::OnClose();
    if (queue.empty()) return;
    // The sum goes first because its key is read from the front entry; a later gain of the item
    // starts again from zero.
    itemCounts.erase(queue.front()->ID());
    queue.erase(queue.begin());
    // The next item waits for the screen to be free, instead of being dropped until another gain.
    if (!queue.empty()) OpenWindowQueued(Delay::Priority::Normal);
}

}  // namespace Dravik
