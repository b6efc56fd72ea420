#pragma once
// A number that grows with a level the player pays for.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Type.h"
#include "core/formula/Expression.h"
#include "core/json/ISerializable.h"
#include "engine/scene/Node.h"
#include "items/values/Item.h"
#include "items/values/ItemLight.h"

namespace Dravik {

/// A capacity by level: linear (`valueBase` + `valueIncrement` x level) or a formula of "LVL", with price
/// brackets per level range. Only the level is saved; a value without brackets has no price.
struct UpgradeableValue {
    DESCRIBED_STRUCT(UpgradeableValue)

    /// The items paid per level from `Level` on; an `Inherited` bracket keeps counting below a later one.
    struct UpgradeItemsLevel {
        DESCRIBED_STRUCT(UpgradeItemsLevel)
        int32_t Level = 0;
        bool Inherited = true;
        std::vector<ItemLight> UpgradeItems;
    };

    UpgradeableValue() = default;
    /// The source's settings at another level. The brackets are content and never change, so a copy is always deep.
    UpgradeableValue(const UpgradeableValue& source, int32_t level, bool deepCopy);
    UpgradeableValue(const UpgradeableValue& other);
    UpgradeableValue& operator=(const UpgradeableValue& other);

    int32_t Level() const { return level; }
    void Level(int32_t value) { level = value; }
    int32_t MaxLevel() const { return maxLevel; }
    double SizeAtLevel(int32_t atLevel);
    double Value() { return SizeAtLevel(level); }
    double NextValue() { return SizeAtLevel(level + 1); }
    bool CanUpgrade() const { return level < maxLevel; }
    std::string ToString() { return DoubleShortenedAttribute::ShortenNumber(Value()); }

    std::optional<std::vector<Item>> UpgradePrice() const { return UpgradePrice(level); }
    /// The items that pay the step from `currentLevel`; none without brackets.
    std::optional<std::vector<Item>> UpgradePrice(int32_t currentLevel) const;
    /// Pays the price of the next level and raises the level; `CanUpgrade` is the caller's to ask.
    void TryUpgrade(Engine::Node* source, std::function<void()> onUpgrade, std::function<void()> onDecline,
                    bool showBuyDialog);
    /// Raises the level by one and reports it; the caller has taken the price.
    void CompleteUpgrade();

    JsonObject Serialize() const;
    void Deserialize(const JsonObject* json);

    /// Raised with the new level after a paid upgrade.
    Engine::Event<int32_t>& OnUpgrade() { return *onUpgrade; }

    int32_t level = 0;
    int32_t maxLevel = 100;
    double valueBase = 0;
    double valueIncrement = 0;
    Expression valueExpression{"30 + LVL * 10"};
    bool useExpression = false;
    std::string paymentTag = "storage";
    std::vector<UpgradeItemsLevel> UpgradeItems;

private:
    std::unique_ptr<Engine::Event<int32_t>> onUpgrade = std::make_unique<Engine::Event<int32_t>>();
};

}  // namespace Dravik
