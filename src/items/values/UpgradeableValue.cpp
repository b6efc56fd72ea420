/*
 * Computes a value that grows with a level, prices the next level and carries out the paid
 * upgrade. TryUpgrade hands the price to Payment, whose accept callback raises the level and then
 * tells the listeners. Only the level is saved; the other settings come from content.
 */
#include "items/values/UpgradeableValue.h"

#include <algorithm>
#include <limits>

#include "base/Describe.h"
#include "core/json/JSONHelper.h"
#include "items/payment/Payment.h"

namespace Dravik {

DESCRIBE(UpgradeableValue)
DESCRIBE_NESTED(UpgradeableValue::UpgradeItemsLevel, UpgradeItemsLevel)

void UpgradeableValue::Describe(Engine::Type<UpgradeableValue>& type) {
    type.Field("level", &UpgradeableValue::level);
    type.Field("maxLevel", &UpgradeableValue::maxLevel);
    type.Field("valueBase", &UpgradeableValue::valueBase);
    type.Field("valueIncrement", &UpgradeableValue::valueIncrement);
    type.Field("valueExpression", &UpgradeableValue::valueExpression);
    type.Field("useExpression", &UpgradeableValue::useExpression);
    type.Field("paymentTag", &UpgradeableValue::paymentTag);
    type.Field("UpgradeItems", &UpgradeableValue::UpgradeItems);
}

void UpgradeableValue::UpgradeItemsLevel::Describe(Engine::Type<UpgradeItemsLevel>& type) {
    type.Field("Level", &UpgradeItemsLevel::Level);
    type.Field("Inherited", &UpgradeItemsLevel::Inherited);
    type.Field("UpgradeItems", &UpgradeItemsLevel::UpgradeItems);
}

UpgradeableValue::UpgradeableValue(const UpgradeableValue& source, int32_t atLevel, bool deepCopy)
    : level(atLevel),
      maxLevel(source.maxLevel),
      valueBase(source.valueBase),
      valueIncrement(source.valueIncrement),
      valueExpression(source.valueExpression.Formula()),
      useExpression(source.useExpression),
      paymentTag(source.paymentTag),
      UpgradeItems(source.UpgradeItems) {
    (void)deepCopy;
}

UpgradeableValue::UpgradeableValue(const UpgradeableValue& other) : UpgradeableValue(other, other.level, false) {}

// Neither copy takes over onUpgrade, so this object's listeners stay attached when its numbers are
// replaced.
UpgradeableValue& UpgradeableValue::operator=(const UpgradeableValue& other) {
    if (this != &other) {
        level = other.level;
        maxLevel = other.maxLevel;
        valueBase = other.valueBase;
        valueIncrement = other.valueIncrement;
        valueExpression = other.valueExpression;
        useExpression = other.useExpression;
        paymentTag = other.paymentTag;
        UpgradeItems = other.UpgradeItems;
    }
    return *this;
}

// Base 50 with increment 10 gives 50 at level 0 and 80 at level 3; an expression gets the level as
// LVL and replaces both.
double UpgradeableValue::SizeAtLevel(int32_t atLevel) {
    if (useExpression) return valueExpression.EvaluateToInt({{"LVL", static_cast<double>(atLevel)}});
    return valueBase + valueIncrement * atLevel;
}

// Brackets must be in ascending Level order, as the walk runs from the last to the first. The
// highest one reached always counts, lower ones only when Inherited, each multiplied by the levels
// it covers. With an inherited bracket at 0 costing 10 and one at 5 costing 3, level 7 costs 3 x 3
// of the second and 5 x 10 of the first.
std::optional<std::vector<Item>> UpgradeableValue::UpgradePrice(int32_t currentLevel) const {
    // No brackets at all gives no price, while brackets not yet reached give an empty one;
    // TryUpgrade treats both as an empty list.
    if (UpgradeItems.empty()) return std::nullopt;
    std::vector<Item> price;
    int32_t upper = std::numeric_limits<int32_t>::max();
    bool first = true;
    for (auto bracket = UpgradeItems.rbegin(); bracket != UpgradeItems.rend(); ++bracket) {
        if (bracket->Level <= currentLevel && (first || bracket->Inherited)) {
            // Widened to 64 bits before the subtraction, so extreme levels cannot overflow.
            const int64_t levels = static_cast<int64_t>(std::min(upper, currentLevel)) - bracket->Level + 1;
            // Of two brackets at level 5 the later one counts; the earlier gets 4 - 5 + 1 = 0
            // levels.
            if (levels >= 1) {
                for (const ItemLight& item : bracket->UpgradeItems) {
                    Item::AddItemsToListWithoutDuplicates(Item(item.Data(), item.count * static_cast<double>(levels)),
                                                          price);
                }
                first = false;
            }
        }
        // Moves down for skipped brackets too, so a lower one is not charged for their levels.
        upper = bracket->Level - 1;
    }
    return price;
}

void UpgradeableValue::TryUpgrade(Engine::Node* source, std::function<void()> onUpgrade,
                                  std::function<void()> onDecline, bool showBuyDialog) {
    const std::vector<Item> price = UpgradePrice().value_or(std::vector<Item>{});
    // The value may be replaced while the dialog is open; its level is raised through this pointer only then.
    auto accepted = [this, onUpgrade] {
        // The level rises first, so the caller's callback already sees the new one. That callback
        // hides the member event of the same name and may be empty.
        CompleteUpgrade();
        if (onUpgrade) onUpgrade();
    };
    Payment::Pay(price, accepted, std::move(onDecline), source, showBuyDialog, DisplayType::Normal,
                 PaymentTag(paymentTag));
}

void UpgradeableValue::CompleteUpgrade() {
    ++level;
    onUpgrade->Raise(level);
}

JsonObject UpgradeableValue::Serialize() const {
    JsonObject json;
    json.Set("l", static_cast<int64_t>(level));
    return json;
}

void UpgradeableValue::Deserialize(const JsonObject* json) { level = JSONHelper::GetLevel(json, "l", 0); }

}  // namespace Dravik
