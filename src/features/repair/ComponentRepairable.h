#pragma once
// The repair component kind: buildings of the town that start broken and are repaired in up to three phases.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Predicates.h"
#include "core/conditions/UnlockCondition.h"
#include "core_ext/localization/StringLocale.h"
#include "entities/components/ComponentController.h"
#include "entities/components/ComponentData.h"
#include "entities/components/ComponentSettings.h"
#include "items/values/Item.h"

namespace Dravik {

class ComponentRepairable;
class ComponentRepairableData;
class EntityBase;
class EntityData;
class Player;

class ComponentRepairableSettings : public TypedComponentSettings<ComponentRepairable> {
    DESCRIBED(ComponentRepairableSettings, ComponentSettings)
};

/// The repair of one building: the pack in force, the repaired flag and the second at which the repair time ends.
/// Not repairable data takes no part: it starts nothing and saves the empty object. A save that holds text where
/// a number belongs reads as broken and not started.
class ComponentRepairableData : public TypedComponentData<ComponentRepairable, ComponentRepairableSettings> {
    DESCRIBED(ComponentRepairableData, ComponentData)

public:
    /// The terms under which a building of the kind is repaired while fewer than `maxCount` of the kind are
    /// repaired or under repair (negative: any count).
    struct BuildPrice {
        DESCRIBED_STRUCT(BuildPrice)

    public:
        UnlockCondition* repairedRequired() const { return repairedRequiredRef.get(); }

        int32_t maxCount = 10;
        std::shared_ptr<UnlockCondition> repairedRequiredRef;
        StringLocale dialogTitleTag{"repair"};
        bool useDialogMob = false;
        StringLocale mobTag{"repair_text"};
        int32_t mobID = 0;
        std::string startAnimation = "hi";
        std::vector<Item> StartPrice;
        std::vector<Item> FinalizePrice;
        /// Seconds; 0 or less finishes at once.
        int32_t time = 0;
        /// Shown by windows; nothing here pays it.
        std::vector<Item> Rewards;
    };

    ComponentRepairableData();

    bool IsRepairable() const { return isRepairable; }
    bool HiddenBeforeUnlocked() const { return hiddenBeforeUnlocked; }
    bool IsRepaired() const { return isRepaired; }
    /// True also counts the building as repaired for its kind; false removes nothing.
    void IsRepaired(bool value);
    int64_t RepairingFinishTime() const { return repairingFinishTime; }
    /// A value above 0 also counts the building for its kind.
    void RepairingFinishTime(int64_t value);
    bool IsRepairing() const { return !isRepaired && repairingFinishTime > 0; }
    /// The repair time is over and the final step is due.
    bool IsRepairTimeout() const;
    /// Repaired without the player once its requirement holds: both prices of the pack in force are empty.
    bool IsUnlockable();
    UnlockCondition* RepairedRequired();
    /// The pack in force; none without packs.
    const BuildPrice* RepairingData();
    /// The first pack that takes `count` (maxCount above it, or negative), else the first; none without packs.
    const BuildPrice* GetRepairedDataPack(int32_t count) const;
    int32_t KindId() const;

    static const std::set<Engine::Key>* GetRepairedComponents(int32_t entityKindId);
    static int32_t GetRepairedCount(int32_t entityKindId);
    /// Forgets every kind's count; a profile starting to load does it.
    static void ClearRepaired() { repairedComponentsDictionary.clear(); }

    std::optional<Engine::JsonObject> Serialize() const override;
    void Deserialize(const Engine::JsonObject& record) override;
    void OnViewEnable(EntityView& shown) override;
    void OnViewDisable() override;
    /// The requirement unlocked: the state is brought up to date.
    void CheckUnlock();

    bool isRepairable = false;
    bool hiddenBeforeUnlocked = false;
    std::vector<BuildPrice> repairingDataPacks;

private:
    void MarkAsRepaired();

    bool isRepaired = false;
    int64_t repairingFinishTime = 0;
    /// Index of the pack chosen last for a building neither repaired nor under repair; -1 for none.
    int32_t repairingData = -1;
    /// The requirement that CheckUnlock listens to while the view is enabled.
    std::shared_ptr<UnlockCondition> watchedRequirement;
    static inline std::map<int32_t, std::set<Engine::Key>> repairedComponentsDictionary;
};

/// The kind's controller ("Repairable"). Every step of a repair is a static operation on the entity; an entity
/// without repair data, packs or a pack in force makes them do nothing. A refused payment changes nothing.
class ComponentRepairable : public TypedComponentController<ComponentRepairableSettings, ComponentRepairableData> {
    DESCRIBED(ComponentRepairable, ComponentController)

public:
    std::string NameShort() const override { return "Repairable"; }
    std::string NameFull() const override { return "Repairable Data"; }

    /// A repair time started: (entity, finish second).
    static inline Engine::Event<EntityBase*, int64_t> OnRepairStart;
    /// A state check found the repair time over and the final step not done.
    static inline Engine::Event<EntityBase*> OnRepairFinished;
    /// The building became repaired, or loaded as repaired.
    static inline Engine::Event<EntityBase*> OnRepaired;
    /// When any is set, a pack counts as unlocked only if one of them answers true.
    static inline Engine::Predicates<EntityBase&> OnCanRepair;

    static void RepairStart(EntityBase* entity);
    static void ConfirmRepair(EntityBase* entity, ComponentRepairableData* data);
    static void TryRepairStart(EntityBase* entity, const std::vector<Item>& price, ComponentRepairableData* data);
    static void StartTimer(EntityBase* entity, ComponentRepairableData* data);
    static void CheckState(EntityBase* entity);
    static void RepairTimeout(EntityBase* entity);
    static void RepairComplete(EntityBase* entity);
    static void TryRepairComplete(EntityBase* entity, const std::vector<Item>& price, ComponentRepairableData* data);
    static void CallRepairEvent(EntityBase* entity);
    static bool PackUnlocked(ComponentRepairableData& data, bool showLockMessage);
    static void OnViewEnabled(EntityBase* entity);
    /// Shows or hides the building and lets or stops its taps.
    static void ChangeVisibility(EntityBase& entity, ComponentRepairableData& data, bool visible);
    /// Once per launch: forgets the counts whenever a profile starts loading.
    static void Init();
    /// The entity's name in the current language: its definition's title, else its definition's name.
    static std::string EntityTitle(const EntityBase& entity);
    static std::string KindTitle(const EntityData& kind);

    /// Read by nothing; payments use the tag "repair".
    std::string paymentTag;
};

}  // namespace Dravik
