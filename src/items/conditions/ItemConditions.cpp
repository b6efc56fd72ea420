/*
 * Two conditions turn the current player's item changes into progress, and a script step adds or
 * removes items. Each condition publishes its goal and stored progress in OnInit, and subscribes
 * to PlayerItems there only if the goal is still unmet. Its handler then receives an item id with
 * a signed change: gains feed one condition, losses the other. Saved progress has to be restored
 * through Deserialize before OnInit for that first check to see it.
 */
#include "items/conditions/ItemConditions.h"

#include <cmath>

#include "base/Describe.h"
#include "core/json/JSONHelper.h"
#include "core/numbers/DoubleShortened.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "engine/script/ScriptInputCodec.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"

namespace Dravik {

DESCRIBE(ConditionCollectItem)
DESCRIBE(ConditionSpendItem)
DESCRIBE(AddItem)

namespace {

std::string Invariant(double value) { return Engine::JsonNumberText(value); }

}  // namespace

void ConditionCollectItem::Describe(Engine::Type<ConditionCollectItem>& type) {
    type.Field("collectingItem", &ConditionCollectItem::collectingItem);
}

// Restored progress may already meet the goal; the condition then turns true at once and does not
// subscribe. The running total stays a double, and the float casts only feed the displayed
// progress, so float rounding of large totals does not decide the result.
void ConditionCollectItem::OnInit() {
    SetTargetValue(static_cast<float>(collectingItem.Count()));
    SetCurrentValue(static_cast<float>(collectedCount));
    if (collectedCount >= collectingItem.Count()) {
        SetIsTrue(true);
        return;
    }
    if (PlayerItems* items = PlayerItems::Current())
        items->ItemsUpdatedEvent.Add(this, &ConditionCollectItem::CheckItems);
}

void ConditionCollectItem::OnDeInit() {
    if (PlayerItems* items = PlayerItems::Current())
        items->ItemsUpdatedEvent.Remove(this, &ConditionCollectItem::CheckItems);
}

void ConditionCollectItem::CheckItems(int32_t id, double count) {
    // With a positive goal, zero and negative changes are ignored, so losing items does not lower
    // the progress. For a goal of 5 with 3 collected, a change of -2 leaves 3, while +4 gives 7
    // and completes the condition. Later gains then stop at the IsTrue check.
    if (IsTrue() || (count <= 0 && collectingItem.Count() > 0) || id != collectingItem.id()) return;
    collectedCount += count;
    if (collectingItem.Count() <= collectedCount) SetIsTrue(true);
    SetTargetValue(static_cast<float>(collectingItem.Count()));
    SetCurrentValue(static_cast<float>(collectedCount));
}

// The key must stay the one Serialize writes, or saved progress reads back as 0.
void ConditionCollectItem::Deserialize(const JsonObject* data) { collectedCount = JSONHelper::Get(data, "cc", 0.0); }

std::vector<std::string> ConditionCollectItem::GetLocalizationParams() const {
    std::vector<std::string> params = ConditionProgressable::GetLocalizationParams();
    params.push_back(ExLocalization::Lower(Language::Get(collectingItem.Name())));
    // The amount is the published target, which OnInit sets from the item, so these parameters
    // depend on OnInit having run. The spend condition reads its item's count directly instead.
    params.push_back(Invariant(TargetValue()));
    return params;
}

void ConditionSpendItem::Describe(Engine::Type<ConditionSpendItem>& type) {
    type.Field("spendingItem", &ConditionSpendItem::spendingItem);
}

void ConditionSpendItem::OnInit() {
    SetTargetValue(static_cast<float>(spendingItem.Count()));
    SetCurrentValue(static_cast<float>(lostCount));
    if (lostCount >= spendingItem.Count()) {
        SetIsTrue(true);
        return;
    }
    if (PlayerItems* items = PlayerItems::Current())
        items->ItemsUpdatedEvent.Add(this, &ConditionSpendItem::OnItemsUpdateEventHandler);
}

void ConditionSpendItem::OnDeInit() {
    if (PlayerItems* items = PlayerItems::Current())
        items->ItemsUpdatedEvent.Remove(this, &ConditionSpendItem::OnItemsUpdateEventHandler);
}

void ConditionSpendItem::OnItemsUpdateEventHandler(int32_t id, double count) {
    if (count >= 0 || id != spendingItem.id()) return;
    // Losses arrive as negative changes, so subtracting one raises the total: 8 spent and a change
    // of -3 make 11.
    lostCount -= count;
    SetCurrentValue(static_cast<float>(lostCount));
    if (lostCount >= spendingItem.Count()) SetIsTrue(true);
}

void ConditionSpendItem::Deserialize(const JsonObject* data) { lostCount = JSONHelper::Get(data, "lostCount", 0.0); }

std::vector<std::string> ConditionSpendItem::GetLocalizationParams() const {
    return {ExLocalization::Lower(Language::Get(spendingItem.Name())), Invariant(spendingItem.Count())};
}

void AddItem::Describe(Engine::Type<AddItem>& type) {
    type.Field("ItemID", &AddItem::itemId);
    type.Field("Count", &AddItem::count);
    type.Field("DisplayType", &AddItem::display);
}

// Fails without a current player, before the item input is read. A count of 0 takes the add
// branch; a negative one is negated first, so -3 asks RemoveItem for 3.
Engine::TaskStatus AddItem::Execute(Engine::ScriptGraph& graph) {
    PlayerItems* items = PlayerItems::Current();
    if (!items) return Engine::TaskStatus::Failure;
    Engine::Node* agent = &graph.AgentNode();
    const int32_t id = itemId.Get(graph);
    const bool done = count >= 0 ? items->AddItem(id, count, agent, ProcessMethod::Reject, display)
                                 : items->RemoveItem(id, -count, agent, display);
    return done ? Engine::TaskStatus::Success : Engine::TaskStatus::Failure;
}

std::string AddItem::Info() const {
    // A bound input has no fixed id to look up, so its own text is shown, as it is for an id
    // without item data.
    const ItemData* data = itemId.IsBound() ? nullptr : Item(itemId.Value, 0).Data();
    const std::string item = itemId.IsConnected() ? "[CONNECTED]" : data ? data->Name() : itemId.Text();
    std::string text = (count >= 0 ? "Add " : "Remove ") + item;
    // The sign is already told by the verb, so a count of -3 reads "Remove", the item, then "x 3".
    // Amounts up to 1, fractions included, are left out.
    if (std::abs(count) > 1) text += " x " + _DoubleShortenedHelper::ToStringShortened(std::abs(count));
    return text;
}

}  // namespace Dravik
