/*
 * Resolves an entry's links through its owning table: the parent by id, the settings group by the
 * entry's place in the tree. The group is looked up on first use and cached, and Category and
 * ToString go through that same lookup.
 */
#include "core_ext/database/DatabaseEntry.h"

#include "base/Describe.h"
#include "core_ext/database/Database.h"

namespace Dravik {

DESCRIBE(DatabaseEntry)

void DatabaseEntry::Describe(Engine::Type<DatabaseEntry>& type) {
    type.Field("id", &DatabaseEntry::id).Required();
    type.Field("name", &DatabaseEntry::name).Required();
    type.Field("ParentID", &DatabaseEntry::ParentID);
    type.Field("icon", &DatabaseEntry::icon);
}

DatabaseEntry* DatabaseEntry::Parent() const { return owner ? (*owner)[ParentID] : nullptr; }

DatabaseSettings* DatabaseEntry::Settings() const {
    // A null result is not remembered, so an entry without an owner tries again on the next call.
    if (!settings && owner) {
        settings = owner->GetSettings(this);
        if (!settings) settings = owner->DefaultSettings();
    }
    return settings;
}

void DatabaseEntry::Settings(DatabaseSettings* group) {
    // Null empties the cache first, so the call below searches afresh.
    settings = group;
    if (!settings) Settings();
}

int32_t DatabaseEntry::Category() const {
    const DatabaseSettings* group = Settings();
    return group ? group->Category : -1;
}

std::string DatabaseEntry::ToString() const {
    const DatabaseSettings* group = Settings();
    return fmt::format("{} [ #{} ] Settings: {}", name, id, group && !group->Name.empty() ? group->Name : "Default");
}

}  // namespace Dravik
