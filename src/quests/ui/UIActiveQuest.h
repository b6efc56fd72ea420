#pragma once
// The quest journal.
#include "engine/ui/Text.h"
#include "gui/lists/GUIList.h"
#include "gui/lists/PooledScrollPanel.h"
#include "gui/sliders/UIValueSlider.h"
#include "gui/windows/WindowBase.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

class IQuestGroupWait;
class QuestActions;
class QuestActionsOrder;
class QuestData;
class QuestManager;

/// Shows the current chapter with its progress, pages between chapters and lists a card for every running quest
/// whose act has objectives, or `noQuestsText` when there is none. Between chapters and after the last one it shows
/// the latest chapter begun. It refreshes on every quest that waits, begins, moves on or ends while it is open.
class UIActiveQuest : public WindowBase {
    DESCRIBED(UIActiveQuest, WindowBase)

public:
    enum class ButonSwitchQuestModes : int32_t { None = 0, Blocked = 1, Allow = 2 };
    enum class UpdateListCondition : int32_t { Current = 0, Next = 1, Previous = 2 };

    std::vector<QuestData*> metaQuests;
    Engine::Ref<GUIList> questGuiList;
    Engine::Ref<ModeSwitcher> prevButtonModeSwitcher;
    Engine::Ref<ModeSwitcher> nextButtonModeSwitcher;
    Engine::Ref<GUIList> metaQuestsList;
    Engine::Ref<UIValueSlider> progressSlider;
    Engine::Ref<Engine::Text> currentMetaQuestText;
    Engine::Ref<Engine::Text> progressText;
    /// Shown in place of the cards while no errand is under way.
    Engine::Ref<Engine::Text> noQuestsText;
    /// The errands finished so far, the latest first, chapters left out; shown once there is one.
    Engine::Ref<PooledScrollPanel> finishedList;
    Engine::Ref<Engine::Node> finishedSection;

    int SelectedAct = -1;
    const std::vector<QuestData*>& GetSerializedQuests() const { return metaQuests; }

    void UpdateList(UpdateListCondition condition);
    void NextButton() { UpdateList(UpdateListCondition::Next); }
    void PrevButton() { UpdateList(UpdateListCondition::Previous); }

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void UpdateChapterList(UpdateListCondition condition);
    IQuestGroupWait* LatestChapterBegun(const QuestManager& manager);
    void UpdateQuestList(const std::vector<QuestActionsOrder*>& instances);
    void UpdateFinishedList(const QuestManager* manager);
    void Claim(QuestActionsOrder* instance);
    void Refresh() { UpdateList(UpdateListCondition::Current); }
    void OnPending(QuestData*) { Refresh(); }
    void OnBegin(QuestActionsOrder*, bool) { Refresh(); }
    void OnComplete(QuestActionsOrder*) { Refresh(); }
    void OnStage(QuestActionsOrder*, QuestActions*) { Refresh(); }

    Engine::Ref<QuestActionsOrder> selectedQuest;
};

}  // namespace Dravik
