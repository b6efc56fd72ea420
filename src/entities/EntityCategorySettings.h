#pragma once
// The settings group of a folder of entity definitions.
#include <memory>
#include <string>
#include <vector>

#include "core/types/TypeSerialized.h"
#include "core_ext/database/DatabaseSettings.h"
#include "entities/components/ComponentSettings.h"

namespace Dravik {

/// What all definitions of a category share: each component kind's settings, the entity class to make, the text
/// of the local notification and the statistics tag of payments. Settings of a kind the table lacks stay unlinked.
class EntityCategorySettings : public DatabaseSettings {
    DESCRIBED(EntityCategorySettings, DatabaseSettings)

public:
    /// The settings of exactly this kind's controller; null when the category has none.
    Dravik::ComponentSettings* GetComponentSettings(const ComponentController* controller) const;

    std::vector<std::shared_ptr<Dravik::ComponentSettings>> ComponentSettings;
    TypeSerialized CustomBehaviour;
    /// Text key of the notification planned for the category's entities; empty for none.
    std::string Notification;
    std::string PaymentTag = "craft";
};

}  // namespace Dravik
