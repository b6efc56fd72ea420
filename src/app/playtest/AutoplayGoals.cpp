/*
 * Reads the live quests' current acts and turns them into what an automatic player steers by:
 * claims that wait, wishes for energy, storage or a repair, coins short for that repair, and board
 * elements to make. The quest queries go through Quests() and give an empty, false or null answer
 * while it returns null. They then walk LiveQuests(), take the Active() act of each order and tell
 * objectives apart by dynamic_cast. Nothing is cached here, so an answer holds for the moment of
 * the call, and the pointers returned are not the caller's to free.
 */
#include "app/playtest/AutoplayGoals.h"

#include <algorithm>

#include "board/model/IBoard.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/IRecipe.h"
#include "entities/EntityBase.h"
#include "entities/PlayerEntities.h"
#include "features/repair/CCRepairable.h"
#include "features/repair/ComponentRepairable.h"
#include "features/repair/RepairQuests.h"
#include "items/PlayerItems.h"
#include "items/conditions/ItemConditions.h"
#include "player/Player.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogic.h"
#include "quests/quests/objectives/QuestLogicCollect.h"
#include "quests/quests/objectives/QuestLogicCondition.h"
#include "quests/quests/objectives/QuestLogicExtendStorage.h"
#include "quests/quests/objectives/QuestLogicGetDrop.h"

namespace Dravik::AutoplayGoals {

QuestManager* Quests() {
    // The player is checked first, so the quest manager is not even asked for until a loaded
    // player exists.
    QuestManager* quests = Player::Current() && Player::Current()->IsLoaded() ? QuestManager::Current() : nullptr;
    return quests && quests->IsLoaded ? quests : nullptr;
}

std::string Claimable() {
    std::string claimable;
    QuestManager* quests = Quests();
    if (!quests) return claimable;
    // A name is followed by a space and a missing quest is written as a question mark, so the text
    // is non-empty as soon as one claim waits, and callers can test just that.
    for (const auto& pending : quests->GetRewardsPending())
        claimable += (pending && pending->OwnerQuest ? pending->OwnerQuest->Name() : "?") + " ";
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act || !act->IsConditionalStage()) continue;
        const auto objectives = act->GetObjectives();
        // all_of is true for an empty list, so without the first test an act with no objectives
        // would count as claimable.
        if (!objectives.empty() &&
            std::all_of(objectives.begin(), objectives.end(), [](const auto& o) { return o.IsComplete(); }))
            claimable += (quest->OwnerQuest ? quest->OwnerQuest->Name() : "?") + " ";
    }
    return claimable;
}

bool EnergyWanted() {
    QuestManager* quests = Quests();
    if (!quests) return false;
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act) continue;
        for (const auto& logic : act->AllObjectives()) {
            auto* collect = dynamic_cast<QuestLogicCollect*>(logic.Get());
            // A met objective is passed over, as is one that collects energy in another way than
            // spending it: neither is moved on by more spending.
            if (collect && !collect->IsObjectiveComplete() && collect->QuestKind == QuestLogicCollect::Kind::Spend &&
                collect->Item.id() == kEnergyId)
                return true;
            // An objective that counts the energy spent wants it spent as much.
            const auto* counted = dynamic_cast<QuestLogicCondition*>(logic.Get());
            const auto* spend = counted ? dynamic_cast<const ConditionSpendItem*>(counted->condition.get()) : nullptr;
            if (spend && !spend->IsTrue() && spend->spendingItem.id() == kEnergyId) return true;
        }
    }
    return false;
}

namespace {
/// The first objective of the kind that a live quest's current act runs and that `met` does not call met; null when
/// none does.
template <typename T, typename Met>
const T* FirstUnmet(Met met) {
    QuestManager* quests = Quests();
    if (!quests) return nullptr;
    // The order of the live quests, then of the act's objectives, decides which one is returned
    // when several are unmet. A null objective fails the cast, so met is called only with a real
    // one.
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act) continue;
        for (const auto& logic : act->AllObjectives())
            if (auto* wanted = dynamic_cast<T*>(logic.Get()); wanted && !met(*wanted)) return wanted;
    }
    return nullptr;
}
}  // namespace

const QuestLogicExtendStorage* StorageWanted() {
    return FirstUnmet<QuestLogicExtendStorage>(
        [](const QuestLogicExtendStorage& upgrade) { return upgrade.isComplete; });
}

const QuestLogicRepairEntitySecond* RepairWanted() {
    return FirstUnmet<QuestLogicRepairEntitySecond>(
        [](const QuestLogicRepairEntitySecond& repair) { return repair.IsComplete(); });
}

bool RepairShortOfCoins() {
    const QuestLogicRepairEntitySecond* repair = RepairWanted();
    PlayerItems* items = PlayerItems::Current();
    PlayerEntities* entities = EntitiesHelpers::Entities(Player::Current());
    EntityBase* building = repair && repair->Target && entities ? entities->GetEntity(repair->Target) : nullptr;
    if (!building || !items) return false;
    // The start is paid before the builders' time, the final step after it.
    const std::vector<Item>* price = nullptr;
    // The controller is asked only when the building has no repair component. A component that is
    // already repaired leaves the price null and does not fall through to the controller.
    if (auto* data = building->GetData<ComponentRepairableData>()) {
        const ComponentRepairableData::BuildPrice* pack = data->IsRepaired() ? nullptr : data->RepairingData();
        // A finish time above 0 means that the start has been paid, so the final price is the next
        // one due.
        if (pack) price = data->RepairingFinishTime() > 0 ? &pack->FinalizePrice : &pack->StartPrice;
    } else if (const CCRepairable* added = CCRepairableController::GetRepairData(building)) {
        const CCRepairable::BuildPrice* pack = added->IsRepaired() ? nullptr : added->RepairingData();
        if (pack) price = added->RepairingFinishTime() > 0 ? &pack->FinalizePrice() : &pack->StartPrice();
    }
    if (!price) return false;
    // Only the coins entry of the price counts: with 300 coins held, a cost of 500 gives true and
    // a cost of 300 gives false. A shortage of another item does not make this true.
    return std::any_of(price->begin(), price->end(), [items](const Item& cost) {
        return cost.id() == kCoinsId && items->ItemCount(kCoinsId) < cost.Count();
    });
}

// Gives one entry for each matching objective and does not merge them, so two objectives that ask
// for the same element yield two entries with their own counts.
std::vector<Wanted> WantedElements(const IBoard& board) {
    std::vector<Wanted> wanted;
    QuestManager* quests = Quests();
    if (!quests) return wanted;
    for (QuestActionsOrder* quest : quests->LiveQuests()) {
        QuestActions* act = quest ? quest->Active() : nullptr;
        if (!act) continue;
        for (const auto& logic : act->AllObjectives()) {
            ElementData* element = nullptr;
            double count = 0;
            if (!logic) continue;
            double have = 0;
            bool keep = true;
            // A met objective still counts: what it asks for must be there when the quest is handed in.
            if (auto* find = dynamic_cast<QuestLogicGetDrop*>(logic.Get()); find && find->Obj()) {
                // A drawn item the board gives: held at the act's end.
                const Item& target = find->Obj()->Target();
                element = ElementDatabase::GetElementDataFromItemData(target.Data());
                count = target.Count();
                PlayerItems* items = PlayerItems::Current();
                have = items ? items->ItemCount(target.id()) : 0;
                // A drawn item with no board element behind it cannot be made there, so the
                // objective gives no entry.
                if (!element) continue;
            } else if (ExQuestLogicElements::IsRequestingElement(logic.Get(), element, count)) {
                auto* collect = dynamic_cast<QuestLogicCollect*>(logic.Get());
                // A request that is not a collect objective has no progress to read here: it
                // counts as 0 held, and its whole count is missing.
                have = collect ? collect->Progress() : 0;
                keep = !collect || collect->QuestKind == QuestLogicCollect::Kind::Bring ||
                       collect->QuestKind == QuestLogicCollect::Kind::Store;
            } else {
                continue;
            }
            const IRecipe* recipe = board.GetRecipe(element);
            // The values follow the order of Wanted's fields, and several neighbours are doubles,
            // so reordering the struct would mix them up without a compile error. Missing stops at
            // 0: a count of 5 with 2 held leaves 3, and with 7 held leaves 0, not -2.
            wanted.push_back(
                {element, recipe, IndexIn(recipe, element), std::max(0.0, count - have), count, have, keep});
        }
    }
    return wanted;
}

int IndexIn(const IRecipe* recipe, const ElementData* element) {
    if (!recipe || !element) return -1;
    const auto& list = recipe->Elements();
    // Compares pointers, not ids, so the element must be the very object that the recipe lists.
    // The third one in the list gives 2.
    const auto found = std::find(list.begin(), list.end(), element);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace Dravik::AutoplayGoals
