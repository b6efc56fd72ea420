/*
 * Links the element table to the item table and makes board elements from definitions. Item names
 * are resolved on first use and remembered, and the index from item id to definition is built from
 * those results on the first search. GetElementCopy clones the template and points the clone back
 * at its definition. CheckReferences goes through the names and state indices in content
 * separately and reports bad ones to the load context.
 */
#include "board/model/definitions/ElementData.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/elements/DecoratorElements.h"
#include "board/model/elements/SimpleMergeElement.h"
#include "board/model/elements/StateMergeElement.h"
#include "board/model/states/DelayStates.h"
#include "board/model/states/ToolBoxState.h"
#include "items/definitions/ItemDatabase.h"
#include "items/values/ItemCodec.h"

namespace Dravik {

DESCRIBE(ElementData)
void ElementData::Describe(Engine::Type<ElementData>& type) {
    // The quoted keys are what content uses: renaming one breaks existing tables, renaming a
    // member does not.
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
    if (!itemResolved) {
        // Set before the lookup so that a failure is remembered too: the error is logged once and
        // later calls return null without searching. The item table must therefore be in place
        // before the first call.
        itemResolved = true;
        const ItemDatabase* items = ItemDatabase::Instance();
        // An element "cup" with no item name of its own looks for the item "cup".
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
    // The clone gets its definition set explicitly, whatever the template held. The const_cast is
    // needed because this method is const while elements hold a non-const pointer.
    if (auto* simple = dynamic_cast<SimpleMergeElement*>(copy.get()))
        simple->_elementData = const_cast<ElementData*>(this);
    return copy;
}

ElementData* ElementDatabase::Named(std::string_view name, std::string_view where) {
    if (name.empty()) return nullptr;
    const ElementDatabase* table = Instance();
    ElementData* data = table ? (*table)[name] : nullptr;
    if (!data) Engine::Log::Error("{}: no element \"{}\" in the element table", where, name);
    return data;
}

ElementData* ElementDatabase::GetElementDataFromItemData(const ItemData* item) {
    const ElementDatabase* table = Instance();
    // Both a null item and an absent element table give null, without a log entry.
    return item && table ? table->FindByItem(item->ID()) : nullptr;
}

ElementData* ElementDatabase::FindByItem(int32_t itemId) const {
    // The index is built once and not refreshed, so the tables must be complete before the first
    // search. Building it resolves the item of every entry, so missing item names are logged at
    // that point.
    if (!indexed) {
        indexed = true;
        for (ElementData* entry : TypedEntries()) {
            // try_emplace keeps the earlier entry: if the first and the fourth definition both
            // stand for item 7, a search for 7 finds the first. Entries without an item are left
            // out.
            if (const ItemData* data = entry->Item()) byItem.try_emplace(data->ID(), entry);
        }
    }
    auto it = byItem.find(itemId);
    return it == byItem.end() ? nullptr : it->second;
}

// Looks names up directly instead of through Item() or Named(), so checking neither fixes a cached
// result nor writes to the log.
void ElementDatabase::CheckReferences(Engine::LoadContext& context) {
    const ItemDatabase* items = ItemDatabase::Instance();
    // An empty name counts as no reference and passes.
    auto element = [&](const std::string& name, const char* field) {
        if (!name.empty() && !(*this)[name]) context.Error(fmt::format("{}: no element \"{}\"", field, name));
    };
    for (const ElementData* entry : TypedEntries()) {
        // Errors raised until the end of this pass are reported under the entry's name.
        Engine::LoadContext::Scope scope(context, entry->Name());
        const std::string& item = entry->itemName.empty() ? entry->Name() : entry->itemName;
        if (!items || !(*items)[item]) context.Error(fmt::format("item: no item \"{}\"", item));
        if (const auto* bubble = dynamic_cast<const BubbleElement*>(entry->ElementTemplate().get())) {
            element(bubble->_coinData, "coinData");
        }
        const auto* state = dynamic_cast<const StateMergeElement*>(entry->ElementTemplate().get());
        // The remaining checks concern states, so an entry with any other template is done here.
        if (!state) continue;
        if (!state->Machine() || state->Machine()->States().empty()) {
            context.Error("template: a state element needs a machine with states");
            // Without states there is nothing to compare successor indices with, so the entry ends
            // after this one error.
            continue;
        }
        const auto& states = state->Machine()->States();
        // With three states, indices 0 to 2 pass and 3 is reported; a negative index is not
        // reported.
        auto next = [&](int32_t index) {
            if (index >= static_cast<int32_t>(states.size())) context.Error(fmt::format("next: no state {}", index));
        };
        // The casts are independent tests rather than an else chain, so a state that is of several
        // kinds gets the checks of each.
        for (const auto& each : states) {
            if (const auto* box = dynamic_cast<const ToolBoxState*>(each.get())) {
                for (const auto& row : box->BoxDatas().DropSettings()) element(row._element, "dropSettings");
            }
            if (const auto* need = dynamic_cast<const NeedDropToNext*>(each.get())) {
                for (const auto& wanted : need->NeedDropElementData()) element(wanted.data, "needDropElementData");
            }
            if (const auto* bubbleState = dynamic_cast<const BubbleState*>(each.get())) {
                element(bubbleState->element, "element");
                element(bubbleState->convertElement, "convertElement");
            }
            if (const auto* linked = dynamic_cast<const NextState*>(each.get())) next(linked->_next);
            if (const auto* delay = dynamic_cast<const DelayState*>(each.get())) next(delay->_next);
        }
    }
}

}  // namespace Dravik
