/*
 * Maps a settings group's content keys to its fields; "Category" fills the text, not the hash.
 */
#include "core_ext/database/DatabaseSettings.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(DatabaseSettings)

void DatabaseSettings::Describe(Engine::Type<DatabaseSettings>& type) {
    type.Field("Name", &DatabaseSettings::Name);
    type.Field("Category", &DatabaseSettings::categoryName);
}

}  // namespace Dravik
