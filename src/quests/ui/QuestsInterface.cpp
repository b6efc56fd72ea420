/*
 * Shows one order on a quest card and turns the card's click into a claim. Open keeps the order
 * and gives the card a callback to OnClick, which closes the window and passes the kept order to
 * the quest manager. Between OnCreate and OnDestroy the window is listed in Registered.
 */
#include "quests/ui/QuestsInterface.h"

#include <algorithm>

#include "base/Describe.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"

namespace Dravik {

DESCRIBE(QuestsInterface)
void QuestsInterface::Describe(Engine::Type<QuestsInterface>& type) {
    type.Field("closeButton", &QuestsInterface::closeButton);
    type.Field("questDataViewButton", &QuestsInterface::questDataViewButton);
}

void QuestsInterface::OnCreate() {
    WindowBase::OnCreate();
    Registered.push_back(this);
}

void QuestsInterface::OnDestroy() {
    std::erase(Registered, static_cast<IQuestWindow*>(this));
    WindowBase::OnDestroy();
}

void QuestsInterface::Open(QuestActionsOrder* order, bool skip) {
    if (!order || !order->OwnerQuest) return;
    // The order is stored and the card filled only after the window has opened, so a refused
    // opening changes neither.
    if (!WindowBase::Open(false)) return;
    _questActionsOrder = Engine::Ref<QuestActionsOrder>(order);
    if (questDataViewButton)
        questDataViewButton->Init(
            order, [this] { OnClick(); }, skip);
}

void QuestsInterface::OnOpen() {
    if (closeButton) closeButton->onClick.Listeners().Add(this, [this] { Close(); });
}

void QuestsInterface::OnClose() {
    if (closeButton) closeButton->onClick.RemoveAllListeners();
}

void QuestsInterface::OnClick() {
    // Closing does not clear _questActionsOrder, so the claim below still has its order.
    Close();
    if (!questDataViewButton || !questDataViewButton->QuestCanBeComplete()) return;
    if (QuestManager* manager = QuestManager::Current()) manager->GetReward(_questActionsOrder.Get());
}

}  // namespace Dravik
