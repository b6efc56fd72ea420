/*
 * Ties the icon table to its content file, checks the two parallel lists while the asset loads,
 * and answers sprite lookups through the loaded instance.
 */
#include "core/config/IconManager.h"

#include <set>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(IconManager)
DESCRIBE_NESTED(IconManager::Dict, IconManagerDict)

void IconManager::Describe(Engine::Type<IconManager>& type) { type.Field("icons", &IconManager::icons); }

void IconManager::Dict::Describe(Engine::Type<Dict>& type) {
    type.Field("keys", &Dict::keys);
    type.Field("values", &Dict::values);
}

// Reports both faults that would otherwise throw from the dictionary's first lookup. It reads the
// lists directly, so the lookup table is not built here.
void IconManager::Check(Engine::LoadContext& context) {
    Engine::LoadContext::Scope scope(context, "icons");
    std::set<int32_t> seen;
    for (size_t i = 0; i < icons.keys.size(); ++i) {
        Engine::LoadContext::Scope key(context, fmt::format("keys[{}]", i));
        if (!seen.insert(icons.keys[i]).second) context.Error(fmt::format("the id {} is listed twice", icons.keys[i]));
        // With three ids and two sprites, only keys[2] is reported; surplus sprites pass.
        if (i >= icons.values.size()) context.Error(fmt::format("no sprite in values for the id {}", icons.keys[i]));
    }
}

Engine::SpriteHandle IconManager::Get(int32_t icon) {
    const IconManager* manager = Instance();
    return manager ? manager->icons.Get(icon) : Engine::SpriteHandle();
}

}  // namespace Dravik
