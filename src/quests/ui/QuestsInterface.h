#pragma once
// The single-quest window.
#include "engine/ui/controls/Button.h"
#include "gui/windows/WindowBase.h"
#include "quests/quests/IQuestWindow.h"
#include "quests/ui/QuestDataViewButton.h"

namespace Dravik {

/// One quest card with a close button; tutorials and the reward step open it. Its claim button closes it and
/// claims when the card found the quest complete. It does not refresh while open.
class QuestsInterface : public WindowBase, public IQuestWindow {
    DESCRIBED(QuestsInterface, WindowBase)

public:
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<QuestDataViewButton> questDataViewButton;

    void Open(QuestActionsOrder* order, bool skip) override;
    using WindowBase::Open;
    bool IsQuestWindowOpen() const override { return IsOpened(); }
    QuestActionsOrder* Shown() const { return _questActionsOrder.Get(); }
    void OnClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnOpen() override;
    void OnClose() override;

private:
    Engine::Ref<QuestActionsOrder> _questActionsOrder;
};

}  // namespace Dravik
