#pragma once
// One entry of the element table.
#include <memory>
#include <string>

#include "board/model/elements/IElement.h"
#include "core_ext/database/TypedDatabase.h"
#include "items/values/Item.h"

namespace Dravik {

class ElementDatabase;
class ElementDatabaseStackSettings;

/// A board element's definition: the item it is, the template every copy is made from, and its unlock and bubble
/// prices. The item is named in content ("item", the element's own name when left out) and looked up in the item
/// table on first use; a name the item table lacks is logged once and leaves the element without an item.
class ElementData : public TypedDatabaseEntry<ElementDatabase, ElementData, ElementDatabaseStackSettings> {
    DESCRIBED(ElementData, DatabaseEntry)

public:
    ItemData* Item() const;
    const ElementPtr& ElementTemplate() const { return _elementTemplate; }
    const Dravik::Item& EnablePrice() const { return enablePrice; }
    const Dravik::Item& BubblePrice() const { return bubblePrice; }
    bool Sellable() const { return sellable; }
    bool AdUnlock() const { return adUnlock; }

    /// A fresh element made from the template: its owned parts (states, timers, drop lists) are copied, content
    /// entries stay shared. Not on a board, not activated; null when the definition has no template.
    ElementPtr GetElementCopy() const;

    void Init() override;

    std::string itemName;
    ElementPtr _elementTemplate;
    Dravik::Item enablePrice;
    Dravik::Item bubblePrice;
    bool sellable = false;
    bool adUnlock = false;

private:
    mutable ItemData* item = nullptr;
    mutable bool itemResolved = false;
};

}  // namespace Dravik
