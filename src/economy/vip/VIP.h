#pragma once
// The paid boosters of old profiles, raised by bank goods, and the bonuses they switch on.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Json.h"
#include "base/Ref.h"
#include "core/config/DataAssetInstance.h"
#include "core/json/ISerializable.h"
#include "effects/flights/StorageIndicator.h"
#include "engine/render/sprites/SpriteHandle.h"

namespace Dravik {

class Player;
class VIP;
class VirtualGood;

/// The kinds of booster; only `FreeSpeedUp` means something by itself, the rest is the bonuses they list.
enum class VIPBoosterType : int32_t {
    None = -1,
    Multitool = 0,
    Fertilizer = 1,
    Subscribtion = 2,
    DoubleBoardReward = 3,
    UnlimitedStorage = 4,
    UnlimitedSilos = 5,
    FreeSeeds = 6,
    ReduceRecipeTime = 7,
    IncreaseBoardReward = 8,
    ReduceAnimalTime = 9,
    ReduceDeliveryTime = 10,
    ReduceConstructionTime = 11,
    ReducePlantsTime = 12,
    FreeSpeedUp = 13,
};

/// A booster's effect, content of its own file; its level is the sum of the levels of the boosters that list it.
/// `Activate` turns level changes into `OnActivate` (with the state kept in the save under the asset's path),
/// `OnDeactivate` and `OnLevelChanged`.
class VIPBonus : public Engine::Asset {
    DESCRIBED(VIPBonus, Engine::Asset)

public:
    enum class Order : int32_t { PlayerData_BeforeDeserialize = 0, OnLoad = 1 };

    virtual Engine::SpriteHandle Icon() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string ExtraDescription() const = 0;
    virtual Order ActivationOrder() const { return Order::OnLoad; }
    virtual void OnActivate(const JsonObject* /*save*/) {}
    virtual void OnDeactivate() {}
    virtual void OnLevelChanged() {}
    virtual std::optional<JsonObject> Serialize() { return std::nullopt; }

    bool IsActive() const { return Level > 0; }
    /// The name the save keeps its state under.
    const std::string& Name() const { return Path(); }
    void Activate();
    void Deactivate();
    void CalculateLevel();
    /// Forgets what the first activation of the run found (a new run of the same asset).
    void ResetRun();

    VIP* Owner = nullptr;
    int32_t Level = 0;

protected:
    std::vector<struct VIPBoosterSettings*> activeBoosters;
    std::optional<JsonObject> currentSave;
    bool isInitialized = false;
};

/// The settings of one booster type: its icon, the goods that carry it and the bonuses it switches on.
struct VIPBoosterSettings {
    DESCRIBED_STRUCT(VIPBoosterSettings)

    bool IsContainedInBundle(const std::string& tag);
    bool IsContainedInBundle(const VirtualGood& good);
    /// Stores the level; unless silent, activates each bonus of the list again, first to last.
    void SetLevel(int32_t level, bool silent);
    /// Level 0, and every active bonus of the list to 0 with its deactivation.
    void Deactivate();

    VIPBoosterType BoosterType = VIPBoosterType::None;
    VIP* Owner = nullptr;
    Engine::SpriteHandle Icon;
    bool cappedLevel = false;
    std::vector<std::string> containedInBundles;
    std::vector<Engine::Ref<VIPBonus>> Bonuses;
    int32_t Level = 0;

private:
    std::optional<std::unordered_set<std::string>> bundleSet;
};

/// The one VIP asset (settings/VIP.json): the settings of every booster type by index and the bonuses that take
/// part in activation at load. The player's booster levels, end times, held goods and bonus states are saved in
/// the section "bstr"; a booster type without settings reads as locked and is skipped by every change, and save
/// entries of the wrong kind read as 0 or are dropped.
class VIP : public DataAssetInstance<VIP> {
    DESCRIBED(VIP, DataAssetInstance<VIP>)

public:
    using Bonus = VIPBonus;
    using BoosterSettings = VIPBoosterSettings;
    using BoosterType = VIPBoosterType;
    static constexpr const char* SaveKey = "bstr";
    static constexpr size_t TypeCount = 14;

    static BoosterSettings* GetSettings(BoosterType type);
    static std::vector<Engine::Ref<VIPBonus>>* GetBonuses(BoosterType type);
    static int32_t BoosterGetLevel(BoosterType type);
    static bool BoosterIsUnlocked(BoosterType type) { return BoosterGetLevel(type) > 0; }
    static int64_t GetLeftTime(BoosterType type);
    static bool UnsufficientFunds();
    template <typename T>
    static T* GetBonusInfo(BoosterType type, const std::function<bool(T&)>& predicate = nullptr) {
        std::vector<Engine::Ref<VIPBonus>>* bonuses = GetBonuses(type);
        if (!bonuses) return nullptr;
        for (const Engine::Ref<VIPBonus>& bonus : *bonuses)
            if (T* kind = dynamic_cast<T*>(bonus.Get()); kind && (!predicate || predicate(*kind))) return kind;
        return nullptr;
    }
    static void BoosterAddLevel(BoosterType type);
    static void BoosterAddLevel(BoosterSettings& settings);
    static void RemoveSubscribtionBonuses(BoosterType type);
    static void RemoveSubscribtionBonuses(BoosterSettings& settings);

    /// Hooks the purchases, the loads and the save section once per run; with a loaded current player its state is
    /// read at once. Also answers the bonus manager's question about old boosters.
    static void Init();
    /// Unhooks everything and forgets the player's state (tests, restarts).
    static void ResetStatics();
    /// True while a profile load brings the bonuses back, as opposed to a purchase or a booster raised in play.
    static bool IsRestoring() { return restoring; }

    /// Raised when a booster becomes active or lapses; the storage indicators and the main interface refresh.
    static inline Engine::Event<int32_t, bool>& OnVIPBoosterActiveChanged = StorageIndicator::OnVIPBoosterActiveChanged;
    static inline std::array<int32_t, TypeCount> boosterLevels{};
    static inline std::array<int64_t, TypeCount> boosterTimers{};

    std::vector<BoosterSettings> Settings;
    std::vector<Engine::Ref<VIPBonus>> Bonuses;
    int64_t unsufficientFundsEndTime = 0;
    std::vector<std::string> activeSubscriptions;
    std::unordered_map<std::string, JsonObject> saveData;

protected:
    void OnAssetEnabled() override;

private:
    static void OnGoodPurches(VirtualGood* good);
    static void DisableAll(Player* player, bool firstLoad);
    static void OnPlayerLoaded(Player* player, bool firstLoad);
    void EnableAll(VIPBonus::Order order);
    static std::optional<JsonValue> SerializeSection(Player& player);
    static void DeserializeSection(Player& player, const JsonValue* data);
    static int32_t Slot(BoosterType type);

    static inline bool hooked = false;
    static inline bool restoring = false;
};

/// Which boosters a bank good carries.
class ExVIP {
public:
    static bool GotBooster(const VirtualGood& good, VIP::BoosterType type);
    static std::vector<VIP::BoosterSettings*> GetBoosters(const VirtualGood& good);
};

}  // namespace Dravik
