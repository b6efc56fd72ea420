#include "quests/ui/QuestJournalButton.h"

#include "base/Describe.h"
#include "quests/ui/UIActiveQuest.h"

namespace Dravik {

DESCRIBE(QuestJournalButton)
void QuestJournalButton::Describe(Engine::Type<QuestJournalButton>& type) {
    type.Method("Open", &QuestJournalButton::Open);
}

void QuestJournalButton::Open() {
    if (auto* journal = WindowBase::GetElement<UIActiveQuest>()) journal->Open();
}

}  // namespace Dravik
