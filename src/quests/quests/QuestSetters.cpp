/*
 * Keeps the set of item ids that running collect objectives ask for. Init fills it and subscribes
 * to act changes; each change rebuilds it, and Contains answers from the set alone.
 */
#include "quests/quests/QuestSetters.h"

#include "base/Describe.h"
#include "items/definitions/ItemData.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/objectives/QuestLogicCollect.h"

namespace Dravik {

DESCRIBE(QuestSetters)
void QuestSetters::Describe(Engine::Type<QuestSetters>&) {}

void QuestSetters::Init() {
    Refresh();
    // Removing first keeps a repeated Init from subscribing twice.
    QuestManager::OnQuestStage.Remove(this, &QuestSetters::StageChanged);
    QuestManager::OnQuestStage.Add(this, &QuestSetters::StageChanged);
}

void QuestSetters::DeInit() { QuestManager::OnQuestStage.Remove(this, &QuestSetters::StageChanged); }

void QuestSetters::StageChanged(QuestActionsOrder*, QuestActions*) {
    // Rebuilt before the event, so listeners that call Contains get the new answer.
    Refresh();
    onTargetsChanged.Raise();
}

// Without a current manager the set stays empty.
void QuestSetters::Refresh() {
    _items.clear();
    QuestManager* manager = QuestManager::Current();
    if (!manager) return;
    for (QuestActionsOrder* instance : manager->LiveQuests()) {
        QuestActions* act = instance->Active();
        if (!act || act->WindowStatus == QuestActions::QuestWindowStatus::ForcedHidden) continue;
        for (const auto& model : act->GetObjectives())
            if (auto* collect = dynamic_cast<QuestLogicCollect*>(model.Owner.Get())) _items.insert(collect->Item.id());
    }
}

bool QuestSetters::Contains(const ItemData& item) { return _items.count(item.ID()) > 0; }

}  // namespace Dravik
