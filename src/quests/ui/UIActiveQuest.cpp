/*
 * Fills the journal in three parts: the chapter strip with its progress, the cards of the running
 * quests and the finished errands. UpdateList rebuilds them in that order, and it runs on opening
 * and after each claim. SelectedAct and selectedQuest carry the chosen chapter from one update to
 * the next; a Current update looks for the chapter in the quest manager, while Next and Previous
 * step from SelectedAct. The manager's events are followed from OnOpen to OnClose.
 */
#include "quests/ui/UIActiveQuest.h"

#include <algorithm>

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"
#include "engine/ui/controls/ScrollRect.h"
#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestDataCodec.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/conditions/IQuestGroupWait.h"
#include "quests/ui/FinishedQuestView.h"
#include "quests/ui/QuestChapters.h"
#include "quests/ui/QuestDataViewButton.h"
#include "quests/ui/QuestRows.h"

namespace Dravik {

using ButtonMode = UIActiveQuest::ButonSwitchQuestModes;
// SetMode casts these values straight to the number given to the ModeSwitcher, so changing one
// also changes which mode of the switcher is chosen.
DESCRIBE_ENUM(ButtonMode, {"None", 0}, {"Blocked", 1}, {"Allow", 2})

DESCRIBE(UIActiveQuest)
void UIActiveQuest::Describe(Engine::Type<UIActiveQuest>& type) {
    type.Field("metaQuests", &UIActiveQuest::metaQuests);
    type.Field("questGuiList", &UIActiveQuest::questGuiList);
    type.Field("prevButtonModeSwitcher", &UIActiveQuest::prevButtonModeSwitcher);
    type.Field("nextButtonModeSwitcher", &UIActiveQuest::nextButtonModeSwitcher);
    type.Field("metaQuestsList", &UIActiveQuest::metaQuestsList);
    type.Field("progressSlider", &UIActiveQuest::progressSlider);
    type.Field("currentMetaQuestText", &UIActiveQuest::currentMetaQuestText);
    type.Field("progressText", &UIActiveQuest::progressText);
    type.Field("noQuestsText", &UIActiveQuest::noQuestsText);
    type.Field("finishedList", &UIActiveQuest::finishedList);
    type.Field("finishedSection", &UIActiveQuest::finishedSection);
    type.Method("NextButton", &UIActiveQuest::NextButton);
    type.Method("PrevButton", &UIActiveQuest::PrevButton);
}

namespace {
void SetMode(const Engine::Ref<ModeSwitcher>& switcher, ButtonMode mode) {
    if (!switcher) return;
    switcher->ResetMode();
    switcher->Mode(static_cast<int>(mode));
}
}  // namespace

void UIActiveQuest::OnOpen() {
    QuestManager::OnQuestPending.Add(this, &UIActiveQuest::OnPending);
    QuestManager::OnQuestBegin.Add(this, &UIActiveQuest::OnBegin);
    QuestManager::OnQuestComplete.Add(this, &UIActiveQuest::OnComplete);
    QuestManager::OnQuestStage.Add(this, &UIActiveQuest::OnStage);
    // UpdateChapterList sets the slider in percent, so its range has to be 0 to 100 before the
    // first update.
    if (progressSlider) progressSlider->SetMax(100);
    // -1 means that no chapter is chosen; the Current update that follows picks one if it finds a
    // chapter's wait.
    SelectedAct = -1;
    UpdateList(UpdateListCondition::Current);
    // The journal opens at its first card: a list that shrank while it was closed would otherwise keep its old
    // offset and show an empty stretch where the finished errands' cards were.
    if (questGuiList)
        if (auto* scroll = questGuiList->GetNode().GetComponentInParent<Engine::ScrollRect>(true)) {
            // Movement left over from earlier scrolling is stopped first, or it could carry the
            // list away from the position set next.
            scroll->StopMovement();
            scroll->SetVerticalNormalizedPosition(1);
        }
}

void UIActiveQuest::OnClose() {
    // These mirror the four Add calls in OnOpen. A handler missing here would still be called
    // after the journal has closed.
    QuestManager::OnQuestPending.Remove(this, &UIActiveQuest::OnPending);
    QuestManager::OnQuestBegin.Remove(this, &UIActiveQuest::OnBegin);
    QuestManager::OnQuestComplete.Remove(this, &UIActiveQuest::OnComplete);
    QuestManager::OnQuestStage.Remove(this, &UIActiveQuest::OnStage);
}

void UIActiveQuest::UpdateList(UpdateListCondition condition) {
    QuestManager* manager = QuestManager::Current();
    const std::vector<QuestActionsOrder*> instances =
        manager ? manager->LiveQuests() : std::vector<QuestActionsOrder*>();
    UpdateChapterList(condition);
    UpdateQuestList(instances);
    UpdateFinishedList(manager);
}

// Walks completeQuests from the back, so the entry added last stands first, and leaves out the
// chapters listed in metaQuests. With A, a chapter and B completed in that order, the list shows
// B, then A.
void UIActiveQuest::UpdateFinishedList(const QuestManager* manager) {
    if (!finishedList) return;
    std::vector<PooledData> finished;
    if (manager)
        for (auto it = manager->completeQuests.rbegin(); it != manager->completeQuests.rend(); ++it)
            if (*it && std::find(metaQuests.begin(), metaQuests.end(), *it) == metaQuests.end())
                finished.push_back(FinishedQuestView::Entry(*it));
    if (finishedSection) finishedSection->SetActive(!finished.empty());
    // The same errands keep their views, so that a refresh while the journal is open does not jump.
    if (finished.size() == static_cast<size_t>(finishedList->Count()))
        finishedList->Replace(finished);
    else
        finishedList->Set(finished, true);
}

void UIActiveQuest::UpdateQuestList(const std::vector<QuestActionsOrder*>& instances) {
    if (!questGuiList) return;
    questGuiList->Clear();
    int row = 0;
    for (QuestActionsOrder* instance : instances) {
        QuestActions* act = instance->Active();
        // Only a conditional stage that is not forced hidden gets a card. `row` does not advance
        // for a skipped quest, so the cards stay without gaps.
        if (!act || !act->IsConditionalStage() || act->WindowStatus == QuestActions::QuestWindowStatus::ForcedHidden)
            continue;
        // The click comes long after this loop, so the callback holds a Ref to the order and not
        // the raw pointer.
        Engine::Ref<QuestActionsOrder> shown(instance);
        if (auto* card = questGuiList->GetItem<QuestDataViewButton>(row++, true))
            card->Init(
                instance, [this, shown] { Claim(shown.Get()); }, true);
    }
    questGuiList->Clear(row);
    if (noQuestsText) noQuestsText->GetNode().SetActive(row == 0);
}

void UIActiveQuest::Claim(QuestActionsOrder* instance) {
    if (QuestManager* manager = QuestManager::Current()) manager->GetReward(instance);
    // Rebuilt after GetReward whatever came of it, so that the cards show the state the claim left
    // behind.
    UpdateList(UpdateListCondition::Current);
}

// Works in three steps: find a chapter's group wait, resolve it to a group of quests, then fill
// strip, slider and texts from that group. The ways to find a wait are tried in turn, each only if
// the ones before it found none.
void UIActiveQuest::UpdateChapterList(UpdateListCondition condition) {
    QuestManager* manager = QuestManager::Current();
    if (metaQuestsList) metaQuestsList->Clear();
    // Both buttons start as Allow and the steps below only restrict them, so nothing remains of
    // the modes set by an earlier update.
    SetMode(prevButtonModeSwitcher, ButtonMode::Allow);
    SetMode(nextButtonModeSwitcher, ButtonMode::Allow);
    const int chapters = static_cast<int>(metaQuests.size());
    IQuestGroupWait* wait = nullptr;
    if (condition != UpdateListCondition::Current) {
        int candidate = SelectedAct;
        // Paging stops at the ends: with 4 chapters, Next at index 3 keeps 3 and Previous at index
        // 0 keeps 0. The wait is then read from the chapter's own Order(), so a chapter can be
        // paged to without a running instance.
        if (condition == UpdateListCondition::Next && SelectedAct + 1 < chapters) candidate = SelectedAct + 1;
        if (condition == UpdateListCondition::Previous && SelectedAct >= 1) candidate = SelectedAct - 1;
        // With no chapter chosen yet there is nothing to page from.
        if (candidate >= 0 && candidate < chapters && metaQuests[static_cast<size_t>(candidate)])
            if (QuestActionsOrder* order = metaQuests[static_cast<size_t>(candidate)]->Order())
                if ((wait = QuestChapters::AnyWait(*order))) {
                    // The selection moves only once a wait is found. A candidate without one
                    // leaves the earlier choice in place, and the fallback below can show that
                    // chapter again.
                    selectedQuest = Engine::Ref<QuestActionsOrder>(order);
                    SelectedAct = candidate;
                }
    } else if (manager) {
        // The first chapter in list order that has a running instance with a current wait wins, as
        // the loop ends once `wait` is set.
        for (int i = 0; i < chapters && !wait; ++i) {
            QuestActionsOrder* instance = manager->GetActive(metaQuests[static_cast<size_t>(i)]);
            if (!instance || !(wait = QuestChapters::CurrentWait(*instance))) continue;
            selectedQuest = Engine::Ref<QuestActionsOrder>(instance);
            SelectedAct = i;
        }
        // No chapter waits for its errands: one is opening or closing, or every one is done.
        if (!wait && (wait = LatestChapterBegun(*manager))) SetMode(nextButtonModeSwitcher, ButtonMode::Blocked);
    }
    if (!wait && selectedQuest) {
        if ((wait = QuestChapters::AnyWait(*selectedQuest))) SetMode(nextButtonModeSwitcher, ButtonMode::Blocked);
    }
    // A non-null group implies a non-null manager, which is why the block that fills the strip
    // uses `manager` without testing it.
    QuestManager::QuestList* group = wait && manager ? QuestChapters::Group(*manager, *wait) : nullptr;
    // Without a chapter the area stays empty rather than showing an earlier opening's chapter or the bar's own
    // caption.
    if (progressSlider) progressSlider->Set(0, true);
    if (progressText) progressText->SetText(std::string());
    if (currentMetaQuestText) currentMetaQuestText->SetText(std::string());
    if (group) {
        std::vector<QuestData*> complete, playing, rest;
        const auto& quests = group->Quests();
        for (size_t i = 0; i < quests.size(); ++i) {
            QuestData* quest = quests[i];
            if (!quest) continue;
            if (manager->IsComplete(quest)) {
                complete.push_back(quest);
            } else if (manager->IsPlaying(quest)) {
                playing.push_back(quest);
                // A quest still playing blocks Next only in the last place, while one neither
                // complete nor playing blocks it anywhere. Complete, playing, complete leaves Next
                // allowed; complete, complete, playing blocks it.
                if (i + 1 == quests.size()) SetMode(nextButtonModeSwitcher, ButtonMode::Blocked);
            } else {
                rest.push_back(quest);
                SetMode(nextButtonModeSwitcher, ButtonMode::Blocked);
            }
        }
        // Rows go in the order complete, playing, rest. A quest without an icon path gets no row
        // but still counts in the progress: six quests, one of them without an icon, give five
        // rows and a total of 6.
        int row = 0;
        if (metaQuestsList)
            for (const auto* part : {&complete, &playing, &rest})
                for (QuestData* quest : *part)
                    if (!quest->Icon().Path().empty())
                        if (auto* item = metaQuestsList->GetItem<TaskItem>(row++, true)) item->Init(*quest);
        if (metaQuestsList) metaQuestsList->Clear(row);
        const int total = static_cast<int>(quests.size());
        const int done = static_cast<int>(complete.size());
        // 100.0 keeps the division in floating point: 3 of 4 gives 75 and 1 of 3 about 33.3. An
        // empty group gives 0 instead of a division by zero.
        if (progressSlider) progressSlider->Set(total > 0 ? done * 100.0 / total : 0, true);
        if (progressText) progressText->SetText(std::to_string(done) + " / " + std::to_string(total));
        if (currentMetaQuestText)
            currentMetaQuestText->SetText(
                SelectedAct >= 0 && SelectedAct < chapters
                    ? ExLocalization::Localize(metaQuests[static_cast<size_t>(SelectedAct)]->Title.Tag())
                    : std::string());
    }
    // The ends of the chapter list are applied last, so they override the modes set above. With 4
    // chapters, index 3 blocks Next and index 0 sets Previous to None; with no chapters and
    // SelectedAct at -1 both apply.
    if (SelectedAct + 1 >= chapters) SetMode(nextButtonModeSwitcher, ButtonMode::Blocked);
    if (SelectedAct - 1 < 0) SetMode(prevButtonModeSwitcher, ButtonMode::None);
}

// Searches from the last chapter back and takes the first that is running or complete and has a
// wait. Besides returning the wait it makes that chapter the selection; when none is found, the
// selection stays untouched.
IQuestGroupWait* UIActiveQuest::LatestChapterBegun(const QuestManager& manager) {
    for (int i = static_cast<int>(metaQuests.size()) - 1; i >= 0; --i) {
        QuestData* chapter = metaQuests[static_cast<size_t>(i)];
        if (!chapter) continue;
        QuestActionsOrder* order = manager.GetActive(chapter);
        // A finished chapter has no instance left; its template holds the same wait.
        if (!order && manager.IsComplete(chapter)) order = chapter->Order();
        IQuestGroupWait* wait = order ? QuestChapters::AnyWait(*order) : nullptr;
        if (!wait) continue;
        selectedQuest = Engine::Ref<QuestActionsOrder>(order);
        SelectedAct = i;
        return wait;
    }
    return nullptr;
}

}  // namespace Dravik
