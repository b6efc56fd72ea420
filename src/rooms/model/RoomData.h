#pragma once
// A room's authored content: its drawing slots, furniture items and their looks, upgrade groups with numbered
// levels, the decoration stages with their prices and rewards, and the room table.
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core_ext/database/DatabaseSettings.h"
#include "core_ext/database/TypedDatabase.h"
#include "items/values/Item.h"
#include "visuals/materials/Materials.h"

namespace Dravik {

class RoomData;
class RoomDatabase;

/// One drawn piece of a look: the sprite `image` of the room's atlases, shown by the slot `slot`.
struct ItemPart {
    DESCRIBED_STRUCT(ItemPart)
    std::string item;
    std::string slot;
    std::string image;
    Engine::Vec3 position{0, 0, 0};
    Engine::Vec2 size{0, 0};
};

/// One look of a furniture item ("v0", "v1", ...) and the icon of its choice button.
struct ItemVariant {
    DESCRIBED_STRUCT(ItemVariant)
    std::string name;
    std::vector<ItemPart> parts;
    std::string icon;
};

/// A furniture item, its looks and the appearance effect played when it is shown after a change.
struct RoomItem {
    DESCRIBED_STRUCT(RoomItem)
    std::string name;
    std::vector<ItemVariant> variants;
    std::string appearEffect;

    bool GotVariant(const std::string& variant) const;
};

/// A stage named by its group and level, as a prerequisite.
struct RoomStageSimple {
    DESCRIBED_STRUCT(RoomStageSimple)
    std::string name;
    int32_t level = 0;

    std::string displayName() const;
};

/// An upgrade group: the items its levels change, the variants locked behind a price or a video, and where its
/// stage bubble sits and the view centres. The group's name is also the name of its main item and of its stages.
struct RoomItemGroup {
    DESCRIBED_STRUCT(RoomItemGroup)

    /// What a level wants of an item.
    enum class ItemState : int32_t { Broken = 0, Empty = 1, Repaired = 2, Upgraded = 3, ForcedVariant = 4 };
    enum class LockType : int32_t { price = 0, video = 1 };

    struct ItemUpgrade {
        DESCRIBED_STRUCT(ItemUpgrade)
        std::string item;
        ItemState change = ItemState::Broken;
        std::string forcedVariant;
    };
    struct ItemLevel {
        DESCRIBED_STRUCT(ItemLevel)
        std::vector<ItemUpgrade> itemStates;
        std::vector<RoomStageSimple> prerequisites;
        Engine::SpriteHandle icon;
    };
    struct LockedStepVariant {
        DESCRIBED_STRUCT(LockedStepVariant)
        std::string variant;
        LockType lockType = LockType::price;
        Item price;
    };

    std::string name;
    std::vector<std::string> itemList;
    /// Level N at index N-1.
    std::vector<ItemLevel> levels;
    std::vector<LockedStepVariant> lockedVariants;
    Engine::Vec2 bubbleNode{0, 0};
    Engine::Vec2 cameraNode{0.5f, 0.5f};
    /// 1-based level whose icon is the group's main icon.
    int32_t mainBubbleIndex = 0;

    const LockedStepVariant* ItemVariantUnlock(const std::string& variant) const;
    /// Empty without levels.
    Engine::SpriteHandle mainIcon() const;
};

/// One decoration step: completes `level` of the group `name`.
struct RoomStage {
    DESCRIBED_STRUCT(RoomStage)
    RoomStage() = default;
    RoomStage(std::string name, int32_t level) : name(std::move(name)), level(level) {}

    std::string name;
    int32_t level = 0;
    std::string nameTag;
    bool useSounds = false;
    std::string soundOnStageCompleteTag;
    bool useDelayOnStageComplete = false;
    /// Seconds between paying and showing the new look.
    float delayOnComplete = 0;
    bool skippableStage = false;
    std::string completedStagePrerequisite;
    std::vector<Item> price;
    std::vector<Item> stepReward;
};

/// A milestone reward, paid once `stepCount` stages are finished.
struct RoomReward {
    DESCRIBED_STRUCT(RoomReward)
    int32_t stepCount = 0;
    std::vector<Item> items;
};

/// The slot animation presets of the room table.
struct SlotEffects {
    DESCRIBED_STRUCT(SlotEffects)

    struct Settings {
        DESCRIBED_STRUCT(Settings)
        float duration = 0.1f;
        float cycleDelay = 0.1f;
        bool useColors = true;
        Engine::Color startColor{0, 0, 0, 1};
        Engine::Color endColor{0.37f, 0.37f, 0.37f, 1};
        SpriteMode mode = SpriteMode::Additive;
        bool useSize = true;
        Engine::Vec2 size{1, 1};
        bool useSlide = true;
        Engine::Vec2 slide{0, 0};
    };
    struct AppearEffect {
        DESCRIBED_STRUCT(AppearEffect)
        std::string name;
        std::vector<Settings> effectOrder;

        /// Seconds: each step's duration plus 0.01.
        float duration() const;
    };

    Settings cleanPreview;
    Settings buildPreview;
    std::vector<AppearEffect> appearEffects;

    const AppearEffect* GetAppearEffect(const std::string& name) const;
};

/// One drawing slot: the key `part` that parts name and the lower-case item it belongs to. Art sprites are named
/// item, "_v" and a number, then optionally "_p" or "_part" and digits (Sofa_Big_v2_part1: item sofa_big, variant
/// v2, part sofa_big_part1); a name without a variant token is logged and gets the variant "error".
struct RoomSlot {
    DESCRIBED_STRUCT(RoomSlot)
    RoomSlot() = default;
    explicit RoomSlot(const std::string& spriteName);
    RoomSlot(const std::string& spriteName, std::string& variant);

    std::string part;
    std::string item;

    static std::string CleanName(const std::string& name);
    static const std::regex& partChecker();

private:
    void ParceSlot(const std::string& spriteName, std::string& variant);
};

/// The settings group of the room table.
class RoomCategorySettings : public DatabaseSettings {
    DESCRIBED(RoomCategorySettings, DatabaseSettings)

public:
    SlotEffects effects;
    /// Rooms of this group scroll instead of re-centring on a group.
    bool useScrollerMode = false;
};

/// A room's content entry. Its asset name is its save key, its text key and its statistics value. Queries search
/// in declaration order and answer the first match; none when nothing matches.
class RoomData : public TypedDatabaseEntry<RoomDatabase, RoomData, RoomCategorySettings> {
    DESCRIBED(RoomData, DatabaseEntry)

public:
    static constexpr const char* emptyVariant = "empty";

    const std::vector<std::string>& Atlases() const { return atlases; }
    const std::vector<RoomSlot>& Slots() const { return slots; }
    const std::vector<RoomItem>& Items() const { return items; }
    bool Is3DRoom() const { return is3DRoom; }
    bool DefaultUnlock() const { return defaultUnlock; }

    const RoomItem* GetItem(const std::string& name) const;
    const RoomItemGroup* GetGroup(const std::string& name) const;
    const RoomStage* GetStage(const std::string& name) const;
    /// None for an empty variant name, a missing item or a missing variant.
    const ItemVariant* GetItemVariant(const std::string& item, const std::string& variant) const;
    /// The item's looks; throws for an item the room lacks.
    const std::vector<ItemVariant>& GetVariants(const std::string& item) const;
    /// The item's first variant other than `defaultVariant`; `defaultVariant` when there is none.
    std::string GetMinorUpgrade(const std::string& item) const;
    /// The part keys of every slot of the item, in slot order.
    std::vector<std::string> GetFullPartList(const std::string& item) const;
    const std::vector<Item>* GetReward(int32_t stepCount) const;
    /// The reward whose share of the stages lies within 0.1 of the value.
    const std::vector<Item>* GetReward(float stepValue) const;
    /// The items of every reward above the step count, merged by item when `skipDuplicates`.
    std::vector<Item> GetRemainingReward(int32_t stepCount, bool skipDuplicates) const;

    Engine::SpriteHandle LockedIcon;
    Engine::SpriteHandle FinishIcon;
    std::vector<std::string> atlases;
    /// Authoring only.
    std::string jsonPath;
    Engine::Vec2 importOffset{0, 0};
    bool defaultUnlock = false;
    bool is3DRoom = false;
    std::vector<RoomSlot> slots;
    std::vector<RoomItem> items;
    std::string defaultVariant;
    std::vector<RoomItemGroup> itemGroups;
    int32_t stepChoice = 2;
    std::vector<RoomStage> stages;
    std::vector<RoomReward> rewards;
};

/// The room table. The content check names every room whose groups, stages and looks break the rules the room
/// progress relies on (a stage named like its group and main item, a non-default look for every changed item, a
/// free look in every choice, an emptied item that starts in the default look, the room's name as a text key).
class RoomDatabase : public TypedDatabase<RoomDatabase, RoomData, RoomCategorySettings> {
    DESCRIBED(RoomDatabase, Database)

public:
    using CategorySettings = RoomCategorySettings;

    RoomData* GetByName(const std::string& name) const;
    /// The slot effects of the table's default settings group; defaults without a table.
    static const SlotEffects& effects();
    void CheckReferences(Engine::LoadContext& context) override;
    /// Every rule a room breaks, one text each; empty for a sound room.
    static std::vector<std::string> RuleProblems(const RoomData& room);
};

}  // namespace Dravik
