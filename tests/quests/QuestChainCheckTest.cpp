/*
 * Checks the report on quest chains that could run out of order or wait for a chain that does not
 * exist. The quests and chains are loaded but never played; Faults reads them from the manager and
 * returns one line for each fault.
 */
#include "quests/quests/QuestChainCheck.h"

#include <gtest/gtest.h>

#include "QuestsFixture.h"

namespace QuestsTesting {
namespace {

std::string Gather() {
    return R"([ { "name": "Gather", "QuestActions": {}, "children": [
      { "name": "Goal", "QuestLogicCollect": { "QuestKind": "Collect", "Item": { "id": 4, "count": 1 } } } ] } ])";
}

std::string Chapter(const std::string& key) {
    return R"([ { "name": "Chapter", "QuestActions": {}, "children": [
      { "name": "Every quest", "TutorialConditionWaitOnQuestGroupWasComplete": { "groupKey": ")" +
           key + R"(" } } ] } ])";
}

using QuestChainCheckTest = QuestsFixture;

TEST_F(QuestChainCheckTest, NamesAQuestThatRunsAheadAndAChapterWhoseChainIsMissing) {
    // Ids follow the order of this list from 1: open 1, hay 2, milk 3, cheese 4, late 5, early 6,
    // after 7. So hay requires open, milk requires hay, and after requires late.
    Quests({{"open", Gather()},
            {"hay", Gather()},
            {"milk", Gather()},
            {"cheese", Gather()},
            {"late", Gather()},
            {"early", Gather()},
            {"after", Gather()},
            {"market", Chapter("dairy")},
            {"fair", Chapter("fiar")}},
           {{"hay", R"("RequiredQuests": [1])"},
            {"milk", R"("RequiredQuests": [2])"},
            {"late", R"("Level": 5)"},
            {"after", R"("RequiredQuests": [5])"}});
    // Switched off before Start, so no quest begins and the report rests on the definitions alone.
    questsOn = false;
    Start(R"([ { "Key": "chapters", "IgnoreCommonMaxCount": true, "quests": ["market", "fair"] },
               { "Key": "dairy", "quests": ["hay", "milk", "cheese"] },
               { "Key": "fair", "quests": ["late", "after", "early"] },
               { "Key": "side", "MaxActive": 2, "quests": ["hay", "cheese"] } ])");
    // "milk" waits for "hay" and so for all that "hay" waits for; "after" waits for "late"; two quests at a time
    // may start in any order.
    EXPECT_EQ(Dravik::QuestChainCheck::Faults(*manager),
              (std::vector<std::string>{
                  "chapters: fair waits for the chain \"fiar\", which is not among the chains",
                  "dairy: cheese may start before hay, which waits for open; let it require hay",
                  "fair: early may start before late, which waits for level 5; let it require late",
              }));
}

}  // namespace
}  // namespace QuestsTesting
