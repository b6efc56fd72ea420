#pragma once
// What the journal buttons of the town and of the board call, and the badge of errands ready to hand in.
#include <functional>

#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Dravik {

class QuestActionsOrder;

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
    /// Calls `refresh` on every quest begin, act change, end, claim and objective progress, until `StopFollowing`
    /// or the end of `owner`.
    static void FollowQuests(const Engine::Object* owner, std::function<void()> refresh);
    static void StopFollowing(const Engine::Object* owner);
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
};

}  // namespace Dravik
