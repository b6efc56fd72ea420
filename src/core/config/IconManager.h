#pragma once
// The sprites of the interface's icons.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/config/DataAssetInstance.h"
#include "engine/render/SpriteHandle.h"

namespace Dravik {

/// Maps icon ids (the integer values of the interface's icon set) to sprites, from
/// content/settings/IconManager.json. A repeated id or a sprite list shorter than the id list is a content error,
/// raised by the first lookup.
class IconManager : public DataAssetInstance<IconManager> {
    DESCRIBED(IconManager, DataAssetInstance<IconManager>)

public:
    /// The designer's parallel lists of ids and sprites; the lookup table is built on first use.
    struct Dict {
        DESCRIBED_STRUCT(Dict)

    public:
        std::vector<int32_t> keys;
        std::vector<Engine::SpriteHandle> values;
        /// The sprite of an id, or null.
        const Engine::SpriteHandle* Get(int32_t key) const;

    private:
        mutable std::unique_ptr<std::unordered_map<int32_t, Engine::SpriteHandle>> references;
    };

    /// The sprite of an icon, or null for an icon without an entry or without the icon table.
    static const Engine::SpriteHandle* Get(int32_t icon);

    Dict icons;
};

/// The town's map bubbles name their icon's sprite this way.
class ExIcons {
public:
    static const Engine::SpriteHandle* GetSprite(int32_t icon) { return IconManager::Get(icon); }
};

}  // namespace Dravik
