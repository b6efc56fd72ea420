#pragma once
// The element table.
#include <unordered_map>

#include "board/model/definitions/ElementData.h"
#include "core_ext/database/DatabaseSettings.h"

namespace Dravik {

/// The settings group of the element table; it adds nothing.
class ElementDatabaseStackSettings : public DatabaseSettings {
    DESCRIBED(ElementDatabaseStackSettings, DatabaseSettings)
};

/// Every board element of the game (content/tables/Elements.json).
class ElementDatabase : public TypedDatabase<ElementDatabase, ElementData, ElementDatabaseStackSettings> {
    DESCRIBED(ElementDatabase, Database)

public:
    using StackSettings = ElementDatabaseStackSettings;

    /// The definition of that name; null for an empty name, and null with a logged error naming `where` for a name
    /// the table lacks (the content check reports those before the game runs).
    static ElementData* Named(std::string_view name, std::string_view where);
    /// The first definition in table order that stands for the item; null when the item is no board element.
    static ElementData* GetElementDataFromItemData(const ItemData* item);
    ElementData* FindByItem(int32_t itemId) const;
    /// Every element's item, the elements its template names and the successors of its states must exist.
    void CheckReferences(Engine::LoadContext& context) override;

private:
    mutable std::unordered_map<int32_t, ElementData*> byItem;
    mutable bool indexed = false;
};

}  // namespace Dravik
