#pragma once
// Copies of the stored save from before game-version changes, kept in the "cdt" section as "save_vault".
#include <string>
#include <vector>

#include "core/json/ISerializable.h"
#include "core/numbers/GameVersion.h"
#include "engine/scene/Component.h"

namespace Dravik {

class Player;

/// When the current player's profile comes from an older version, keeps a copy of the save as it was stored, so
/// that the progress can be recovered by hand. At most `numberSlots` copies survive a load; a copy that cannot be
/// read is kept as the stored text.
class SaveVault : public Engine::Component {
    DESCRIBED(SaveVault, Engine::Component)

public:
    static constexpr const char* key = "save_vault";

    struct Save {
        GameVersion gameVersion;
        GameVersion gameVersionNew;
        std::string data;
        bool operator==(const Save&) const = default;
    };

    static SaveVault* Instance() { return instance; }
    JsonArray Serialize() const;
    void Deserialize(Dravik::Player& player, const JsonValue* stored);
    void OnVersionChanged(Dravik::Player* player, GameVersion old);
    const std::vector<Save>& Copies() const { return vault; }

    int32_t numberSlots = 3;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Save Copy(GameVersion old);

    static inline SaveVault* instance = nullptr;
    std::vector<Save> vault;
};

}  // namespace Dravik
