#pragma once
// The bonus registry, its save and its answers to the bundle events.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "billing/bonuses/BonusManager.h"
#include "core/json/ISerializable.h"

namespace Dravik {

class GoodBundle;
class Player;

/// Builds the registry from the bonus manager's asset, applies and takes back bundle grants on the bundle events,
/// and keeps the bonus and bundle states in the save section "bns" of the current player. Without the asset every
/// list is empty and every lookup answers none. Save entries whose id is unknown are dropped.
class BonusManagerController {
public:
    static constexpr const char* SaveKey = "bns";

    /// Rebuilds the registry and starts every bonus and plain bundle anew; hooks the save and the events once.
    static void Init();
    static const OrderedIndex<Bonus>& GetBonusList();
    static const OrderedIndex<BonusBundle>& GetBundleBonusList();
    static const OrderedIndex<BonusBundle>& GetShopList();
    static const OrderedIndex<BonusBundle>& GetSeasonalBundleBonusList();
    static Bonus* GetBonus(const std::string& id);
    /// A plain bundle by its tag or shop tag, a seasonal one by its tag or shop tag too.
    static GoodBundle* GetBundleByID(const std::string& id);
    /// The bonus exists on this platform and some bundle offered on it grants it.
    static bool IsAvailable(const Bonus* bonus);

    static void OnBundleActivated(GoodBundle* bundle);
    static void OnBundleDeactivated(GoodBundle* bundle);
    static void OnBundlePurchased(GoodBundle*) {}

    static std::optional<JsonValue> Serialize(Player& player);
    static void Deserialize(Player& player, const JsonValue* data);
    /// Rebuilds the activations of a profile without the section from its purchase records.
    static void Load(Player* player, bool firstLoad);

    /// The end, in game-clock seconds, of a profile's old VIP booster of the given type when it is unlocked; the
    /// boosters fill it. Until then old boosters grant nothing.
    static inline std::function<std::optional<int64_t>(int32_t boosterType)> LegacyBoosterEnd;

    /// Forgets the registry's hooks (tests, restarts).
    static void ResetStatics();

private:
    static void OnBeforeLoad(Player* player, bool firstLoad);
    static void ResumeSubscriptions();
    static void RestoreBundles(const JsonObject& section, const char* key, const OrderedIndex<BonusBundle>& index);

    static inline bool isInitialized = false;
};

}  // namespace Dravik
