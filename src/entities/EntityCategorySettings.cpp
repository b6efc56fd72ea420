/*
 * Describes the settings shared by a category of entities and finds the entry that belongs to a
 * given component controller.
 */
#include "entities/EntityCategorySettings.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(EntityCategorySettings)
void EntityCategorySettings::Describe(Engine::Type<EntityCategorySettings>& type) {
    type.Field("ComponentSettings", &EntityCategorySettings::ComponentSettings);
    type.Field("CustomBehaviour", &EntityCategorySettings::CustomBehaviour);
    type.Field("Notification", &EntityCategorySettings::Notification);
    type.Field("PaymentTag", &EntityCategorySettings::PaymentTag);
}

// Compares owners by address, and the first match wins. The controller check keeps a null argument
// from matching settings that have no owner.
Dravik::ComponentSettings* EntityCategorySettings::GetComponentSettings(const ComponentController* controller) const {
    for (const auto& settings : ComponentSettings)
        if (settings && controller && settings->Owner() == controller) return settings.get();
    return nullptr;
}

}  // namespace Dravik
