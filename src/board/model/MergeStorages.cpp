/*
 * Presents collections of board elements as stores of items, with one element standing for one
 * unit of its definition's item. The funnel provider can also create elements from items and
 * counts all that its collection holds; the other one takes elements out and counts only those
 * that can move and are activated. Both listen to the collection's events and pass them on as item
 * events. The collection must outlive its provider, whose destructor still uses it to unsubscribe.
 */
#include "board/model/MergeStorages.h"

#include <cmath>

#include "board/model/IBoard.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "entities/PlayerEntities.h"
#include "player/Player.h"

namespace Dravik {

namespace {

// Without a definition the result is an item with null data, still with a count of 1.
Item UnitOf(const ElementPtr& element) {
    const ElementData* data = element ? element->Data() : nullptr;
    return Item(data ? data->Item() : nullptr, 1);
}

bool IsOf(const ElementPtr& element, const Item& item) {
    const ElementData* data = element ? element->Data() : nullptr;
    const ItemData* own = data ? data->Item() : nullptr;
    return own && own->ID() == item.id();
}

// The remove-only provider uses this one test for its events, its item list and its removals, so a
// change here shifts all three together.
bool Counts(const ElementPtr& element) { return element && element->CanMove() && element->IsActivate(); }

}  // namespace

MergeFunnelExternalStorageProvider::MergeFunnelExternalStorageProvider(IMergeCollection& collection,
                                                                       const MergeContext* context)
    : _collection(collection), context(context) {
    _collection.OnElementAdded().Add(this, [this](const ElementPtr& e) { onElementAdded.Raise(UnitOf(e)); });
    _collection.OnElementRemoved().Add(this, [this](const ElementPtr& e) { onElementRemoved.Raise(UnitOf(e)); });
}

MergeFunnelExternalStorageProvider::~MergeFunnelExternalStorageProvider() {
    _collection.OnElementAdded().RemoveAll(Engine::Key(this));
    _collection.OnElementRemoved().RemoveAll(Engine::Key(this));
}

// Takes an item only if an element definition exists for it, the context's registry belongs to the
// current player and the context accepts that definition. Add repeats only the first of these
// tests, so callers should ask here beforehand.
bool MergeFunnelExternalStorageProvider::CanAdd(const Item& item) {
    const ElementData* data = ElementDatabase::GetElementDataFromItemData(item.Data());
    if (!data || !context) return false;
    const PlayerEntities* registry = context->Controller();
    if (!registry || registry->Player.Get() != Player::Current()) return false;
    return context->Accepts(data);
}

bool MergeFunnelExternalStorageProvider::Add(const Item& item) {
    const ElementData* data = ElementDatabase::GetElementDataFromItemData(item.Data());
    if (!data) return false;
    // A fraction of a unit is still one element.
    const double units = std::ceil(item.Count());
    // For 2.3 units the bound is 3 and the loop adds three elements; for a count of 0 it adds none
    // and the call still returns true.
    for (double unit = 0; unit < units; ++unit) _collection.Add(data->GetElementCopy());
    return true;
}

bool MergeFunnelExternalStorageProvider::CanRemove(const Item& item) {
    double held = 0;
    for (const ElementPtr& element : _collection.Elements()) held += IsOf(element, item) ? 1 : 0;
    // Two held elements cover a count of 1.5 or 2, but not 2.1.
    return held >= item.Count();
}

bool MergeFunnelExternalStorageProvider::Remove(const Item& item) {
    // Checking the whole amount first makes the removal all or nothing.
    if (!CanRemove(item)) return false;
    double left = item.Count();
    // Elements returns a separate list, so removing from the collection does not disturb this
    // loop, and the pointers in that list keep each element alive meanwhile.
    for (const ElementPtr& element : _collection.Elements()) {
        if (left <= 0) break;
        if (!IsOf(element, item)) continue;
        _collection.Remove(element.get());
        // A fraction costs a whole element, as in Add: from 1.5 the remainder goes to 0.5 and then
        // to -0.5, so two elements are taken.
        --left;
    }
    return true;
}

std::vector<Item> MergeFunnelExternalStorageProvider::Items() const {
    std::vector<Item> out;
    for (const ElementPtr& element : _collection.Elements()) out.push_back(UnitOf(element));
    return out;
}

MergeRemoveOnlyExternalStorageProvider::MergeRemoveOnlyExternalStorageProvider(IMergeCollection& collection)
    : _collection(collection) {
    _collection.OnElementAdded().Add(this, [this](const ElementPtr& e) {
        if (Counts(e)) onElementAdded.Raise(UnitOf(e));
    });
    _collection.OnElementRemoved().Add(this, [this](const ElementPtr& e) {
        if (Counts(e)) onElementRemoved.Raise(UnitOf(e));
    });
    // On a board an element may be added before it counts, in which case the handler above stays
    // silent. The enabled event gives it another chance to be announced.
    if (auto* board = dynamic_cast<IBoard*>(&_collection)) {
        board->OnElementEnabled().Add(this, [this](const ElementPtr& e) {
            if (Counts(e)) onElementAdded.Raise(UnitOf(e));
        });
    }
}

MergeRemoveOnlyExternalStorageProvider::~MergeRemoveOnlyExternalStorageProvider() {
    _collection.OnElementAdded().RemoveAll(Engine::Key(this));
    _collection.OnElementRemoved().RemoveAll(Engine::Key(this));
    if (auto* board = dynamic_cast<IBoard*>(&_collection)) board->OnElementEnabled().RemoveAll(Engine::Key(this));
}

// Gathers matching elements in the collection's order until they cover the count, so 1.5 stops at
// two. An element must also be enabled to be taken, which Items does not ask, so this can find
// fewer than are listed there. The result may fall short of the count, and callers have to
// compare.
std::vector<ElementPtr> MergeRemoveOnlyExternalStorageProvider::Removable(const Item& item) const {
    std::vector<ElementPtr> out;
    for (const ElementPtr& element : _collection.Elements()) {
        if (static_cast<double>(out.size()) >= item.Count()) break;
        if (Counts(element) && element->IsEnable() && IsOf(element, item)) out.push_back(element);
    }
    return out;
}

bool MergeRemoveOnlyExternalStorageProvider::CanRemove(const Item& item) {
    return static_cast<double>(Removable(item).size()) >= item.Count();
}

bool MergeRemoveOnlyExternalStorageProvider::Remove(const Item& item) {
    // All elements are gathered before the first is removed, so a shortfall leaves the collection
    // untouched. The list also keeps them alive while the removal events run.
    std::vector<ElementPtr> taken = Removable(item);
    if (static_cast<double>(taken.size()) < item.Count()) return false;
    for (const ElementPtr& element : taken) _collection.Remove(element.get());
    return true;
}

std::vector<Item> MergeRemoveOnlyExternalStorageProvider::Items() const {
    std::vector<Item> out;
    for (const ElementPtr& element : _collection.Elements()) {
        if (Counts(element)) out.push_back(UnitOf(element));
    }
    return out;
}

}  // namespace Dravik
