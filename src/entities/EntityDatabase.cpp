/*
 * Holds the controllers of the component kinds and links the table's content to them once the
 * asset is enabled. Category settings are tied to their controllers first, then every definition
 * links its data templates, which look up both. A template left without a controller stops the
 * load with a content error.
 */
#include "entities/EntityDatabase.h"

#include "base/Describe.h"
#include "entities/EntityBase.h"

namespace Dravik {

DESCRIBE(EntityDatabase)
void EntityDatabase::Describe(Engine::Type<EntityDatabase>& type) {
    type.Field("components", &EntityDatabase::_components);
}

// Later calls return the same manager, so controller pointers taken from it can be compared by
// identity.
ComponentsManager& EntityDatabase::Components() {
    if (!_components) _components = ComponentsManager::Create(*this);
    return *_components;
}

// Tests the resolved behaviour, so a definition that inherits its class from its category or the
// default group is found too.
std::vector<EntityData*> EntityDatabase::GetByBehaviour(const Engine::TypeInfo& type) const {
    std::vector<EntityData*> out;
    for (EntityData* definition : TypedEntries())
        if (definition->GetBehaviour().IsA(type)) out.push_back(definition);
    return out;
}

void EntityDatabase::OnAssetEnabled() {
    Database::OnAssetEnabled();
    // The settings learn their controller before the entries link their data templates to both.
    Components().Bind(*this);
    std::vector<DatabaseSettings*> groups = Database::GetSettings();
    // The default group is appended so that its settings get an owner as well; a null or foreign
    // group drops out at the cast.
    groups.push_back(Database::DefaultSettings());
    for (DatabaseSettings* group : groups) {
        auto* category = dynamic_cast<EntityCategorySettings*>(group);
        if (!category) continue;
        // Settings that already have an owner are not initialised again, and those whose kind has
        // no controller are passed over without an error.
        for (const auto& settings : category->ComponentSettings)
            if (settings && !settings->Owner())
                if (ComponentController* owner = Components().GetComponent(settings->ControllerType()))
                    settings->Init(*owner);
    }
    // Linking runs before the check, since it is what fills in missing owners. A null template is
    // rejected as well.
    for (EntityData* definition : TypedEntries()) {
        definition->ValidateDataList();
        for (size_t i = 0; i < definition->dataList.size(); ++i)
            if (!definition->dataList[i] || !definition->dataList[i]->Owner())
                throw Engine::ContentError(fmt::format("{}: {}.dataList[{}]: the table lists no controller for it",
                                                       Path(), definition->Name(), i));
    }
}

}  // namespace Dravik
