#pragma once
// The content table of entity definitions.
#include <memory>
#include <vector>

#include "core_ext/database/TypedDatabase.h"
#include "entities/EntityCategorySettings.h"
#include "entities/EntityData.h"
#include "entities/components/ComponentsManager.h"

namespace Dravik {

/// Every kind of building, board, trader or unit a town can hold, with the controllers of the component kinds
/// (content/tables/entities.json). Loading links each definition's data templates; an error names file and field.
class EntityDatabase : public TypedDatabase<EntityDatabase, EntityData, EntityCategorySettings> {
    DESCRIBED(EntityDatabase, Database)

public:
    using CategorySettings = EntityCategorySettings;

    /// The controller list, made on first use when the content gives none.
    ComponentsManager& Components();
    /// Definitions whose entity class is T or derives from it, in table order.
    std::vector<EntityData*> GetByBehaviour(const Engine::TypeInfo& type) const;

protected:
    void OnAssetEnabled() override;

private:
    std::shared_ptr<ComponentsManager> _components;
};

}  // namespace Dravik
