/*
 * Keeps a chapter widget in step with the quest manager. Quest events, a finished load and a
 * language change all lead to UpdateList, which recomputes everything instead of adjusting what is
 * shown. It looks for a live quest that waits on a chain, uses QuestChapters to find that chain
 * and count its finished quests, then writes the bar, the label and the count. With no such quest
 * it shows the finished state or leaves the widget alone.
 */
#include "quests/ui/QuestButtonOverview.h"

#include <algorithm>

#include "base/Describe.h"
#include "core_ext/localization/Language.h"
#include "player/Player.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestManager.h"
#include "quests/quests/conditions/IQuestGroupWait.h"
#include "quests/ui/QuestChapters.h"

namespace Dravik {

DESCRIBE(QuestButtonOverview)
void QuestButtonOverview::Describe(Engine::Type<QuestButtonOverview>& type) {
    type.Field("QuestChapterProgress", &QuestButtonOverview::QuestChapterProgress);
    type.Field("QuestStageProgress", &QuestButtonOverview::QuestStageProgress);
    type.Field("chapterLocaleKey", &QuestButtonOverview::chapterLocaleKey);
    type.Field("doneLocaleKey", &QuestButtonOverview::doneLocaleKey);
    type.Field("blacklistedGroupKeys", &QuestButtonOverview::blacklistedGroupKeys);
    type.Field("QuestsStatusFiller", &QuestButtonOverview::QuestsStatusFiller);
    type.Field("FillerStartAmount", &QuestButtonOverview::FillerStartAmount);
    type.Field("partsValues", &QuestButtonOverview::partsValues);
}

void QuestButtonOverview::OnEnable() {
    // OnEnable can run many times while the handlers are removed only in OnDestroy, so each is
    // removed before it is added; otherwise one event would update the widget several times.
    QuestManager::OnQuestPending.Remove(this, &QuestButtonOverview::OnPending);
    QuestManager::OnQuestPending.Add(this, &QuestButtonOverview::OnPending);
    QuestManager::OnQuestBegin.Remove(this, &QuestButtonOverview::OnBegin);
    QuestManager::OnQuestBegin.Add(this, &QuestButtonOverview::OnBegin);
    QuestManager::OnQuestComplete.Remove(this, &QuestButtonOverview::OnComplete);
    QuestManager::OnQuestComplete.Add(this, &QuestButtonOverview::OnComplete);
    QuestManager::OnQuestStage.Remove(this, &QuestButtonOverview::OnStage);
    QuestManager::OnQuestStage.Add(this, &QuestButtonOverview::OnStage);
    // A profile whose chapters are all done begins no quest when it loads: only the load says what to show.
    Player::OnAfterLoaded.Remove(this, &QuestButtonOverview::OnLoaded);
    Player::OnAfterLoaded.Add(this, &QuestButtonOverview::OnLoaded);
    // The chapter's caption is a text of the chosen language.
    LanguageReciever::OnLanguageChanged.Remove(this, &QuestButtonOverview::OnLanguage);
    LanguageReciever::OnLanguageChanged.Add(this, &QuestButtonOverview::OnLanguage);
    // The widget may have been enabled after the events that would have filled it.
    UpdateList();
}

void QuestButtonOverview::OnDestroy() {
    QuestManager::OnQuestPending.Remove(this, &QuestButtonOverview::OnPending);
    QuestManager::OnQuestBegin.Remove(this, &QuestButtonOverview::OnBegin);
    QuestManager::OnQuestComplete.Remove(this, &QuestButtonOverview::OnComplete);
    QuestManager::OnQuestStage.Remove(this, &QuestButtonOverview::OnStage);
    LanguageReciever::OnLanguageChanged.Remove(this, &QuestButtonOverview::OnLanguage);
    Player::OnAfterLoaded.Remove(this, &QuestButtonOverview::OnLoaded);
}

// The index and the result's two numbers differ in base: the index starts at 0, part and chapter
// at 1. With parts {3, 4}, index 5 leaves 2 after the first part, and 2 < 4 gives "2.3". Index 8
// leaves 1 after both parts and falls into a part past the list, "3.2". An empty list puts every
// chapter in part 1.
std::string QuestButtonOverview::ChapterLabel(int chapter, const std::vector<int32_t>& parts) {
    int part = 1;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (chapter < parts[i]) {
            part = static_cast<int>(i) + 1;
            break;
        }
        chapter -= parts[i];
        part = static_cast<int>(i) + 2;
    }
    return std::to_string(part) + "." + std::to_string(chapter + 1);
}

// Blacklisted and null chains are passed over, and one unfinished chain is enough for false. A
// chain without quests counts as done, since 0 < 0 does not hold.
bool QuestButtonOverview::EveryChapterDone(const QuestManager& manager) const {
    bool any = false;
    for (const auto& chain : manager.QuestGroups) {
        if (!chain || std::find(blacklistedGroupKeys.begin(), blacklistedGroupKeys.end(), chain->Key) !=
                          blacklistedGroupKeys.end())
            continue;
        if (QuestChapters::CompleteCount(manager, *chain) < static_cast<int>(chain->Quests().size())) return false;
        any = true;
    }
    // When no chain was counted the answer is false, so an empty or fully blacklisted table is not
    // announced as finished.
    return any;
}

void QuestButtonOverview::ShowDone() {
    if (QuestsStatusFiller) QuestsStatusFiller->SetFillAmount(1);
    if (QuestChapterProgress) QuestChapterProgress->SetText(Language::Get(doneLocaleKey));
    if (QuestStageProgress) QuestStageProgress->SetText("");
}

void QuestButtonOverview::UpdateList() {
    QuestManager* manager = QuestManager::Current();
    if (!manager) return;
    // A chapter's reward flies from the widget that counts its quests.
    manager->RewardOrigin = Engine::Ref<Engine::Node>(&GetNode());
    IQuestGroupWait* wait = nullptr;
    // The first live quest whose current stage is a chapter wait decides the chapter; the
    // manager's order settles it if several wait.
    for (QuestActionsOrder* instance : manager->LiveQuests())
        if ((wait = QuestChapters::CurrentWait(*instance))) break;
    if (!wait) {
        // An empty doneLocaleKey turns the finished state off, and the widget keeps its last
        // texts.
        if (!doneLocaleKey.empty() && EveryChapterDone(*manager)) ShowDone();
        return;
    }
    QuestManager::QuestList* group = QuestChapters::Group(*manager, *wait);
    if (!group) return;
    int chapter = -1, counted = 0;
    // The chapter's index is the number of chains before it that are not blacklisted: as the
    // fourth chain with one blacklisted before it, it gets index 2.
    for (const auto& chain : manager->QuestGroups) {
        if (!chain) continue;
        const bool listed = std::find(blacklistedGroupKeys.begin(), blacklistedGroupKeys.end(), chain->Key) !=
                            blacklistedGroupKeys.end();
        if (chain.get() == group) {
            chapter = listed ? -1 : counted;
            break;
        }
        if (!listed) ++counted;
    }
    const int total = static_cast<int>(group->Quests().size());
    const int done = QuestChapters::CompleteCount(*manager, *group);
    // The bar does not drop below FillerStartAmount: at 0.2, 1 of 10 quests shows 0.2 and 4 of 10
    // shows 0.4. The test on total avoids dividing by zero for an empty chain.
    if (QuestsStatusFiller)
        QuestsStatusFiller->SetFillAmount(
            std::max(FillerStartAmount, total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f));
    if (QuestChapterProgress)
        QuestChapterProgress->SetText(Language::Get(chapterLocaleKey, {ChapterLabel(chapter, partsValues)}));
    if (QuestStageProgress) QuestStageProgress->SetText(std::to_string(done) + " / " + std::to_string(total));
}

}  // namespace Dravik
