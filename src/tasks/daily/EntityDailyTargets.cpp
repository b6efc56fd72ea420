/*
 * Runs a building's repeating set of orders and the final reward for finishing them all.
 * Deserialize restores the saved cycle, then PlayerLoadFinished links the board, replaces a due or
 * damaged pack and starts Tick, which watches for the end of the cycle. Complete checks an order,
 * takes what it asks for, pays for it and, with the last one, marks the final reward as owed.
 * Orders are created, rejected and completed through the player's order store, while quests lists
 * those of the current cycle.
 */
#include "tasks/daily/EntityDailyTargets.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/Board.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/ui/UIMerge.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "core/queue/Delay.h"
#include "entities/EntityDataCodec.h"
#include "entities/PlayerEntities.h"
#include "gui/GUIManager.h"
#include "gui/windows/WindowBase.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"
#include "tasks/orders/TaskDatabase.h"
#include "tasks/orders/Tasks.h"
#include "town/QueueConditionRestrictions.h"

namespace Dravik {

DESCRIBE(EntityDailyTargets)
void EntityDailyTargets::Describe(Engine::Type<EntityDailyTargets>& type) {
    type.Field("taskDataId", &EntityDailyTargets::taskDataId);
    type.Field("boardData", &EntityDailyTargets::boardData);
    type.Field("targetCountExpression", &EntityDailyTargets::targetCountExpression);
    type.Field("cooldown", &EntityDailyTargets::cooldown);
    type.Field("adTagDB", &EntityDailyTargets::adTagDB);
    type.Field("finalReward", &EntityDailyTargets::finalReward);
    type.Field("TargetCanBeCompletedOnlyFromBoard", &EntityDailyTargets::TargetCanBeCompletedOnlyFromBoard);
}

namespace {
constexpr int64_t SecondsPerDay = 86400;

/// The first requested line, or none.
const QuestTask* FirstTask(const QuestInfo& order) { return order.Tasks.empty() ? nullptr : &order.Tasks.front(); }

/// The first reward line, or none.
const QuestReward* FirstReward(const QuestInfo& order) {
    // The list can be empty and its first entry can be unset, so both are tested before the entry
    // is read.
    return order.Rewards.empty() || !order.Rewards.front() ? nullptr : &*order.Rewards.front();
}
}  // namespace

EntityDailyTargets::EntityDailyTargets() = default;
EntityDailyTargets::~EntityDailyTargets() = default;

void EntityDailyTargets::Init() {
    EntityBase::Init();
    // A first cycle can start in two ways: at load if the building is already repaired, or at the
    // repair itself.
    Player::OnLoadFinished.Add(this, &EntityDailyTargets::PlayerLoadFinished);
    OnRepaired.Add(this, &EntityDailyTargets::EntityRepaired);
}

void EntityDailyTargets::Destroy(bool isClearing, bool removeViewObject) {
    EntityBase::Destroy(isClearing, removeViewObject);
    Player::OnLoadFinished.Remove(this, &EntityDailyTargets::PlayerLoadFinished);
    OnRepaired.Remove(this, &EntityDailyTargets::EntityRepaired);
    // Tick and WindowClosed are registered later, by PlayerLoadFinished and GiveFinalReward. Left
    // registered, they would be called on an entity that is gone.
    Clocks::OnTick.Remove(this, &EntityDailyTargets::Tick);
    WindowBase::OnClosed.Remove(this, &EntityDailyTargets::WindowClosed);
}

TaskData* EntityDailyTargets::taskData() const {
    TaskDatabase* tables = TaskDatabase::Instance();
    return tables ? (*tables)[taskDataId] : nullptr;
}

int32_t EntityDailyTargets::targetCount() {
    // C is the number of packs made before this one: RegenerateTasks counts up after the call, so
    // the first pack is worked out with C = 0.
    return targetCountExpression.EvaluateToInt({{"C", static_cast<double>(generatedPacksCount)}});
}

// In seconds, and negative once the cycle is overdue.
int64_t EntityDailyTargets::LeftTime() const { return startTime + cooldown - Clocks::time(); }

// Without a query the building counts as repaired.
bool EntityDailyTargets::IsUnlocked() const { return !RepairedQuery || RepairedQuery(*this); }

int64_t EntityDailyTargets::DayStart(int64_t time) {
    const int64_t change = static_cast<int64_t>(DayChangeHour) * 3600;
    const int64_t midnight = time - time % SecondsPerDay;
    // If the change hour were 5, then 03:00 (10800 s, below 18000) would belong to the day that
    // began at 05:00 yesterday, and 07:00 to the one that began at 05:00 today.
    return time % SecondsPerDay < change ? midnight + change - SecondsPerDay : midnight + change;
}

EntityDailyTargets* EntityDailyTargets::OfPlayer(Dravik::Player* player) {
    PlayerEntities* entities = player ? EntitiesHelpers::Entities(player) : nullptr;
    if (!entities) return nullptr;
    return dynamic_cast<EntityDailyTargets*>(entities->GetEntity(
        [](const EntityBase& entity) { return dynamic_cast<const EntityDailyTargets*>(&entity) != nullptr; }));
}

bool EntityDailyTargets::Asks(const ItemData& item) const {
    return std::any_of(quests.begin(), quests.end(), [&item](const QuestPtr& order) {
        // Just the first line of an unfinished order counts; lost and finished orders ask for
        // nothing.
        const QuestTask* line = order && !order->IsComplete() ? FirstTask(*order) : nullptr;
        return line && line->Data() == &item;
    });
}

bool EntityDailyTargets::Due() const { return Clocks::time() >= startTime + cooldown; }

Player* EntityDailyTargets::OwnerPlayer() const {
    PlayerEntities* registry = Controller();
    return registry ? registry->Player.Get() : nullptr;
}

void EntityDailyTargets::RegenerateTasks() {
    // Without a store startTime stays as it is, so a due cycle is tried again at the next tick.
    Tasks* store = Tasks::Get(OwnerPlayer());
    if (!store) {
        Engine::Log::Error(ToString() + ": the player has no order store; no daily targets");
        return;
    }
    // Has to come before quests is overwritten, as the list is what names the old orders. Lost and
    // finished ones are left alone.
    for (const QuestPtr& order : quests)
        if (order && !store->QuestIsComplete(order.get())) store->QuestReject(order);
    // Cycles are laid end to end from the change hour of the game day, so a day-long one turns over at that hour
    // however late in the day the building was repaired.
    const int64_t now = Clocks::time();
    // At least one second, so that the division below never divides by zero.
    const int64_t length = std::max<int64_t>(cooldown, 1);
    const int64_t dayStart = DayStart(now);
    // The division drops the remainder. With a cooldown of 28800 s, a moment 36000 s into the day
    // gives 36000 / 28800 = 1, so the cycle started 28800 s after the day did. A cooldown of a day
    // or more gives the start of the day itself.
    startTime = dayStart + (now - dayStart) / length * length;
    // If the store returns no pack the list is empty, which makes PlayerLoadFinished try again at
    // the next load.
    quests = store->AddQuests(taskData(), targetCount()).value_or(std::vector<QuestPtr>());
    ++generatedPacksCount;
    OnTargetsRefreshed.Raise();
}

void EntityDailyTargets::EntityRepaired(EntityBase* entity) {
    // A startTime other than 0 means a cycle has already begun, and a repair must not restart it.
    if (entity != this || startTime != 0) return;
    OnRepaired.Remove(this, &EntityDailyTargets::EntityRepaired);
    RegenerateTasks();
}

void EntityDailyTargets::PlayerLoadFinished(Dravik::Player* player, bool /*firstLoad*/) {
    if (player != OwnerPlayer()) return;
    // Cleared first, so a failed lookup leaves no board instead of the previous one.
    board.reset();
    if (PlayerEntities* registry = Controller()) {
        // Left out, the board is the player's first merge board: the town's table cannot name its own entries.
        EntityBase* linked =
            boardData ? registry->GetEntity(boardData) : registry->GetEntity([](const EntityBase& entity) {
                return dynamic_cast<const MergeContext*>(&entity) != nullptr;
            });
        if (auto* merge = dynamic_cast<MergeContext*>(linked)) board = merge->_board;
    }
    if (IsUnlocked()) {
        // An empty entry is a saved order that could not be restored. It would never count as
        // complete in Complete, and the final reward would stay out of reach, so one lost order
        // replaces the whole pack.
        const bool lost = std::any_of(quests.begin(), quests.end(), [](const QuestPtr& order) { return !order; });
        if (Due() || lost || quests.empty()) RegenerateTasks();
    }
    // The queued call ends with the run but the flag is saved, so the payment is queued again
    // here.
    if (finalRewardOwed) QueueFinalReward();
    // Removed before it is added, so that a second load does not register the tick twice.
    Clocks::OnTick.Remove(this, &EntityDailyTargets::Tick);
    Clocks::OnTick.Add(this, &EntityDailyTargets::Tick);
}

void EntityDailyTargets::Tick() {
    if (IsUnlocked() && Due()) RegenerateTasks();
}

bool EntityDailyTargets::IsCurrent(const QuestInfo* questInfo) const {
    return questInfo && std::any_of(quests.begin(), quests.end(),
                                    [questInfo](const QuestPtr& order) { return order.get() == questInfo; });
}

bool EntityDailyTargets::QuestCanBeCompleted(const QuestInfo* questInfo) const {
    const QuestTask* line = questInfo ? FirstTask(*questInfo) : nullptr;
    if (!line) return false;
    // In board mode the first line decides and is counted on the board; otherwise all lines are
    // checked against the player's items.
    if (TargetCanBeCompletedOnlyFromBoard) {
        Dravik::Board* linked = LinkedBoard();
        const ElementData* element = ElementDatabase::GetElementDataFromItemData(line->Data());
        return linked && element && line->Count() <= linked->GetAvailiableCount(element);
    }
    PlayerItems* items = PlayerItems::Get(OwnerPlayer());
    if (!items) return false;
    std::vector<Dravik::Item> lines;
    for (const QuestTask& task : questInfo->Tasks) lines.push_back(task.Item());
    return items->CanRemoveItems(&lines);
}

void EntityDailyTargets::Complete(const QuestPtr& questInfo) {
    // A view may outlive its cycle or its elements: only a live, unfinished, payable target goes on.
    if (!IsCurrent(questInfo.get()) || questInfo->IsComplete() || !QuestCanBeCompleted(questInfo.get())) return;
    // The argument may refer to an entry of quests. This copy keeps the order alive even if a
    // listener refills the list before the end.
    const QuestPtr keep = questInfo;
    if (TargetCanBeCompletedOnlyFromBoard) {
        Dravik::Board* linked = LinkedBoard();
        // The check above returned true, which in this mode proves that the line, the board and
        // the element exist.
        const QuestTask& line = *FirstTask(*keep);
        const ElementData* element = ElementDatabase::GetElementDataFromItemData(line.Data());
        for (int taken = 0; taken < static_cast<int>(line.Count()); ++taken) {
            // Each pass looks for one element and removes it after the walk, so the board does not
            // change while ForEach runs over it.
            ElementPtr found;
            linked->ForEach([&](const ElementPtr& candidate) {
                if (!found && candidate->Data() == element && candidate->IsEnable() && candidate->CanMove())
                    found = candidate;
            });
            if (!found) break;
            linked->Remove(found.get());
        }
    } else if (PlayerItems* items = PlayerItems::Get(OwnerPlayer())) {
        for (const QuestTask& line : keep->Tasks)
            items->RemoveItem(line.itemID(), line.Count(), nullptr, DisplayType::Hidden);
    }
    // Comes before the test of the whole pack, which asks each order whether it is complete.
    if (Tasks* store = Tasks::Get(OwnerPlayer())) store->QuestComplete(keep, false);
    if (const QuestReward* reward = FirstReward(*keep)) PayReward(reward->Item());
    // A lost order counts as unfinished. Finished orders are refused at the top, so completing an
    // order again cannot earn the final reward a second time.
    if (std::all_of(quests.begin(), quests.end(), [](const QuestPtr& order) { return order && order->IsComplete(); })) {
        // Set before the call is queued: if the game ends while the call waits, the saved flag
        // still holds the claim.
        finalRewardOwed = true;
        QueueFinalReward();
    }
    OnTargetComplete.Raise(keep);
}

void EntityDailyTargets::PayReward(const Dravik::Item& reward) {
    PlayerItems* items = PlayerItems::Get(OwnerPlayer());
    // A negative id or a count of zero or less pays nothing and raises no event.
    if (!items || reward.id() < 0 || reward.Count() <= 0) return;
    // With a listener on OnRewardTaken the item is added hidden and the listener is told; without
    // one the popup shows it.
    const bool presented = !OnRewardTaken.Empty();
    // A full storage must not swallow a reward that is announced as taken.
    items->AddItem(reward.id(), reward.Count(), ViewObject(), ProcessMethod::NoCheck,
                   presented ? DisplayType::Hidden : DisplayType::Popup);
    if (presented) OnRewardTaken.Raise(reward);
}

void EntityDailyTargets::QueueFinalReward() {
    auto conditions = std::make_shared<Delay::ConditionSet>();
    conditions->push_back(std::make_shared<QueueConditionRestrictions>());
    // The entity may be destroyed while the call waits, so the captured life token is asked before
    // the entity is used.
    Delay::CallInQueueLate(
        [life = Life(), this] {
            if (life->alive) GiveFinalReward();
        },
        this, 1, conditions, Delay::Priority::Normal);
}

void EntityDailyTargets::GiveFinalReward() {
    // Both Complete and PlayerLoadFinished can queue this call; the one that comes after the
    // payment finds the flag cleared and does nothing.
    if (!finalRewardOwed) return;
    for (const auto& window : WindowBase::Opened()) {
        // An open window other than the merge board puts the payment off, and WindowClosed tries
        // again.
        if (window && window->IsOpened() && !dynamic_cast<const UIMerge*>(window.Get())) {
            WindowBase::OnClosed.Add(this, &EntityDailyTargets::WindowClosed);
            return;
        }
    }
    // Cleared before the payment, so a listener that leads back here cannot have it paid twice.
    finalRewardOwed = false;
    // True just while PayReward runs, so code called from OnRewardTaken can tell the final reward
    // from that of a single order.
    payingFinalReward = true;
    PayReward(finalReward);
    payingFinalReward = false;
}

void EntityDailyTargets::WindowClosed(WindowBase* /*window*/) {
    // Removed before the new try, which registers again if another window is still open.
    WindowBase::OnClosed.Remove(this, &EntityDailyTargets::WindowClosed);
    GiveFinalReward();
}

void EntityDailyTargets::ShowHint(const Dravik::Item& item) const {
    Dravik::Board* linked = LinkedBoard();
    const ElementData* element = ElementDatabase::GetElementDataFromItemData(item.Data());
    if (!linked || !element) return;
    GUIManager* manager = GUIManager::Instance();
    if (auto* window = manager ? manager->GetWindow<MergeItemHintWindow>() : nullptr) window->Open(linked, element);
}

void EntityDailyTargets::ForceDailyTargetsComplete() {
    Tasks* store = Tasks::Get(OwnerPlayer());
    // Works on a copy, because a listener may replace quests during the loop. Nothing is taken or
    // paid here, and the final reward does not become owed.
    for (const QuestPtr& order : std::vector<QuestPtr>(quests)) {
        if (!order) continue;
        if (store) store->QuestComplete(order, false);
        OnTargetComplete.Raise(order);
    }
    OnTargetUpdate.Raise();
}

Engine::JsonObject EntityDailyTargets::Serialize() {
    Engine::JsonObject record = EntityBase::Serialize();
    Engine::JsonArray list;
    // A lost order is written as an empty object, so the saved list keeps its length.
    for (const QuestPtr& order : quests)
        list.Add(order ? order->Serialize().value_or(Engine::JsonObject()) : Engine::JsonObject());
    record.Set("ql", std::move(list));
    record.Set("t", startTime);
    record.Set("gp", generatedPacksCount);
    // Written just when owed; a record without it reads as false.
    if (finalRewardOwed) record.Set("fro", true);
    return record;
}

void EntityDailyTargets::Deserialize(const Engine::JsonObject& record) {
    // Read before the base restores itself: a repair event raised during that step would find a
    // startTime of 0 and begin a new cycle over the saved one.
    startTime = JSONHelper::GetSeconds(&record, "t", 0);
    EntityBase::Deserialize(record);
    quests.clear();
    finalRewardOwed = JSONHelper::Get<bool>(record, "fro", false);
    // A building that is not repaired restores no orders; its first pack comes with the repair.
    if (!IsUnlocked()) return;
    Tasks* store = Tasks::Get(OwnerPlayer());
    if (const Engine::JsonValue* list = record.Find("ql"); list && list->TryArray() && store) {
        for (const Engine::JsonValue& entry : *list->TryArray()) {
            const Engine::JsonObject* saved = entry.TryObject();
            // An entry that is not an object still takes its place as an empty one, which
            // PlayerLoadFinished sees as lost.
            quests.push_back(saved ? store->AddQuest(*saved) : nullptr);
        }
    }
    generatedPacksCount = JSONHelper::GetLevel(&record, "gp", 0);
}

}  // namespace Dravik
