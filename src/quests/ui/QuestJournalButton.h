#pragma once
// What the journal buttons of the town and of the board call.
#include "engine/scene/Component.h"

namespace Dravik {

/// Opens the quest journal; content wires a button's click to `Open`. Without a journal in the scene it does
/// nothing.
class QuestJournalButton : public Engine::Component {
    DESCRIBED(QuestJournalButton, Engine::Component)

public:
    void Open();
};

}  // namespace Dravik
