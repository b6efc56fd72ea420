#pragma once
// Mends saves of old versions in which one entity of the board had a retired id.
#include <cstdint>
#include <optional>

#include "core/json/ISerializable.h"
#include "core/numbers/GameVersion.h"
#include "engine/scene/Component.h"
#include "player/PlayerStoredBase.h"

namespace Dravik {

/// While it lives, the loads of profiles written up to `maxVersion` give the first saved entity with id `oldId`
/// the id `newId`. A failure is logged and the load goes on.
class TestBoardConverter : public Engine::Component {
    DESCRIBED(TestBoardConverter, Engine::Component)

public:
    void LegacyParser(PlayerStoredBase& component, std::optional<JsonObject>& global, std::optional<JsonObject>& scene,
                      PlayerStoredBase::SerializationSystem stored);

    uint16_t oldId = 65535;
    uint16_t newId = 13;
    GameVersion maxVersion{1, 14};

protected:
    void OnCreate() override;
};

}  // namespace Dravik
