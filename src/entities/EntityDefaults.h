#pragma once
// Entities that the designers place in advance.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Type.h"
#include "core/numbers/GameVersion.h"

namespace Dravik {

class EntityData;

/// One entity placed in advance: its packed id (bit 0 set; bit 15 for a global default), the definition, the
/// overrides of its fields and where it stands. A default listed in another's Owns appears once that one goes.
struct EntityDefaultCache {
    DESCRIBED_STRUCT(EntityDefaultCache)

    uint16_t ID = 0;
    EntityData* Entity = nullptr;
    std::string SerializedInfo;
    Engine::Vec3 Position{0};
    Engine::Vec3 Rotation{0};
    bool IsFlipped = false;
    std::vector<uint16_t> Owns;
    uint16_t Parent = 0;
    /// When defined, saves written by an older game do not get this default.
    GameVersion OnlyFromVersion;
    bool UseLegacyPosition = false;
    /// The last save version that places the default at LegacyPosition.
    GameVersion LegacyPositionVersion;
    Engine::Vec3 LegacyPosition{0};
};

/// The defaults of one scene, or the global ones.
struct EntitiesData {
    DESCRIBED_STRUCT(EntitiesData)

    EntitiesData() = default;
    explicit EntitiesData(bool global) : isGlobal(global) {}
    /// The next designer id, packed as a default of this record's kind.
    uint16_t GetNextID();

    uint16_t maxId = 10;
    bool isGlobal = false;
    std::vector<EntityDefaultCache> entities;
};

}  // namespace Dravik
