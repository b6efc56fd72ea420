#pragma once
// The effects that VIP boosters switch on: further boosters, a daily free speed-up, a map entity, storage sizes
// and an item refilled on a timer.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/formula/Expression.h"
#include "core_ext/localization/StringLocale.h"
#include "economy/vip/VIP.h"
#include "items/values/UpgradeableValue.h"

namespace Dravik {

class EntityData;
class ItemData;
class Player;
class Storage;

/// A bonus with a face of its own: an icon, a localized title and a localized description.
class BonusAbility : public VIPBonus {
    DESCRIBED(BonusAbility, VIPBonus)

public:
    Engine::SpriteHandle Icon() const override { return icon; }
    std::string Title() const override { return title.Text(); }
    std::string Description() const override { return infoText.Text(); }
    std::string ExtraDescription() const override { return {}; }

    Engine::SpriteHandle icon;
    StringLocale title;
    StringLocale infoText;
};

/// Raises further boosters while active and lowers them again when it lapses. A booster whose own list holds this
/// bonus is refused with an error, and then nothing is lowered either. A load that restores the bonus raises
/// nothing: the saved levels already hold the raise.
class BonusBooster : public BonusAbility {
    DESCRIBED(BonusBooster, BonusAbility)

public:
    void OnActivate(const JsonObject* save) override;
    void OnDeactivate() override;

    VIP::BoosterType booster = VIP::BoosterType::None;
    std::vector<VIP::BoosterType> boosters;

protected:
    void OnAssetEnabled() override;

private:
    bool PassesSelfTest(VIP::BoosterType type) const;
};

/// The daily free speed-up: available once per game day while the free speed-up booster is unlocked.
class BonusAbilitySpeedUp : public BonusBooster {
    DESCRIBED(BonusAbilitySpeedUp, BonusBooster)

public:
    static bool Available();
    static void Available(bool value);

    void OnActivate(const JsonObject* save) override;
    std::optional<JsonObject> Serialize() override;

    static inline bool dateChanged = true;
};

/// Places an entity on the map while active and shows it once no window is open; with `destroyAfterDeactivation`
/// it goes again when the bonus lapses. An entity that exists already is left as it is.
class BonusEntity : public BonusAbility {
    DESCRIBED(BonusEntity, BonusAbility)

public:
    void OnActivate(const JsonObject* save) override;
    void OnDeactivate() override;

    EntityData* entityData = nullptr;
    Engine::Vec3 position;
    bool destroyAfterDeactivation = false;
    bool autoSpawn = true;

private:
    void Create();
    void OnAfterLoaded(Player* player, bool firstLoad);
};

/// Gives the storage named by `StorageTag` its own size table while active; an unlimited storage is left alone.
/// It takes effect before the player's items are read, so that a restored size holds them.
class BonusStorage : public BonusAbility {
    DESCRIBED(BonusStorage, BonusAbility)

public:
    Order ActivationOrder() const override { return Order::PlayerData_BeforeDeserialize; }
    void OnActivate(const JsonObject* save) override;
    void OnDeactivate() override;
    Dravik::Storage* Storage();

    std::string StorageTag;
    UpgradeableValue Size;
};

/// Makes the storage named by `StorageTag` unlimited while active.
class BonusUnlimitedStorage : public BonusAbility {
    DESCRIBED(BonusUnlimitedStorage, BonusAbility)

public:
    void OnActivate(const JsonObject* save) override;
    void OnDeactivate() override;
    Dravik::Storage* Storage();

    std::string StorageTag;
};

namespace SDK::VIPBonus {

/// Refills an item up to `MaxCount`, one unit every `Cooldown` seconds, and on activation catches up with the time
/// that passed since the saved next refill. A cooldown below one second counts as one second.
class BonusItem : public Dravik::VIPBonus {
    DESCRIBED(BonusItem, Dravik::VIPBonus)

public:
    Engine::SpriteHandle Icon() const override;
    std::string Title() const override;
    std::string Description() const override;
    std::string ExtraDescription() const override;
    void OnActivate(const JsonObject* save) override;
    void OnDeactivate() override;
    void OnLevelChanged() override;
    std::optional<JsonObject> Serialize() override;

    double Count() const;
    /// The earliest queued refill and the shortest cooldown of the active refills of an item; false with both -1
    /// when none is active.
    static bool GetTimerInfo(int32_t itemId, int64_t& timer, int64_t& cooldown);

    ItemData* Item = nullptr;
    Expression maxCountExp{"2+L"};
    Expression cooldownExp{"3600/max(L,1)"};
    int64_t NextTimer = -1;
    int32_t Cooldown = 0;
    int32_t MaxCount = 0;
    static inline std::map<int32_t, std::vector<BonusItem*>> bonusTimers;

private:
    void Evaluate();
    void CountCheck();
    void StartTimer();
    void Refill();
    void OnItemsUpdate(int32_t id, double delta, Engine::Node* source);
    bool queued = false;
};

}  // namespace SDK::VIPBonus

}  // namespace Dravik
