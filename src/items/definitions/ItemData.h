#pragma once
// One entry of the item table.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core_ext/database/TypedDatabase.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "items/definitions/ItemDescription.h"
#include "items/definitions/PricePreset.h"

namespace Dravik {

class ItemDatabase;
class ItemCategorySettings;

/// An item of the game: a currency, experience, energy, a resource, a board element or a product. Its coin value,
/// production time and weight mode feed storages and prices; a table without a gem item cannot give gem prices.
class ItemData : public TypedDatabaseEntry<ItemDatabase, ItemData, ItemCategorySettings> {
    DESCRIBED(ItemData, DatabaseEntry)

public:
    /// How the item loads a storage.
    enum class WeightMode : int32_t { Normal = 0, SingleSlot = 1, Weightless = 2, Unstorable = 3 };
    /// How `Level` was decided; design data only.
    enum class LevelCalculationMode : int32_t { Automatic = 0, Manual = 1, Minimal = 2, Unreachable = 3 };
    using CanBeProducedDelegate = Engine::Event<ItemData*, bool&>;

    ItemData();

    const Engine::SpriteHandle& IconDrop() const { return iconDrop.Empty() ? Icon() : iconDrop; }
    void IconDrop(Engine::SpriteHandle sprite);
    bool GotTag(std::string_view tag) const;
    /// What the item's category says of it; false without a category.
    bool IsCurrency() const;
    bool IsUnique() const;
    std::vector<std::string> TagList() const;
    int32_t Rarity();
    /// The item's value in gems, rounded up.
    double HardPrice() const;
    int32_t BaseCurrencyId() const;
    /// Whether a player of that level may produce the item now; the handlers of the two events may refuse.
    bool CanBeProduced(int32_t playerLevel);
    int32_t GetLevel() const { return Level; }

    /// The load that `count` of the item puts on a storage.
    static double WeightGet(const ItemData* item, double count);
    /// The change of load when `addAmount` is added to a stack of `currentCount`.
    static double WeightAdd(const ItemData* item, double currentCount, double addAmount);
    /// The change of load (zero or negative) when `removeAmount` is taken from a stack of `currentCount`.
    static double WeightRemove(const ItemData* item, double currentCount, double removeAmount);

    static inline CanBeProducedDelegate OnCanBeProduced;
    static inline CanBeProducedDelegate OnProductionLocked;

    Engine::SpriteHandle iconDrop;
    std::string sceneTemplate;
    bool manualPricing = false;
    double BasicPrice = 0;
    int32_t BasicTime = 0;
    double ExpOnUse = 0;
    PricePreset preset;
    std::vector<ItemDescription> ItemDescriptions;
    int32_t Level = 0;
    LevelCalculationMode Mode = LevelCalculationMode::Automatic;
    int32_t TagMask = 0;
    std::optional<int32_t> rarity;
    WeightMode Weight = WeightMode::Normal;
};

}  // namespace Dravik
