#pragma once
// How the quest windows find chapters: quests whose acts wait for a whole chain.
#include <memory>
#include <vector>

#include "quests/quests/QuestList.h"

namespace Dravik {

class IQuestGroupWait;
class QuestActionsOrder;

/// The chapter lookups shared by the journal and the chapter widget.
class QuestChapters {
public:
    /// The chapter wait of the instance's current stage, or null.
    static IQuestGroupWait* CurrentWait(const QuestActionsOrder& instance);
    /// The last chapter wait among every stage of every act of the order, or null.
    static IQuestGroupWait* AnyWait(const QuestActionsOrder& order);
    /// The first of the manager's own chains with the wait's key, or null.
    static QuestManager::QuestList* Group(const QuestManager& manager, const IQuestGroupWait& wait);
    static int CompleteCount(const QuestManager& manager, const QuestManager::QuestList& group);
};

}  // namespace Dravik
