#pragma once
// Jobs and finished products of a producing building.
#include <cstdint>

#include "base/Json.h"
#include "items/values/Item.h"

namespace Dravik {

struct ItemCraftData;

/// An item id and count; an id without a definition keeps the id and has no definition.
class EntityProduction {
public:
    EntityProduction() = default;
    explicit EntityProduction(const ItemCraftData& recipe);
    virtual ~EntityProduction() = default;

    int32_t ID() const { return id; }
    /// Stores the id and looks its definition up.
    void ID(int32_t value);
    ItemData* AsItem() const { return asItem; }
    void AsItem(ItemData* value) {
        asItem = value;
        id = value ? value->ID() : -1;
    }
    double GetCount() const { return Count; }
    operator Dravik::Item() const { return Dravik::Item(asItem, Count); }

    double Count = 0;

protected:
    /// Reads "i" and "c" (a whole number; missing or negative gives 1).
    void ReadProduct(const Engine::JsonObject& json);
    void WriteProduct(Engine::JsonObject& json) const;

private:
    int32_t id = -1;
    ItemData* asItem = nullptr;
};

/// A job: its product, when it ends on the game clock and how long it was made to take.
class EntityJob : public EntityProduction {
public:
    EntityJob() = default;
    EntityJob(int32_t itemId, double count, int64_t ending, int32_t length);
    explicit EntityJob(const Engine::JsonObject& json);

    /// Seconds left, never below 0.
    int32_t Timer() const;
    bool IsDone() const;
    Engine::JsonObject Serialize() const;

    int64_t endingTime = 0;
    int32_t Length = 0;
};

/// A finished product waiting to be claimed; the bonus marks an offered bonus drop.
class EntityDrop : public EntityProduction {
public:
    EntityDrop() = default;
    explicit EntityDrop(const EntityProduction& source) : EntityProduction(source) {}
    explicit EntityDrop(const Engine::JsonObject& json) { ReadProduct(json); }
    EntityDrop(ItemData* item, double count) {
        AsItem(item);
        Count = count;
    }
    Engine::JsonObject Serialize() const;

    bool isBonus = false;
};

}  // namespace Dravik
