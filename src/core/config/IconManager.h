#pragma once
// The sprites of the interface's icons.
#include <cstdint>

#include "core/config/DataAssetInstance.h"
#include "core/enums/IEnumDictionary.h"
#include "core/enums/Icons.h"
#include "engine/render/sprites/SpriteHandle.h"

namespace Dravik {

/// Maps members of `Icons` (by their integer values) to sprites, from content/settings/IconManager.json. A repeated
/// id or a sprite list shorter than the id list fails the load, naming the file and the field.
class IconManager : public DataAssetInstance<IconManager> {
    DESCRIBED(IconManager, DataAssetInstance<IconManager>)

public:
    /// The designer's parallel lists of ids and sprites.
    struct Dict : IEnumDictionary<Icons, int32_t, Engine::SpriteHandle> {
        DESCRIBED_STRUCT(Dict)
    };

    /// The sprite of an icon; empty for an icon without an entry or without the icon table.
    static Engine::SpriteHandle Get(int32_t icon);
    static Engine::SpriteHandle Get(const Icons& icon) { return Get(icon.Value()); }

    Dict icons;

protected:
    void Check(Engine::LoadContext& context) override;
};

/// The town's map bubbles name their icon's sprite this way.
class ExIcons {
public:
    static Engine::SpriteHandle GetSprite(int32_t icon) { return IconManager::Get(icon); }
};

}  // namespace Dravik
