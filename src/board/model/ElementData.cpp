/*
 * Turns element definitions into live elements and links them to the item table. Init makes sure a
 * template exists, GetElementCopy clones it, and Item finds the item by name; the database inverts
 * that link with an index from item id to definition. Both lookups are filled on first use and
 * then kept, so the tables they read must be loaded before anyone asks.
 */
#include "board/model/ElementData.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/ElementDatabase.h"
#include "board/model/SimpleMergeElement.h"
#include "items/definitions/ItemDatabase.h"
#include "items/values/ItemCodec.h"

namespace Dravik {

DESCRIBE(ElementData)
void ElementData::Describe(Engine::Type<ElementData>& type) {
    type.Field("item", &ElementData::itemName);
    type.Field("template", &ElementData::_elementTemplate);
    type.Field("enablePrice", &ElementData::enablePrice);
    type.Field("bubblePrice", &ElementData::bubblePrice);
    type.Field("sellable", &ElementData::sellable);
    type.Field("adUnlock", &ElementData::adUnlock);
}

DESCRIBE(ElementDatabaseStackSettings)
void ElementDatabaseStackSettings::Describe(Engine::Type<ElementDatabaseStackSettings>&) {}

DESCRIBE(ElementDatabase)
void ElementDatabase::Describe(Engine::Type<ElementDatabase>&) {}

void ElementData::Init() {
    // A definition without a template is a plain element; every template learns which definition it makes.
    if (!_elementTemplate) _elementTemplate = std::make_shared<SimpleMergeElement>();
    if (auto* simple = dynamic_cast<SimpleMergeElement*>(_elementTemplate.get())) simple->_elementData = this;
}

ItemData* ElementData::Item() const {
    // The flag is set before the lookup, so a miss is remembered too: it is logged once and later
    // calls return null without searching again.
    if (!itemResolved) {
        itemResolved = true;
        const ItemDatabase* items = ItemDatabase::Instance();
        // A definition that names no item uses its own name as the item's name.
        const std::string& wanted = itemName.empty() ? Name() : itemName;
        item = items ? (*items)[wanted] : nullptr;
        if (!item) Engine::Log::Error("element \"{}\": no item \"{}\" in the item table", Name(), wanted);
    }
    return item;
}

ElementPtr ElementData::GetElementCopy() const {
    if (!_elementTemplate) return nullptr;
    Engine::CloneContext context;
    ElementPtr copy;
    Engine::Codec<ElementPtr>::Copy(copy, _elementTemplate, context);
    // The clone is pointed at this definition explicitly, whatever the copying did with that link.
    // The cast is needed because the template may be of another element class, which has no such
    // field to set here.
    if (auto* simple = dynamic_cast<SimpleMergeElement*>(copy.get()))
        simple->_elementData = const_cast<ElementData*>(this);
    return copy;
}

ElementData* ElementDatabase::GetElementDataFromItemData(const ItemData* item) {
    const ElementDatabase* table = Instance();
    return item && table ? table->FindByItem(item->ID()) : nullptr;
}

ElementData* ElementDatabase::FindByItem(int32_t itemId) const {
    if (!indexed) {
        indexed = true;
        for (ElementData* entry : TypedEntries()) {
            // When two definitions name the same item, try_emplace keeps the first one and the
            // later one cannot be found by item. Definitions without an item stay out of the
            // index.
            if (const ItemData* data = entry->Item()) byItem.try_emplace(data->ID(), entry);
        }
    }
    auto it = byItem.find(itemId);
    return it == byItem.end() ? nullptr : it->second;
}

}  // namespace Dravik
