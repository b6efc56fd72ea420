/*
 * Examines the quest chains and returns the faults it finds as readable text, changing nothing.
 * One check looks for later quests that could start ahead of earlier ones, by comparing
 * requirements and levels; the other looks for stages that wait for a chain the manager does not
 * have. Both append to one shared list, chain by chain.
 */
#include "quests/quests/QuestChainCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "quests/quests/QuestActions.h"
#include "quests/quests/QuestActionsOrder.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/QuestList.h"
#include "quests/quests/conditions/IQuestGroupWait.h"

namespace Dravik {

namespace {

/// Every quest that must be complete before `quest` may start, however far back.
std::set<const QuestData*> AllRequired(const QuestData& quest) {
    // The set also marks what has been visited: a quest is opened only when its insertion is new,
    // so shared or circular requirements are followed once and the loop ends. `quest` itself
    // appears only if a circle leads back to it.
    std::set<const QuestData*> found;
    std::vector<const QuestData*> open{&quest};
    while (!open.empty()) {
        const QuestData* next = open.back();
        open.pop_back();
        for (const QuestData* required : next->RequiredQuestsData())
            if (found.insert(required).second) open.push_back(required);
    }
    return found;
}

/// What an earlier quest waits for that a later one does not, or nothing when the later one cannot run ahead.
std::string Overtakes(const QuestData& later, const QuestData& earlier) {
    const std::set<const QuestData*> before = AllRequired(later);
    // The later quest already needs the earlier one, directly or through others, so it cannot run
    // ahead.
    if (before.count(&earlier)) return {};
    // The direct requirements are enough here: if the later quest needs all of them, it also needs
    // everything behind them.
    for (const QuestData* required : earlier.RequiredQuestsData())
        if (!before.count(required)) return required->Name();
    // With equal requirements the level can still hold the earlier quest back: level 5 before
    // level 3 gives "level 5", while equal levels give nothing.
    if (earlier.Level > later.Level) return fmt::format("level {}", earlier.Level);
    return {};
}

void CheckOrder(const QuestManager::QuestList& chain, std::vector<std::string>& faults) {
    // The order is checked just for chains that allow one active quest at a time.
    if (chain.MaxActive != 1) return;
    const std::vector<QuestData*>& quests = chain.Quests();
    for (size_t later = 1; later < quests.size(); ++later) {
        if (!quests[later]) continue;
        for (size_t earlier = 0; earlier < later; ++earlier) {
            if (!quests[earlier]) continue;
            const std::string waitsFor = Overtakes(*quests[later], *quests[earlier]);
            if (waitsFor.empty()) continue;
            faults.push_back(fmt::format("{}: {} may start before {}, which waits for {}; let it require {}", chain.Key,
                                         quests[later]->Name(), quests[earlier]->Name(), waitsFor,
                                         quests[earlier]->Name()));
            // One fault per later quest is enough, naming the first earlier quest it could
            // overtake.
            break;
        }
    }
}

void CheckChapters(const QuestManager& manager, const QuestManager::QuestList& chain,
                   std::vector<std::string>& faults) {
    for (QuestData* quest : chain.Quests()) {
        QuestActionsOrder* order = quest ? quest->Order() : nullptr;
        if (!order) continue;
        for (QuestActions* act : order->ActList())
            for (TutorialStage* stage : act->StageList()) {
                // The interface is looked for on the stage's actual type, and stages without it
                // are passed over.
                const auto* wait = dynamic_cast<const IQuestGroupWait*>(stage);
                if (!wait) continue;
                // The key is sought among all the manager's chains, since a quest may wait for a
                // chain other than its own.
                const bool known =
                    std::any_of(manager.QuestGroups.begin(), manager.QuestGroups.end(),
                                [wait](const auto& each) { return each && each->Key == wait->GroupKey(); });
                if (!known)
                    faults.push_back(fmt::format("{}: {} waits for the chain \"{}\", which is not among the chains",
                                                 chain.Key, quest->Name(), wait->GroupKey()));
            }
    }
}

}  // namespace

std::vector<std::string> QuestChainCheck::Faults(const QuestManager& manager) {
    std::vector<std::string> faults;
    for (const auto& chain : manager.QuestGroups) {
        if (!chain) continue;
        CheckOrder(*chain, faults);
        CheckChapters(manager, *chain, faults);
    }
    return faults;
}

}  // namespace Dravik
