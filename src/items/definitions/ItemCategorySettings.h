#pragma once
// What a folder of the item table says about its items.
#include <vector>

#include "core/formula/Expression.h"
#include "core_ext/database/DatabaseSettings.h"
#include "items/ItemEnums.h"
#include "items/definitions/ItemDescription.h"

namespace Dravik {

/// The settings group of an item category: whether its items are currencies (a shortage then sends the player to
/// the bank), how a gain is shown, and the default descriptions. A missing or short description list is filled
/// with the defaults when the table loads.
class ItemCategorySettings : public DatabaseSettings {
    DESCRIBED(ItemCategorySettings, DatabaseSettings)

public:
    ItemCategorySettings() { SetDefaultDescriptions(); }

    void SetDefaultDescriptions();
    /// Gives every description type a slot, keeping those already set.
    void CompleteDescriptions();

    bool IsSeed = false;
    bool IsUnique = false;
    bool IsCurrency = false;
    DisplayType DropEffect = DisplayType::Normal;
    Expression AutoPrice{"T/60 + C"};
    Expression AutoExp{"T/120"};
    std::vector<ItemDescription> DefaultDescriptions;
};

}  // namespace Dravik
