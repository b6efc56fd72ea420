#include "core/config/IconManager.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(IconManager)
DESCRIBE_NESTED(IconManager::Dict, IconManagerDict)

void IconManager::Describe(Engine::Type<IconManager>& type) { type.Field("icons", &IconManager::icons); }

void IconManager::Dict::Describe(Engine::Type<Dict>& type) {
    type.Field("keys", &Dict::keys);
    type.Field("values", &Dict::values);
}

const Engine::SpriteHandle* IconManager::Dict::Get(int32_t key) const {
    if (!references) {
        references = std::make_unique<std::unordered_map<int32_t, Engine::SpriteHandle>>();
        references->reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i >= values.size()) {
                throw Engine::ContentError(fmt::format("icons: values: no sprite for the id {}", keys[i]));
            }
            if (!references->emplace(keys[i], values[i]).second) {
                throw Engine::ContentError(fmt::format("icons: keys: the id {} is listed twice", keys[i]));
            }
        }
    }
    auto it = references->find(key);
    return it == references->end() ? nullptr : &it->second;
}

const Engine::SpriteHandle* IconManager::Get(int32_t icon) {
    const IconManager* manager = Instance();
    return manager ? manager->icons.Get(icon) : nullptr;
}

}  // namespace Dravik
