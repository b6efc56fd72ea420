#pragma once
// What the journal buttons of the town and of the board call, and the badge of errands ready to hand in.
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "items/values/Item.h"

namespace Dravik {

class QuestActions;
class QuestActionsOrder;
class QuestData;
class QuestLogic;

/// Opens the quest journal; content wires a button's click to `Open`. Without a journal in the scene it does
/// nothing.
class QuestJournalButton : public Engine::Component {
    DESCRIBED(QuestJournalButton, Engine::Component)

public:
    void Open();

    /// The running quest waits for its claim with every objective of its current act met.
    static bool CanBeHandedIn(QuestActionsOrder* order);
    /// The running quests of the current player that can be handed in now.
    static int ReadyCount();
};

/// Lights `pin` while some errand can be handed in, with their number in `count` (optional), and follows the
/// quests while enabled. Without a quest manager it stays off.
class QuestReadyBadge : public Engine::Component {
    DESCRIBED(QuestReadyBadge, Engine::Component)

public:
    Engine::Ref<Engine::Node> pin;
    Engine::Ref<Engine::Text> count;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBegin(QuestActionsOrder*, bool) { Refresh(); }
    void OnStage(QuestActionsOrder*, QuestActions*) { Refresh(); }
    void OnComplete(QuestActionsOrder*) { Refresh(); }
    void OnClaimed(QuestData*, const std::vector<Dravik::Item>&) { Refresh(); }
    void OnProgress(QuestActions*, QuestLogic*) { Refresh(); }
};

}  // namespace Dravik
