/*
 * Compares what the running quests ask to collect with what the board holds, and lights the pin
 * when one quest is fully covered. OnShow gathers the wanted items into _quests, checks them once
 * and then subscribes to the board. A target element added later repeats the check against that
 * gathered list, without asking the quest manager again. OnHide ends the subscription.
 */
#include "quests/ui/TaskButtonView.h"

#include "base/Describe.h"
#include "board/model/Board.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "items/targets/ItemTargets.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogicCollect.h"

namespace Dravik {

DESCRIBE(TaskButtonView)
void TaskButtonView::Describe(Engine::Type<TaskButtonView>& type) { type.Field("pin", &TaskButtonView::pin); }

void TaskButtonView::OnShow() {
    if (pin) pin->SetActive(false);
    CurrentQuestsObjects();
    if (pin && CheckCompleteQuest()) pin->SetActive(true);
    if (auto* board = dynamic_cast<Dravik::Board*>(Board())) {
        board->OnElementAdded().Add(this, &TaskButtonView::ProcessNewElement);
        board->OnElementRemoved().Add(this, &TaskButtonView::CheckIfWeRemoveOurObjective);
        // Remembered so that OnHide unsubscribes from this very board, whatever Board() returns by
        // then.
        subscribed = Engine::Ref<Engine::Object>(board);
    }
}

void TaskButtonView::OnHide() {
    if (auto* board = dynamic_cast<Dravik::Board*>(subscribed.Get())) {
        board->OnElementAdded().Remove(this, &TaskButtonView::ProcessNewElement);
        board->OnElementRemoved().Remove(this, &TaskButtonView::CheckIfWeRemoveOurObjective);
    }
    subscribed = {};
}

void TaskButtonView::CurrentQuestsObjects() {
    _items.clear();
    _quests.clear();
    QuestManager* manager = QuestManager::Current();
    if (!manager) return;
    for (QuestActionsOrder* instance : manager->LiveQuests()) {
        QuestActions* act = instance->Active();
        if (!act || act->WindowStatus == QuestActions::QuestWindowStatus::ForcedHidden) continue;
        std::vector<Dravik::Item> asked;
        for (const auto& model : act->GetObjectives())
            if (auto* collect = dynamic_cast<QuestLogicCollect*>(model.Owner.Get())) {
                if (const ItemData* data = collect->Item.Data()) _items.insert(data);
                asked.push_back(collect->Item);
            }
        // An act without collect objectives is left out, because its empty list would pass
        // CheckCompleteQuest and light the pin with nothing collected.
        if (!asked.empty()) _quests.emplace_back(Engine::Ref<QuestActions>(act), std::move(asked));
    }
}

// One covered quest is enough. Each item is compared with the full count on the board and nothing
// is set aside between quests: with 3 of an element available, two quests that ask for 3 each both
// count as covered.
bool TaskButtonView::CheckCompleteQuest() {
    auto* board = dynamic_cast<Dravik::Board*>(Board());
    if (!board) return false;
    for (const auto& [act, asked] : _quests) {
        bool all = true;
        for (const Dravik::Item& item : asked) {
            const ElementData* element = ElementDatabase::GetElementDataFromItemData(item.Data());
            // An item that maps to no board element cannot be met from the board, so it fails its
            // quest.
            if (!element || board->GetAvailiableCount(element) < item.Count()) {
                all = false;
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

// Filters the board events: a null element, one without data or a missing ItemTargets gives false,
// and the pin then stays as it is.
bool TaskButtonView::IsTarget(const ElementPtr& element) const {
    ItemTargets* targets = ItemTargets::Current();
    const ElementData* data = element ? element->Data() : nullptr;
    return data && targets && targets->Contains(data->Item());
}

void TaskButtonView::ProcessNewElement(const ElementPtr& element) {
    if (IsTarget(element) && pin) pin->SetActive(CheckCompleteQuest());
}

void TaskButtonView::CheckIfWeRemoveOurObjective(const ElementPtr& element) {
    if (IsTarget(element) && pin) pin->SetActive(false);
}

}  // namespace Dravik
