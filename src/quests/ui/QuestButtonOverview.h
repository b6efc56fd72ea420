#pragma once
// The chapter widget of the main interface.
#include "core_ext/localization/LanguageReciever.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Dravik {

class Player;
class QuestActions;
class QuestActionsOrder;
class QuestData;
class QuestManager;

/// Shows the current chapter's number ("part.chapter") and how many of its quests are complete. Between chapters
/// it keeps what it showed; once every chapter is complete it says so (`doneLocaleKey`) over a full bar.
class QuestButtonOverview : public Engine::Component {
    DESCRIBED(QuestButtonOverview, Engine::Component)

public:
    Engine::Ref<Engine::Text> QuestChapterProgress;
    Engine::Ref<Engine::Text> QuestStageProgress;
    std::string chapterLocaleKey;
    std::string doneLocaleKey;
    std::vector<std::string> blacklistedGroupKeys;
    Engine::Ref<Engine::Ui::Image> QuestsStatusFiller;
    float FillerStartAmount = 0.2f;
    std::vector<int32_t> partsValues;

    void UpdateList();
    /// "part.chapter" for a chapter index among the counted chapters.
    static std::string ChapterLabel(int chapter, const std::vector<int32_t>& parts);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool EveryChapterDone(const QuestManager& manager) const;
    void ShowDone();
    void OnPending(QuestData*) { UpdateList(); }
    void OnBegin(QuestActionsOrder*, bool) { UpdateList(); }
    void OnComplete(QuestActionsOrder*) { UpdateList(); }
    void OnStage(QuestActionsOrder*, QuestActions*) { UpdateList(); }
    void OnLanguage(LanguageCode) { UpdateList(); }
    void OnLoaded(Player*, bool) { UpdateList(); }
};

}  // namespace Dravik
