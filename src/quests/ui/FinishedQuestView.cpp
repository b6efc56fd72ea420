#include "quests/ui/FinishedQuestView.h"

#include "base/Describe.h"
#include "quests/quests/QuestData.h"

namespace Dravik {

DESCRIBE(FinishedQuestView)

void FinishedQuestView::Describe(Engine::Type<FinishedQuestView>& type) {
    type.Field("icon", &FinishedQuestView::icon);
    type.Field("title", &FinishedQuestView::title);
}

PooledData FinishedQuestView::Entry(const QuestData* quest) {
    // The table owns its quests for the whole run: the entry shares no ownership, and making it allocates nothing.
    return PooledData(std::shared_ptr<const QuestData>(std::shared_ptr<void>(), quest));
}

void FinishedQuestView::OnShow() {
    const QuestData* quest = Data().As<const QuestData>();
    if (icon && quest) icon->SetSprite(quest->Icon());
    if (title) title->SetText(quest ? quest->Title.Text() : std::string());
}

}  // namespace Dravik
