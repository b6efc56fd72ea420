/*
 * Opens the quest window on the quest that owns this step and finishes the step when that window
 * closes. Begin needs a quest act as its root; End undoes the camera permission and the
 * subscription.
 */
#include "quests/ui/QuestActionQuestWindow.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "quests/quests/QuestActions.h"
#include "quests/ui/QuestsInterface.h"
#include "town/GameCamera.h"

namespace Dravik {

DESCRIBE(QuestActionQuestWindow)
void QuestActionQuestWindow::Describe(Engine::Type<QuestActionQuestWindow>&) {}

void QuestActionQuestWindow::Begin() {
    ITutorialStageController* root = Root();
    auto* act = root ? dynamic_cast<QuestActions*>(&root->Self()) : nullptr;
    UI = Engine::Ref<QuestsInterface>(WindowBase::GetElement<QuestsInterface>());
    if (!act || !UI) {
        Engine::Log::Warning("Cannot open quest window from normal tutorial.");
        Complete();
        return;
    }
    GameCamera::Allow(this, GameCamera::Restrictions::UI);
    // Subscribing before Open means that a close during opening still completes the step.
    UI->OnThisClosed.Add(this, &QuestActionQuestWindow::Closed);
    UI->Open(act->Orders.Get(), false);
}

void QuestActionQuestWindow::End() {
    GameCamera::Disallow(this);
    // UI is null when Begin found no window.
    if (UI) UI->OnThisClosed.Remove(this, &QuestActionQuestWindow::Closed);
}

}  // namespace Dravik
