/*
 * Keeps its node active while at least one unfinished order could be paid from what the merge
 * board holds. Each finished load of the current player drops the old subscriptions, looks both
 * sources up again and subscribes anew. After that, board changes, a new cycle and a completed
 * order all lead to the same full recount, which keeps no earlier result, so repeated events do no
 * harm.
 */
#include "tasks/daily/ui/UIDailyTargetIndicator.h"

#include <algorithm>

#include "base/Describe.h"
#include "board/model/Board.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDatabase.h"
#include "entities/PlayerEntities.h"
#include "player/Player.h"
#include "tasks/daily/EntityDailyTargets.h"

namespace Dravik {

DESCRIBE(UIDailyTargetIndicator)
void UIDailyTargetIndicator::Describe(Engine::Type<UIDailyTargetIndicator>& /*type*/) {}

void UIDailyTargetIndicator::OnCreate() {
    // Subscribing alone is not enough: a component created after the load has finished would stay
    // blank until the next one, so a loaded player is handled at once.
    Player::OnLoadFinished.Add(this, &UIDailyTargetIndicator::PlayerLoadFinished);
    if (Player* current = Player::Current(); current && current->IsLoaded())
        PlayerLoadFinished(current, false);
    else
        RefreshIndicator();
}

void UIDailyTargetIndicator::OnDestroy() {
    Player::OnLoadFinished.Remove(this, &UIDailyTargetIndicator::PlayerLoadFinished);
    Leave();
}

// Copes with either link being empty or expired. It has to run while the links still point at the
// old objects, because they are the only way to reach the handlers left there.
void UIDailyTargetIndicator::Leave() {
    if (auto board = _board.lock()) {
        board->OnElementAdded().Remove(this, &UIDailyTargetIndicator::BoardChanged);
        board->OnElementRemoved().Remove(this, &UIDailyTargetIndicator::BoardChanged);
        board->OnElementEnabled().Remove(this, &UIDailyTargetIndicator::BoardChanged);
    }
    if (EntityDailyTargets* targets = _entityDailyTargets.Get()) {
        // These two handlers are lambdas, which cannot be named again for Remove, so they are
        // dropped by their owner's key.
        targets->OnTargetsRefreshed.RemoveAll(Engine::Key(static_cast<const Engine::Object*>(this)));
        targets->OnTargetComplete.RemoveAll(Engine::Key(static_cast<const Engine::Object*>(this)));
    }
    _board.reset();
    _entityDailyTargets = {};
}

void UIDailyTargetIndicator::PlayerLoadFinished(Dravik::Player* player, bool /*firstLoad*/) {
    if (player != Player::Current()) return;
    // Comes before the lookup, so that a load which finds the same objects again does not register
    // the handlers twice.
    Leave();
    if (PlayerEntities* entities = EntitiesHelpers::Entities(player)) {
        _entityDailyTargets = Engine::Ref<EntityDailyTargets>(EntityDailyTargets::OfPlayer(player));
        if (auto* merge = dynamic_cast<MergeContext*>(entities->GetEntity(
                [](const EntityBase& entity) { return dynamic_cast<const MergeContext*>(&entity) != nullptr; })))
            _board = merge->_board;
    }
    if (auto board = _board.lock()) {
        board->OnElementAdded().Add(this, &UIDailyTargetIndicator::BoardChanged);
        board->OnElementRemoved().Add(this, &UIDailyTargetIndicator::BoardChanged);
        board->OnElementEnabled().Add(this, &UIDailyTargetIndicator::BoardChanged);
    }
    if (EntityDailyTargets* targets = _entityDailyTargets.Get()) {
        // A new cycle changes what is asked for without touching the board.
        targets->OnTargetsRefreshed.Add(this, [this] { RefreshIndicator(); });
        // A completed order must stop counting even if no board event follows it.
        targets->OnTargetComplete.Add(this, [this](const QuestPtr&) { RefreshIndicator(); });
    }
    RefreshIndicator();
}

void UIDailyTargetIndicator::BoardChanged(const ElementPtr& /*element*/) { RefreshIndicator(); }

void UIDailyTargetIndicator::RefreshIndicator() {
    EntityDailyTargets* targets = _entityDailyTargets.Get();
    auto board = _board.lock();
    bool payable = false;
    if (targets && board) {
        const auto& quests = targets->Quests();
        payable = std::any_of(quests.begin(), quests.end(), [&board](const QuestPtr& order) {
            // Only the first line of an order is weighed below, so an order without lines has to
            // be skipped before front() is called.
            if (!order || order->IsComplete() || order->Tasks.empty()) return false;
            const QuestTask& line = order->Tasks.front();
            const ElementData* element = ElementDatabase::GetElementDataFromItemData(line.Data());
            // An item that is no board element gives null and cannot light the mark. For a line
            // asking for 3, a board with 2 fails (3 <= 2) and one with 3 passes.
            return element && line.Count() <= board->GetAvailiableCount(element);
        });
    }
    // The node switched off here is the component's own; the subscriptions last until OnDestroy,
    // so a later event can switch it on again.
    GetNode().SetActive(payable);
}

}  // namespace Dravik
